/*
 * Runs the rooms of the current map: their timers, income, upgrades, prices and workers. `OnInit`
 * reads the map and the constants, then `InitRoomData` lays out a new record if needed and builds
 * `RoomDataDic`, the live state that the other methods use. From then on each update event
 * advances the built rooms, and observers copy changed values into the model's record. Income and
 * cycle time are derived from level and worker, so they are calculated again rather than saved.
 */
#include "game/economy/room_system.hpp"

#include <cmath>

#include "engine/core/clock.hpp"
#include "framework/core/behaviour_relay.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/tasks/task_model.hpp"

namespace torvane {
namespace {

constexpr int FirstMap = 1;
constexpr int BaseBuildPrice = 50;
constexpr float LongestCycleSeconds = 2147483648.0f;

template <class Number>
Number Constant(std::string_view key) {
    return NumberIn<Number>(RowOf<GlobalTemplate>(key)->num);
}

float Power(float base, int exponent) {
    return static_cast<float>(std::pow(double{base}, exponent));
}

// Grows by the ratio with each position: 100 with a ratio of 2 gives 800 at position 3. The first
// room takes the table's amount as it is.
GiantNum AtPosition(GiantNum first, float ratio, int position) {
    return position == 0 ? first : first * Power(ratio, position);
}

// Each callback shares ownership of its entry, so the entry outlives the clearing of the record's
// list for as long as the room can still change. Current income and cycle time have no callback,
// since they are derived on loading.
void WriteChangesTo(RoomDataS& room, const std::shared_ptr<RoomDataT>& element) {
    room.TotalIncome.Register([element](const GiantNum& income) { element->Income = income.NumText(); });
    room.RoomLevel.Register([element](int level) { element->Level = level; });
    room.IsBuild.Register([element](bool built) { element->IsBuild = built; });
    room.CurTime.Register([element](float seconds) { element->CurTime = seconds; });
    room.WorkerId.Register([element](int workerId) { element->WorkerID = workerId; });
}

// With a cycle of 4 s, a timer at 3 s and 6 s passing, the time is 9 s. An automatic room earns
// two cycles and keeps 1 s; any other earns one cycle and stops at 4 s.
void AdvanceCycle(RoomDataS& room, float passTime) {
    const float cycleTime = room.CurTarTime.Value();
    // A timer can be past its target with nothing earned, when a worker has just shortened the cycle.
    const bool awaitsCollection = room.CurTime.Value() >= cycleTime && room.TotalIncome.Value().Num() != 0;
    // Without automation a room holds one cycle's income and earns no more until `GetRoomIncome`
    // empties it.
    if (awaitsCollection && !room.IsAutomatic()) return;

    const float time = std::min(room.CurTime.Value() + passTime, LongestCycleSeconds);
    room.CurTime.Value(time);
    if (time < cycleTime) return;

    const float cycles = room.IsAutomatic() ? std::trunc(time / cycleTime) : 1;
    // Parking the timer exactly on the target is what the check above recognises as waiting in
    // later frames.
    room.CurTime.Value(room.IsAutomatic() ? std::fmod(time, cycleTime) : cycleTime);
    room.TotalIncome.Value(room.TotalIncome.Value() + room.CurIncome.Value() * cycles);
}

}  // namespace

void RoomSystem::OnInit() {
    // Comes first, because `GetCurMapId` reads the map from this model.
    _roomModel = GetModel<RoomModel>();
    _curMapConf = RowOf<MapTemplate>(GetCurMapId());
    RoomIdSeq = _curMapConf->sequence;
    ChunkSize = Constant<int>("building_levelup_batch");
    // The `Lv` ratios apply per level of a room, the `Seq` ratios per position in the map's
    // sequence.
    _incomeLvRatio = Constant<float>("building_output_ratio");
    _incomeSeqRatio = Constant<float>("guanqia_output_ratio");
    _costLvRatio = Constant<float>("building_levelup_ratio");
    _costSeqRatio = Constant<float>("guanqia_levelup_ratio");
    _unlockBuildingRoleRatio = Constant<float>("building_initial_cardOutput");
    _unlockBuildingSequenceRatio = RowOf<GlobalTemplate>("building_unlock_cost")->intArray;
}

void RoomSystem::InitRoomData() {
    // Read before the layout, which fills the list and would make a new game look like a loaded
    // one.
    const bool isNew = _roomModel->Data().RoomsData.empty();
    if (isNew) InitNewRoomDataByMapId(MapOfTasks());
    Log(isNew ? "Init RoomSystem with new data" : "Init RoomSystem");
    SerializeRoomIncomeData();
    RegisterUpdateIncome();
}

void RoomSystem::RegisterUpdateIncome() {
    // Dropping the earlier registration keeps a repeated call from advancing the timers twice a
    // frame.
    _updateRoomIncomeRegister.UnRegister();
    _updateRoomIncomeRegister = RegisterEvent<UpdateEvent>([this] { UpdateIncome(engine::Time::DeltaTime()); });
}

int RoomSystem::MapOfTasks() const {
    // Without rooms, the tasks' record says which map the player is on, unless it is new as well.
    const auto tasks = GetModel<TaskModel>();
    // `Data` throws before a load, while loading again would replace a record that is already in
    // use.
    if (!tasks->GetSerializer()) tasks->LoadData();
    const MapTaskDataT& record = tasks->Data();
    return record.TaskDatas.empty() ? FirstMap : record.MapId;
}

void RoomSystem::InitNewRoomDataByMapId(int mapId) {
    MapRoomDataT& record = _roomModel->Data();
    if (mapId != record.MapId) {
        // Looked up before the record is touched, so a map without a row throws and leaves the old
        // rooms in place.
        _curMapConf = RowOf<MapTemplate>(mapId);
        RoomIdSeq = _curMapConf->sequence;
    }
    record.MapId = mapId;
    record.RoomsData.clear();
    for (const int roomId : RoomIdSeq) {
        RoomDataT& element = *record.RoomsData.emplace_back(std::make_shared<RoomDataT>());
        element.RoomID = roomId;
        // Levels start at 1, as `Validate` would refuse a record with level 0 at the next start.
        element.Level = 1;
        element.Income = "0";
    }
}

// Rebuilds the live rooms from the record, so the record must be laid out for `_curMapConf` before
// this runs.
void RoomSystem::SerializeRoomIncomeData() {
    RoomDataDic.clear();
    const auto characters = GetModel<CharacterModel>();
    for (const auto& element : _roomModel->Data().RoomsData) {
        // The roles may have been lost with a damaged file, which must not cost the rooms.
        if (!characters->ModelDic().contains(element->WorkerID)) element->WorkerID = 0;

        // Taken before the insertion, so the first room gets 0 and the second 1. It picks the
        // room's values from the map's lists, where `at` throws if a list is too short.
        const std::size_t position = RoomDataDic.size();
        RoomDataS& room = *(RoomDataDic[element->RoomID] = std::make_shared<RoomDataS>());
        room.RoomId = element->RoomID;
        room.RoomIndex = static_cast<int>(position);
        room.IsBuild.Value(element->IsBuild);
        room.RoomLevel.Value(element->Level);
        room.CurTime.Value(element->CurTime);
        room.TotalIncome.Value(GiantNum(element->Income));
        room.TarAutoLv = _curMapConf->autoNeed.at(position);
        room.BaseTarTime = _curMapConf->outputTime.at(position);
        room.BaseIncome = AtPosition(GiantNum(_curMapConf->outputInitial), _incomeSeqRatio, room.RoomIndex);
        room.BaseUpgradeCost = AtPosition(GiantNum(_curMapConf->costInitial), _costSeqRatio, room.RoomIndex);
        // Needs the level and base values set and the room already in the dictionary, since it
        // recalculates income and cycle time by looking the room up by id.
        Staff(room, element->WorkerID);
        WriteChangesTo(room, element);
    }
}

RowPtr<MapTemplate> RoomSystem::NextMap() const {
    const auto& maps = RowsOf<MapTemplate>();
    const auto current = std::ranges::find(maps, _curMapConf->key, &MapTemplate::key);
    // The last map has a distance of 1 to the end and a missing one 0, so both give null. On the
    // second of three maps the distance is 2, and `current[1]` is the third.
    return maps.end() - current > 1 ? current[1] : nullptr;
}

int RoomSystem::InitNextChapterMapData() {
    if (!HasNextMap()) throw std::logic_error("there is no map after map " + _curMapConf->key);
    // Income stops until the new rooms are complete, so no update meets a half-built dictionary,
    // even if a step throws.
    _updateRoomIncomeRegister.UnRegister();
    InitNewRoomDataByMapId(NumberIn(NextMap()->key));
    SerializeRoomIncomeData();
    RegisterUpdateIncome();
    return GetCurMapId();
}

RoomDataS& RoomSystem::Room(int roomId) const {
    const auto found = RoomDataDic.find(roomId);
    if (found == RoomDataDic.end()) throw std::out_of_range(fmt::format("room {} is not on this map", roomId));
    return *found->second;
}

int RoomSystem::GetCurMapId() const {
    return _roomModel->Data().MapId;
}

std::string RoomSystem::GetCurRoomMapSceneName() const {
    return fmt::format("{}{}", GG::SceneName::MainScene, GetCurMapId());
}

std::string RoomSystem::GotoNextRoomMapScene() const {
    return fmt::format("{}{}", GG::SceneName::MainScene, GetCurMapId() + 1);
}

void RoomSystem::UpdateIncome(float passTime) {
    for (const auto& [id, room] : RoomDataDic) {
        if (room->IsBuild.Value()) AdvanceCycle(*room, passTime);
    }
}

// Empty when the room isn't on this map or has earned nothing, which lets `RoomGetAllIncomeCmd`
// try every room and list just those that paid.
std::optional<std::string> RoomSystem::GetRoomIncome(int roomId) {
    if (!RoomDataDic.contains(roomId)) return std::nullopt;
    RoomDataS& room = Room(roomId);
    // A copy, because the room's total is reset before the amount is returned as text.
    const GiantNum income = room.TotalIncome.Value();
    if (income.Num() == 0) return std::nullopt;

    GetSystem<UserSystem>()->AddMoney(income);
    room.TotalIncome.Value({});
    // Collecting starts the next cycle of a room that was waiting; an automatic one keeps the
    // progress it has made.
    if (!room.IsAutomatic()) room.CurTime.Value(0);
    return income.NumText();
}

// Income per second of the built rooms: 10 every 5 s and 6 every 2 s make 5. Rooms that aren't
// automatic count as if they were collected without delay.
GiantNum RoomSystem::GetAllRoomIncome() const {
    GiantNum perSecond;
    for (const auto& [id, room] : RoomDataDic) {
        if (!room->IsBuild.Value() || room->CurIncome.Value().Num() == 0 || room->CurTarTime.Value() == 0) continue;
        perSecond = perSecond + room->CurIncome.Value() / room->CurTarTime.Value();
    }
    return perSecond;
}

void RoomSystem::RefreshRoomIncomeAndEffect(int roomId) {
    RoomDataS& room = Room(roomId);
    room.CurIncome.Value(GetFinalIncomeByLv(roomId, room.RoomLevel.Value()));
    // The worker's effect is a divisor: a base of 10 s and a skill bonus of 0.25 give 8 s.
    room.CurTarTime.Value(room.BaseTarTime / GetRoomCurWorkerEffectAddition(roomId));
}

UpgradeOffer RoomSystem::WholeBatch(int roomId) const {
    const int level = Room(roomId).RoomLevel.Value();
    // Runs to the next multiple of the batch size: with batches of 10, level 23 needs 7 levels,
    // and level 20 needs a full 10.
    const int levels = ChunkSize - level % ChunkSize;
    return {
        CalculateSn(GetBaseCostByLv(roomId, level), _costLvRatio, levels) / GetRoomCurWorkerDiscountAddition(roomId),
        levels};
}

// Returns the income after the upgrade, the price and the number of levels. Zero levels means that
// the money doesn't cover even one, and the price is then that of the next level.
RoomUpgradeInfo RoomSystem::GetUpdateNextInfo(int roomId, bool isChunk) const {
    const int level = Room(roomId).RoomLevel.Value();
    const float discount = GetRoomCurWorkerDiscountAddition(roomId);
    const GiantNum money = GetSystem<UserSystem>()->GetMoney();
    GiantNum total = GetBaseCostByLv(roomId, level);
    if (money < total / discount) return {GetFinalIncomeByLv(roomId, level + 1), total / discount, 0};
    if (!isChunk) return {GetFinalIncomeByLv(roomId, level + 1), total / discount, 1};

    const UpgradeOffer batch = WholeBatch(roomId);
    if (money >= batch.cost) return {GetFinalIncomeByLv(roomId, level + batch.levels), batch.cost, batch.levels};

    // Buys level by level while the money lasts. With level costs of 10, 20 and 40, no discount
    // and 35 in hand, the total goes from 10 to 30, and 70 is too much: two levels for 30. The sum
    // stays undiscounted and the income without the worker's bonus until the return, so each
    // factor is applied once.
    GiantNum income = GetBaseIncomeByLv(roomId, level + 1);
    int levels = 1;
    for (; levels < batch.levels; ++levels) {
        const GiantNum next = GetBaseCostByLv(roomId, level + levels) + total;
        if (money < next / discount) break;
        total = next;
        income = income * _incomeLvRatio;
    }
    return {income * GetRoomWorkerFinalAddition(roomId), total / discount, levels};
}

// Offers the whole batch or a single level, and nothing in between, unlike `GetUpdateNextInfo`.
UpgradeOffer RoomSystem::GetUpdateNextInfoForFollowUI(int roomId) const {
    const GiantNum money = GetSystem<UserSystem>()->GetMoney();
    const GiantNum one =
        GetBaseCostByLv(roomId, Room(roomId).RoomLevel.Value()) / GetRoomCurWorkerDiscountAddition(roomId);
    if (money < one) return {one, 0};
    const UpgradeOffer batch = WholeBatch(roomId);
    return money >= batch.cost ? batch : UpgradeOffer{one, 1};
}

// `lv` is the number of levels to add, not the level to reach. The income is set first, so that
// listeners to the level already find the new one.
void RoomSystem::UpgradeRoom(int roomId, int lv, GiantNum nextIncome) {
    RoomDataS& room = Room(roomId);
    room.CurIncome.Value(nextIncome);
    room.RoomLevel.Value(room.RoomLevel.Value() + lv);
}

int RoomSystem::GetRoomsTotalLevel() const {
    int total = 0;
    // An unbuilt room already has level 1 in its record, but must not count here.
    for (const auto& [id, room] : RoomDataDic) total += room->IsBuild.Value() ? room->RoomLevel.Value() : 0;
    return total;
}

// The first room costs the base price. Later ones add the previous room's income at the map's
// average level, times three ratios: 100 with ratios of 2, 1.5 and 3 gives 50 + 900 = 950.
GiantNum RoomSystem::GetRoomUnlockCostById(int roomId) const {
    const GiantNum basePrice = GiantNum::FromInteger(BaseBuildPrice);
    const auto position = static_cast<std::size_t>(Room(roomId).RoomIndex);
    if (position == 0) return basePrice;
    // Finds the previous room by its place, so the dictionary's order must match the rooms'
    // positions.
    const GiantNum previousIncome =
        GetBaseIncomeByLv(RoomDataDic.nth(position - 1)->first, _curMapConf->averageBuildLevel);
    const float roleRatio = RowOf<CardLevelTemplate>(_curMapConf->averageRoleLevel)->outputRatio;
    const auto positionRatio = static_cast<float>(_unlockBuildingSequenceRatio.at(position));
    return basePrice + previousIncome * _unlockBuildingRoleRatio * roleRatio * positionRatio;
}

int RoomSystem::GetNextUnlockRoom() const {
    // Follows the map's sequence, and the -1 for a fully built map tells `RoomShowNextLockUICmd`
    // to do nothing.
    const auto next = std::ranges::find_if_not(RoomIdSeq, [this](int roomId) { return GetRoomIsUnlock(roomId); });
    return next == RoomIdSeq.end() ? -1 : *next;
}

const std::string& RoomSystem::GetRoomBattleId(int roomId) const {
    return _curMapConf->battleMonster.at(static_cast<std::size_t>(Room(roomId).RoomIndex));
}

void RoomSystem::SetRoomWorkerId(int roomId, int workerId) {
    // Looked up first, so that an unknown room throws before the worker has left the old one.
    RoomDataS& target = Room(roomId);
    // A worker serves one room at a time, so the others let go first. Role 0 means no worker and
    // may stand in many rooms at once.
    if (workerId != 0) {
        for (const auto& [id, room] : RoomDataDic) {
            if (room->WorkerId.Value() == workerId) Staff(*room, 0);
        }
    }
    Staff(target, workerId);
}

void RoomSystem::Staff(RoomDataS& room, int workerId) {
    room.CurAutoLv.Value(GetWorkerLevelByID(workerId));
    // Set before the refresh, which reads the bonuses of the room's current worker.
    room.WorkerId.Value(workerId);
    RefreshRoomIncomeAndEffect(room.RoomId);
}

// For a real role only, since 0 would match the first room without a worker.
int RoomSystem::GetWorkerIsWorking(int roleId) const {
    for (const auto& [id, room] : RoomDataDic) {
        if (room->WorkerId.Value() == roleId) return id;
    }
    return -1;
}

int RoomSystem::GetWorkerLevelByID(int roleId) const {
    return roleId == 0 ? 0 : GetModel<CharacterModel>()->Owned(roleId).Level.Value();
}

GiantNum RoomSystem::GetBaseIncomeByLv(int roomId, int lv) const {
    return GetPowByLv(Room(roomId).BaseIncome, lv, _incomeLvRatio);
}

GiantNum RoomSystem::GetBaseCostByLv(int roomId, int lv) const {
    return GetPowByLv(Room(roomId).BaseUpgradeCost, lv, _costLvRatio);
}

GiantNum RoomSystem::GetFinalIncomeByLv(int roomId, int lv) const {
    return GetBaseIncomeByLv(roomId, lv) * GetRoomWorkerFinalAddition(roomId);
}

int RoomSystem::GetRoomJobTypeById(int roomId) const {
    if (const auto known = _roomIdToType.find(roomId); known != _roomIdToType.end()) return known->second;
    // The type comes from the room's own row rather than the map's, so the cached value stays
    // valid when the map changes.
    return _roomIdToType.emplace(roomId, RowOf<RoomTemplate>(roomId)->roomType).first->second;
}

float RoomSystem::GetRoomWorkerFinalAddition(int roomId) const {
    return GetRoomWorkerFinalAddition(roomId, GetRoomWorkerId(roomId));
}

// Multiplies the role's level bonus by its skill bonus: 1.5 and a skill of 0.2 give 1.8. No worker
// gives 1, which leaves the income unchanged.
float RoomSystem::GetRoomWorkerFinalAddition(int roomId, int workerId) const {
    if (workerId == 0) return 1;
    return GetModel<CharacterModel>()->Owned(workerId).IncomeLvAddition.Value() *
           GetRoomWorkerSkillAddition(roomId, workerId);
}

float RoomSystem::GetRoomWorkerSkillAddition(int roomId, int workerId) const {
    if (workerId == 0) return 1;
    return 1 + GetModel<CharacterModel>()->GetSkillIncomeAdditionByRoom(roomId, GetRoomJobTypeById(roomId), workerId);
}

float RoomSystem::GetRoomCurWorkerEffectAddition(int roomId) const {
    const int workerId = GetRoomWorkerId(roomId);
    if (workerId == 0) return 1;
    return 1 + GetModel<CharacterModel>()->GetSkillEffectAdditionByRoom(roomId, GetRoomJobTypeById(roomId), workerId);
}

float RoomSystem::GetRoomCurWorkerDiscountAddition(int roomId) const {
    const int workerId = GetRoomWorkerId(roomId);
    if (workerId == 0) return 1;
    // Prices are divided by this, so a bonus of 0.25 turns 100 into 80, not 75.
    return 1 + GetModel<CharacterModel>()->GetSkillDiscountAdditionByRoom(roomId, GetRoomJobTypeById(roomId), workerId);
}

// Sum of `n` terms that start at `a1` and grow by `q`, which must not be 1. For 10, 2 and 3 it is
// 10 * (1 - 8) / (1 - 2) = 70, the same as 10 + 20 + 40; with `q` above 1 the intermediate product
// is negative.
GiantNum RoomSystem::CalculateSn(GiantNum a1, float q, int n) {
    return a1 * (1 - Power(q, n)) / (1 - q);
}

}  // namespace torvane
