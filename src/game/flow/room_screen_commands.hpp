#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/core/command.hpp"
#include "game/common/giant_num.hpp"
#include "game/economy/room_events.hpp"

namespace torvane {

/// Buys a room, closes the build screen and offers the next one. Does nothing unless the money covers the cost.
class RoomUnlockCmd final : public Velmora::AbstractCommand<> {
public:
    RoomUnlockCmd(int roomId, GiantNum cost) : _roomId(roomId), _cost(cost) {}

private:
    void OnExecute() override;

    int _roomId;
    GiantNum _cost;
};

/// Brings the badges up to date with a room that has just been built. Does nothing while no map is shown.
class RoomShowBuiltCmd final : public Velmora::AbstractCommand<> {
public:
    explicit RoomShowBuiltCmd(int roomId) : _roomId(roomId) {}

private:
    void OnExecute() override;

    int _roomId;
};

/// Puts the build button on the first room that isn't built.
class RoomShowNextLockUICmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

/// Gives a room's object its badge.
class OpenRoomFollowUICmd final : public Velmora::AbstractCommand<> {
public:
    OpenRoomFollowUICmd(int roomId, engine::SceneObject& followTrans) : _roomId(roomId), _followTrans(followTrans) {}

private:
    void OnExecute() override;

    int _roomId;
    engine::Ref<engine::SceneObject> _followTrans;
};

/// Zooms in on a room and hides the badges of the others, or undoes both.
class EnableRoomPanelCmd final : public Velmora::AbstractCommand<> {
public:
    EnableRoomPanelCmd(int roomId, bool isOpen) : _roomId(roomId), _isOpen(isOpen) {}

private:
    void OnExecute() override;

    int _roomId;
    bool _isOpen;
};

/// Changes to the next map behind the curtain. On the last map it does nothing.
class GotoNextMapCmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
    /// Finishing a map pays nothing of its own, since its tasks have paid already.
    void GetMapFinishReward() {}
};

/// Hides the collect badges while a screen covers the map.
class EnableFullScreenPanelCmd final : public Velmora::AbstractCommand<> {
public:
    explicit EnableFullScreenPanelCmd(bool isOpen) : _isOpen(isOpen) {}

private:
    void OnExecute() override { SendEvent(EnableGetIncomeFollow{.Enable = !_isOpen, .RoomId = -1}); }

    bool _isOpen;
};

}  // namespace torvane
