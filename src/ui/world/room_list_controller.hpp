#pragma once

#include <vector>

#include "ui/world/base_room_controller.hpp"

namespace torvane {

/// The parent of a map scene's room objects, which it binds to the map's rooms in their order.
class RoomListController final : public GameBehaviour {
public:
    /// The one that was created last.
    static engine::Ref<RoomListController> Instance();

    /// Objects beyond the map's last room stay unbound.
    void InitAllRoom();
    /// Null when no object has that room.
    engine::SceneObject* GetRoomTrans(int roomId) const;

private:
    void OnObjectCreated() override;

    std::vector<engine::Ref<BaseRoomController>> roomControllers;
};

}  // namespace torvane
