#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/core/command.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_events.hpp"

namespace torvane {

/// Brings the badges up to date with a room that has just been built. Does nothing while no map is shown.
class RoomShowBuiltCmd final : public Velmora::AbstractCommand<> {
public:
    explicit RoomShowBuiltCmd(int roomId) : _roomId(roomId) {}

private:
    void OnExecute() override;

    int _roomId;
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

/// Hides the collect badges while a screen covers the map.
class EnableFullScreenPanelCmd final : public Velmora::AbstractCommand<> {
public:
    explicit EnableFullScreenPanelCmd(bool isOpen) : _isOpen(isOpen) {}

private:
    void OnExecute() override { SendEvent(EnableGetIncomeFollow{.Enable = !_isOpen, .RoomId = -1}); }

    bool _isOpen;
};

}  // namespace torvane
