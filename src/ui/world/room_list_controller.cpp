/*
 * Pairs the scene's room objects with the map's room ids and finds the objects again by id.
 * InitAllRoom has to run first; until then GetRoomTrans finds nothing.
 */
#include "ui/world/room_list_controller.hpp"

#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/flow/room_screen_commands.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<RoomListController> registration;

}  // namespace

engine::Ref<RoomListController> RoomListController::Instance() {
    return engine::Global<engine::Ref<RoomListController>>();
}

void RoomListController::OnObjectCreated() {
    engine::Global<engine::Ref<RoomListController>>() = this;
}

void RoomListController::InitAllRoom() {
    Log(fmt::format("当前场景ID:{},根据场景初始化房间信息", SendQuery(RoomDataQuery())->MapId));
    // A copy, so nothing that InitRoom sets off can change the list during the loop.
    const std::vector<int> roomIds = GetSystem<RoomSystem>()->RoomIdSeq;
    const auto objects = Owner().GetComponentsInChildren<BaseRoomController>();
    // With 3 ids, 2 objects end it here before any is bound; with 5, the last two are left over.
    if (objects.size() < roomIds.size()) return LogError("配置和房间摆放数量错误");

    roomControllers.assign(objects.begin(), objects.begin() + std::ssize(roomIds));
    for (std::size_t i = 0; i < roomIds.size(); ++i) {
        // The key goes in first, because InitRoom looks up its room by it.
        roomControllers[i]->curRoomKey = roomIds[i];
        roomControllers[i]->InitRoom();
    }
    SendCommand<RoomShowNextLockUICmd>();
}

engine::SceneObject* RoomListController::GetRoomTrans(int roomId) const {
    for (const auto& room : roomControllers) {
        if (room->curRoomKey == roomId) return &room->Owner();
    }
    return nullptr;
}

}  // namespace torvane
