#pragma once

#include "framework/core/command.hpp"
#include "game/common/giant_num.hpp"
#include "game/economy/room_events.hpp"

namespace torvane {

class RoomGetIncomeCmd final : public Velmora::AbstractCommand<> {
public:
    explicit RoomGetIncomeCmd(int roomId) : _roomId(roomId) {}

private:
    void OnExecute() override;

    int _roomId;
};

/// Sends no event and saves nothing when no room holds income.
class RoomGetAllIncomeCmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

/// Takes the values of `RoomSystem::GetUpdateNextInfo`. Does nothing unless the money covers the cost.
class RoomUpgradeCmd final : public Velmora::AbstractCommand<> {
public:
    RoomUpgradeCmd(int roomId, GiantNum income, GiantNum cost, int lv)
        : _roomId(roomId), _income(income), _cost(cost), _lv(lv) {}

private:
    void OnExecute() override;

    int _roomId;
    GiantNum _income;
    GiantNum _cost;
    int _lv;
};

/// Buys a room, shows it built and offers the next one. Does nothing unless the money covers the cost.
class RoomUnlockCmd final : public Velmora::AbstractCommand<> {
public:
    RoomUnlockCmd(int roomId, GiantNum cost) : _roomId(roomId), _cost(cost) {}

private:
    void OnExecute() override;

    int _roomId;
    GiantNum _cost;
};

/// Role 0 takes the worker away. Saves the rooms at once, or quitting would undo the change.
class RoomSetWorkerCmd final : public Velmora::AbstractCommand<> {
public:
    RoomSetWorkerCmd(int roomId, int roleId) : _roomId(roomId), _roleId(roleId) {}

private:
    void OnExecute() override;

    int _roomId;
    int _roleId;
};

/// Puts the build button on the first room that isn't built.
class RoomShowNextLockUICmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

/// Changes to the next map behind the curtain: no money, the next map's rooms and tasks, and a save before the scene
/// is left. On the last map it does nothing.
class GotoNextMapCmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
    /// Finishing a map pays nothing of its own, since its tasks have paid already.
    void GetMapFinishReward() {}
};

}  // namespace torvane
