#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/core/bindable_property.hpp"
#include "framework/core/members.hpp"
#include "game/common/giant_num.hpp"
#include "gamedata/tables/map_tables.hpp"

namespace torvane {

class RoomModel;

/// A room while the game runs. Screens bind to it; its saved values reach the room record as they change.
struct RoomDataS {
    bool IsAutomatic() const { return CurAutoLv.Value() >= TarAutoLv; }

    int RoomId = 0;
    Velmora::BindableProperty<bool> IsBuild;
    Velmora::BindableProperty<int> RoomLevel;
    /// 0 for none.
    Velmora::BindableProperty<int> WorkerId;
    /// Seconds into the cycle.
    Velmora::BindableProperty<float> CurTime;
    /// What waits to be collected.
    Velmora::BindableProperty<GiantNum> TotalIncome;
    /// Its position in the map, from 0.
    int RoomIndex = 0;
    /// The worker's level, and the level from which the room keeps working by itself.
    Velmora::BindableProperty<int> CurAutoLv;
    int TarAutoLv = 0;
    /// Seconds of a cycle, without and with the worker.
    float BaseTarTime = 0;
    Velmora::BindableProperty<float> CurTarTime;
    /// Both at level 1, without a worker.
    GiantNum BaseIncome;
    GiantNum BaseUpgradeCost;
    /// Per cycle.
    Velmora::BindableProperty<GiantNum> CurIncome;
};

/// So many levels for a price. With 0 levels, the price is that of one level, which the money doesn't cover.
struct UpgradeOffer {
    GiantNum cost;
    int levels = 0;
};

/// What the next upgrades of a workshop would bring and cost.
struct RoomUpgradeInfo {
    GiantNum nextIncome;
    GiantNum cost;
    int levels = 0;
};

/// The idle economy of the current map: work cycles, upgrades, build prices and workers. A room id that is not on the
/// map throws, except in `GetRoomIncome`.
class RoomSystem final : public Velmora::AbstractSystem {
public:
    using Rooms = tsl::ordered_map<int, std::shared_ptr<RoomDataS>>;

    /// A batch upgrade goes up to the next multiple of this.
    int ChunkSize = 30;
    /// The current map's rooms, in the order of the map.
    std::vector<int> RoomIdSeq;
    /// In the order of the room record.
    Rooms RoomDataDic;

    /// Builds the rooms from the record and starts their cycles.
    void InitRoomData();
    void InitNewRoomDataByMapId(int mapId);
    void SerializeRoomIncomeData();
    bool HasNextMap() const { return NextMap() != nullptr; }
    /// Moves on to the next row of the map table and gives its id. Throws on the last map.
    int InitNextChapterMapData();

    RoomDataS& Room(int roomId) const;
    int GetCurMapId() const;
    std::string GetCurRoomMapSceneName() const;
    std::string GotoNextRoomMapScene() const;

    void UpdateIncome(float passTime);
    /// Pays what waits in the room and gives its text; nothing when nothing waits.
    std::optional<std::string> GetRoomIncome(int roomId);
    /// Of the whole map, per second.
    GiantNum GetAllRoomIncome() const;
    void RefreshRoomIncomeAndEffect(int roomId);

    /// One level, or as much of the batch as the money covers.
    RoomUpgradeInfo GetUpdateNextInfo(int roomId, bool isChunk) const;
    /// The whole batch, or else one level.
    UpgradeOffer GetUpdateNextInfoForFollowUI(int roomId) const;
    void UpgradeRoom(int roomId, int lv, GiantNum nextIncome);
    int GetRoomsTotalLevel() const;

    GiantNum GetRoomUnlockCostById(int roomId) const;
    void UnlockRoom(int roomId) { Room(roomId).IsBuild.Value(true); }
    bool GetRoomIsUnlock(int roomId) const { return Room(roomId).IsBuild.Value(); }
    /// The first room that isn't built, or -1.
    int GetNextUnlockRoom() const;
    const std::string& GetRoomBattleId(int roomId) const;

    /// A role works in one room, so this takes it out of any other. 0 leaves the room without a worker.
    void SetRoomWorkerId(int roomId, int workerId);
    int GetRoomWorkerId(int roomId) const { return Room(roomId).WorkerId.Value(); }
    int GetRoomTargetAutoLv(int roomId) const { return Room(roomId).TarAutoLv; }
    int GetRoomIdxById(int roomId) const { return Room(roomId).RoomIndex; }
    /// A `GG::JobType`, read from the room's row once.
    int GetRoomJobTypeById(int roomId) const;
    /// The room in which the role works, or -1.
    int GetWorkerIsWorking(int roleId) const;
    int GetWorkerLevelByID(int roleId) const;

    GiantNum GetBaseIncomeByLv(int roomId, int lv) const;
    /// The price of rising from that level, before the discount.
    GiantNum GetBaseCostByLv(int roomId, int lv) const;
    GiantNum GetFinalIncomeByLv(int roomId, int lv) const;

    /// A worker's factors, each 1 without one: on income, on income by its skills alone, on speed, and on prices.
    float GetRoomWorkerFinalAddition(int roomId) const;
    float GetRoomWorkerFinalAddition(int roomId, int workerId) const;
    float GetRoomWorkerSkillAddition(int roomId, int workerId) const;
    float GetRoomCurWorkerEffectAddition(int roomId) const;
    float GetRoomCurWorkerDiscountAddition(int roomId) const;
    float GetAllIncomeAddition(int roomId) const { return GetRoomWorkerFinalAddition(roomId); }
    static float GetPlayerLvAddition() { return 1; }

    static GiantNum GetPowByLv(GiantNum baseValue, int lv, float q) {
        return baseValue * GiantNum::GiantPow(q, lv - 1);
    }
    /// The sum of the first `n` terms of a geometric series.
    static GiantNum CalculateSn(GiantNum a1, float q, int n);

private:
    /// The map of the tasks' record, the first for a new one.
    int MapOfTasks() const;
    void OnInit() override;

    RowPtr<MapTemplate> NextMap() const;
    /// Runs the cycles of every frame from now on.
    void RegisterUpdateIncome();
    UpgradeOffer WholeBatch(int roomId) const;
    void Staff(RoomDataS& room, int workerId);

    RowPtr<MapTemplate> _curMapConf;
    mutable std::unordered_map<int, int> _roomIdToType;
    engine::Ref<RoomModel> _roomModel;
    float _incomeLvRatio = 1;
    float _incomeSeqRatio = 1;
    float _costLvRatio = 1;
    float _costSeqRatio = 1;
    float _unlockBuildingRoleRatio = 1;
    std::vector<int> _unlockBuildingSequenceRatio;
    Velmora::IUnRegister _updateRoomIncomeRegister;
};

}  // namespace torvane
