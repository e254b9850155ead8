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

/// The rules' share of `RoomUnlockCmd`: pays, builds, reports to the tasks and saves. False when the money falls short.
class RoomBuyCmd final : public Velmora::AbstractCommand<bool> {
public:
    RoomBuyCmd(int roomId, GiantNum cost) : _roomId(roomId), _cost(cost) {}

private:
    bool OnExecute() override;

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

/// The rules' share of `GotoNextMapCmd`: no money, the next map's rooms and tasks, and a save. On the last map it
/// changes nothing and gives false.
class EnterNextMapCmd final : public Velmora::AbstractCommand<bool> {
    bool OnExecute() override;
};

}  // namespace torvane
