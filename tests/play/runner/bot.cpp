#include "play/runner/bot.hpp"

#include <ranges>

#include <fmt/format.h>

#include "engine/canvas/hit_test.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/platform/screen.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/roles/character_system.hpp"
#include "game/tasks/task_system.hpp"
#include "gamedata/tables/battle_tables.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "play/runner/shown_objects.hpp"
#include "ui/world/room_list_controller.hpp"

namespace play {
namespace {

using namespace torvane;
using engine::Vec2;

constexpr float GlanceSeconds = 3;
constexpr float ScreenSeconds = 10;
constexpr float LongestBattleSeconds = 240;
/// So long without a finished task is a dead end.
constexpr double LongestTaskSeconds = 600;
/// An upgrade that no task asks for must earn its price back in this time.
constexpr float PaybackSeconds = 90;
constexpr int MostDrags = 8;
/// How often the bot looks whether it could buy something.
constexpr double LookSeconds = 0.5;
/// The shop's goods that trade coins for metal, and metal for coins.
constexpr int MetalForCoins = 401;
constexpr int CoinsForMetal = 403;

std::string Minutes(double seconds) {
    const auto whole = std::lround(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// A drag that starts on a button doesn't move the street.
Vec2 BareStreet() {
    const Vec2 screen = engine::Screen().Size();
    for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        if (const Vec2 point = Vec2(x, 0.45f) * screen; !engine::TopUiHitAt(point)) return point;
    }
    throw Failure("the street is covered");
}

}  // namespace

void Bot::PlayMap(std::optional<int> tasks) {
    AwaitStreet();
    player.Watch([this] { Watch(); });
    const engine::ScopeExit stopWatching([this] { player.Watch(nullptr); });
    const auto progress = [this] { return GetSystem<TaskSystem>()->GetTaskTotalProgress(); };
    const int first = progress().done;
    const double start = player.Seconds();
    double lastClaim = start;
    double longestWait = 0;
    std::string waitedFor;
    for (int done = first; done < tasks.value_or(progress().total);) {
        Tap("UIMainPanel/btnCollect");
        // A task that the last battle finished is claimed before the next one.
        std::string claimed = ClaimRewards();
        FightIfReady();
        HireWorkers();
        UpgradeRooms();
        TrainCrew();
        TradeMetal();
        if (const std::string last = ClaimRewards(); !last.empty()) claimed = last;
        player.Wait(GlanceSeconds);

        const double wait = player.Seconds() - lastClaim;
        if (wait > LongestTaskSeconds) throw Failure(fmt::format("a dead end after {} tasks", done));
        if (std::exchange(done, progress().done) == progress().done) continue;
        if (wait > longestWait) std::tie(longestWait, waitedFor) = std::tuple(wait, claimed);
        lastClaim = player.Seconds();
    }
    const auto after = [this](std::optional<double> moment) {
        return firstRoom && moment ? fmt::format("{:.0f} s", *moment - *firstRoom) : std::string("-");
    };
    fmt::print(
        "map {}: tasks {} to {} in {}, at most {} apart (before task {}), at most {} with nothing to buy; "
        "first income {} and first upgrade {} after the first room; crew level {}, income {}/s\n",
        GetSystem<RoomSystem>()->GetCurMapId(), first + 1, progress().done, Minutes(player.Seconds() - start),
        Minutes(longestWait), waitedFor, Minutes(longestDry), after(firstIncome), after(firstUpgrade), CrewLevel(),
        GetSystem<RoomSystem>()->GetAllRoomIncome().NumText());
}

void Bot::Watch() {
    if (player.Seconds() < nextLook) return;
    nextLook = player.Seconds() + LookSeconds;
    // Only the street counts: a battle or a change of scene is no time to shop.
    if (!FindShown("UIMainPanel") || FindShown("LoadingPanelAni*")) return;
    NoteFirstSteps();
    dryStretch = CanBuySomething() ? 0 : dryStretch + LookSeconds;
    longestDry = std::max(longestDry, dryStretch);
}

void Bot::NoteFirstSteps() {
    const auto rooms = GetSystem<RoomSystem>();
    const auto isBuilt = [](const auto& entry) { return entry.second->IsBuild.Value(); };
    const auto holdsIncome = [](const auto& entry) { return entry.second->TotalIncome.Value() > GiantNum(); };
    const auto built = std::ranges::count_if(rooms->RoomDataDic(), isBuilt);
    // Only on a map that the bot saw bare.
    if (built == 0) sawBareMap = true;
    if (!sawBareMap || built == 0) return;
    if (!firstRoom) firstRoom = player.Seconds();
    if (!firstIncome && std::ranges::any_of(rooms->RoomDataDic(), holdsIncome)) firstIncome = player.Seconds();
    if (!firstUpgrade && rooms->GetRoomsTotalLevel() > built) firstUpgrade = player.Seconds();
}

bool Bot::CanBuySomething() const {
    const auto& rooms = GetSystem<RoomSystem>()->RoomDataDic();
    return std::ranges::any_of(rooms, [this](const auto& entry) { return IsWorthUpgrading(*entry.second); }) ||
           TrainingLevel() > CrewLevel() || MetalTrade();
}

std::string Bot::ClaimRewards() {
    std::string claimed;
    // A copy, since a claim refills its slot.
    for (const auto tasks = GetSystem<TaskSystem>()->ActiveTasks(); const auto& task : tasks) {
        if (!task->IsFinish.Value() || task->GetReward.Value()) continue;
        Tap(fmt::format("UIMainPanel/id{}_idx{}", task->ID, task->Idx));
        Tap("UITaskDetailPanel/@OnClickGetReward");
        Await("UITaskDetailPanel", false);
        claimed = task->ID;
    }
    return claimed;
}

void Bot::FightIfReady() {
    if (GetSystem<RoomSystem>()->GetNextUnlockRoom() == -1 || CrewLevel() < LevelToFight()) return;
    beatenAtLevel = FightNext() ? 0 : CrewLevel();
}

bool Bot::FightNext() {
    const int roomId = GetSystem<RoomSystem>()->GetNextUnlockRoom();
    if (roomId == -1) throw Failure("every room of the map is won");
    const auto battle = RowOf<BattleMonsterTemplate>(GetSystem<RoomSystem>()->GetRoomBattleId(roomId));
    EnterBattle();
    const double start = player.Seconds();
    const bool won = Fight();
    fmt::print("battle {}: {} in {:.0f} s, level {} against {}\n", battle->nameNum, won ? "won" : "lost",
               player.Seconds() - start, CrewLevel(), battle->level);
    Tap("btnContinue");
    AwaitStreet();
    return won;
}

void Bot::EnterBattle() {
    const int roomId = GetSystem<RoomSystem>()->GetNextUnlockRoom();
    if (roomId == -1) throw Failure("every room is won");
    TapBadge(roomId, "lockBtn");
    Tap("@OnClickFight");
    Await("UIBattlePanel/cardContain/0", true);
    Await("LoadingPanelAni*", false);
}

bool Bot::Fight() {
    const auto isOver = [] { return FindShown("UIBattlePanel/settleMent") != nullptr; };
    const double end = player.Seconds() + LongestBattleSeconds;
    // A card that is still cooling down stays in the hand, and is tried again.
    for (int turn = 0; !player.WaitUntil(1, isOver); ++turn) {
        if (player.Seconds() > end) throw Failure("the battle doesn't end");
        if (const engine::SceneObject* card = FindShown("UIBattlePanel/cardContain/*")) {
            const Vec2 spot(0.4f + 0.1f * static_cast<float>(turn % 3), 0.41f);
            player.Drag(CenterOf(*card), spot * Vec2(engine::Screen().Size()));
        }
    }
    return TextOf(*FindShown("settleMent/marker/Text")) == "Victory!";
}

void Bot::HireWorkers() {
    const auto rooms = GetSystem<RoomSystem>();
    for (const auto& [roomId, room] : rooms->RoomDataDic()) {
        if (!room->IsBuild.Value() || room->WorkerId.Value() != 0) continue;
        const auto roles = GetModel<CharacterModel>()->GetCharacterListFullByJob(rooms->GetRoomJobTypeById(roomId));
        const auto idle =
            std::ranges::find_if(roles, [&](const auto& role) { return rooms->GetWorkerIsWorking(role->ID) == -1; });
        if (idle == roles.end()) continue;
        TapBadge(roomId, "circleBtn");
        Tap("UIRoomPanel/@OnClickRole");
        TapInList(fmt::format("UIRoomRoleListPanel/Content/{}/assignBtn", (*idle)->ID));
        Await("UIRoomTipsPanel", true);
        Await("UIRoomTipsPanel", false);
        CloseRoom();
    }
}

void Bot::TrainCrew() {
    const int level = TrainingLevel();
    if (level <= CrewLevel()) return;

    Tap("@OnClickRoleBtn");
    for (const int roleId : GetModel<CharacterModel>()->BattleList()) {
        const int levels = level - GetSystem<CharacterSystem>()->GetCharacterLevel(roleId);
        if (levels <= 0) continue;
        TapInList(fmt::format("UIRoleGridPanel/{}", roleId));
        for (int i = 0; i < levels; ++i) Tap("UIRoleDetailPanel/btnUpgrade");
        Tap("UIRoleDetailPanel/btnClose");
        Await("UIRoleDetailPanel", false);
    }
    Tap("@OnClickStreetBtn");
    Await("UIRoleGridPanel", false);
}

int Bot::TrainingLevel() const {
    const TaskDataS* task = OpenTask(GG::TaskType::OwnRole);
    const int wanted =
        std::max({LevelToFight(), task ? task->Param1 : 0, OpenTask(GG::TaskType::UpgradeRole) ? CrewLevel() + 1 : 0});

    // The whole line-up rises together, as far as the money goes.
    const std::vector<int> crew = GetModel<CharacterModel>()->BattleList();
    int level = CrewLevel();
    for (GiantNum price; level < wanted && FindRow<CardLevelTemplate>(level + 1); ++level) {
        price = price + GiantNum(RowOf<CardLevelTemplate>(level)->cost) * static_cast<float>(crew.size());
        if (!GetSystem<UserSystem>()->IsMoneyEnough(price)) break;
    }
    return level;
}

void Bot::UpgradeRooms() {
    for (const auto& [roomId, room] : GetSystem<RoomSystem>()->RoomDataDic() | std::views::reverse) {
        if (!IsWorthUpgrading(*room)) continue;
        TapBadge(roomId, "circleBtn");
        while (IsWorthUpgrading(*room)) {
            const int level = room->RoomLevel.Value();
            Tap("UIRoomPanel/upgradeBtn");
            if (room->RoomLevel.Value() == level) throw Failure("an affordable upgrade was refused");
        }
        CloseRoom();
    }
}

void Bot::TradeMetal() {
    const std::optional<int> good = MetalTrade();
    if (!good) return;
    Tap("@OnClickShopBtn");
    Tap("tabGems");
    Tap(fmt::format("Item_{}/btnBuy", *good));
    Tap("UIGetItemsPanel/btnOk");
    Tap("@OnClickStreetBtn");
    Await("UIShopPanel", false);
}

std::optional<int> Bot::MetalTrade() const {
    const bool spends = OpenTask(GG::TaskType::CostMetal);
    if (!spends && !OpenTask(GG::TaskType::GetMetal)) return std::nullopt;
    const auto user = GetSystem<UserSystem>();
    const auto price = [](int good) { return GiantNum::FromInteger(RowOf<ShopItemTemplate>(good)->currencyNum); };
    if (spends && user->IsMetalEnough(price(CoinsForMetal))) return CoinsForMetal;
    if (user->IsMoneyEnough(price(MetalForCoins))) return MetalForCoins;
    return std::nullopt;
}

const TaskDataS* Bot::OpenTask(int type) const {
    for (const auto& task : GetSystem<TaskSystem>()->ActiveTasks()) {
        if (task->TaskType == type && !task->IsFinish.Value()) return task.get();
    }
    return nullptr;
}

int Bot::CrewLevel() const {
    int lowest = std::numeric_limits<int>::max();
    for (const int roleId : GetModel<CharacterModel>()->BattleList()) {
        lowest = std::min(lowest, GetSystem<CharacterSystem>()->GetCharacterLevel(roleId));
    }
    return lowest;
}

int Bot::LevelToFight() const {
    const auto rooms = GetSystem<RoomSystem>();
    const int roomId = rooms->GetNextUnlockRoom();
    if (roomId == -1) return 0;
    // A defeat calls for one more level, or at the top level for another try.
    const int afterDefeat = FindRow<CardLevelTemplate>(beatenAtLevel + 1) ? beatenAtLevel + 1 : beatenAtLevel;
    return std::max(RowOf<BattleMonsterTemplate>(rooms->GetRoomBattleId(roomId))->level, afterDefeat);
}

bool Bot::IsWorthUpgrading(const RoomDataS& room) const {
    if (!room.IsBuild.Value()) return false;
    const RoomUpgradeInfo next = GetSystem<RoomSystem>()->GetUpdateNextInfo(room.RoomId, false);
    if (next.levels == 0) return false;

    const auto asksForIt = [&](const auto& task) {
        return task->TaskType == GG::TaskType::UpgradeRoom && task->Param1 == room.RoomIndex + 1 &&
               !task->IsFinish.Value();
    };
    if (std::ranges::any_of(GetSystem<TaskSystem>()->ActiveTasks(), asksForIt)) return true;
    if (OpenTask(GG::TaskType::TotalRoomLv) &&
        next.cost <= GetSystem<RoomSystem>()->GetAllRoomIncome() * GlanceSeconds) {
        return true;
    }
    return next.cost <= (next.nextIncome - room.CurIncome.Value()) * (PaybackSeconds / room.CurTarTime.Value());
}

void Bot::Await(std::string_view path, bool shown) {
    if (!player.WaitUntil(ScreenSeconds, [&] { return (FindShown(path) != nullptr) == shown; })) {
        throw Failure(fmt::format("{} is {} shown", path, shown ? "not" : "still"));
    }
}

void Bot::AwaitStreet() {
    Await("UIMainPanel", true);
    Await("LoadingPanelAni*", false);
    player.Wait(GlanceSeconds);
}

void Bot::TapBadge(int roomId, std::string_view button) {
    const std::string path = fmt::format("FollowUIRoom_{}/{}", roomId, button);
    const Vec2 screen = engine::Screen().Size();
    for (int drags = 0; drags < MostDrags; ++drags) {
        if (engine::SceneObject* badge = FindShown(path); badge && IsReachable(*badge)) break;
        const Vec2 way = Vec2(0.5f, 0.4f) * screen - CenterOf(*RoomListController::Instance()->GetRoomTrans(roomId));
        const Vec2 from = BareStreet();
        player.Drag(from, glm::clamp(from + way, 0.05f * screen, 0.95f * screen));
    }
    Tap(path);
}

void Bot::TapInList(std::string_view item) {
    const Vec2 screen = engine::Screen().Size();
    const Vec2 lower = Vec2(0.5f, 0.4f) * screen;
    const Vec2 upper = Vec2(0.5f, 0.7f) * screen;
    // Down to the end first, then all the way back up.
    for (int drags = 0; drags < 3 * MostDrags; ++drags) {
        if (engine::SceneObject* shown = FindShown(item); shown && IsReachable(*shown)) break;
        drags < MostDrags ? player.Drag(lower, upper) : player.Drag(upper, lower);
    }
    Tap(item);
}

void Bot::CloseRoom() {
    Tap("UIRoomPanel/btnClose");
    Await("UIRoomPanel", false);
    // The camera flies back.
    player.Wait(1);
}

}  // namespace play
