#pragma once

#include "engine/graphics/material.hpp"
#include "engine/graphics/properties.hpp"
#include "game/economy/room_events.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// One room's object in the world. It asks for its badge, and plays its animations and effects.
class BaseRoomController final : public GameBehaviour {
public:
    static void Describe(engine::Fields<BaseRoomController>& fields);

    void InitRoom();
    void PlayRoomLevelUpParticle(const ShowRoomLevelUpEffect& event);
    /// Starts everything afresh, whether or not the room is built.
    void EnableAnim(bool isBuild);

    int curRoomKey = 0;

private:
    /// These four are optional. The first is whatever component moves the room; it is stopped by disabling it.
    engine::Ref<engine::Component> unlockAnim;
    engine::Ref<engine::SceneObject> unlockEffect;
    std::shared_ptr<engine::Material> unlockEffectMat;
    engine::Ref<engine::SceneObject> timeline;

    engine::Ref<engine::SceneObject> _roomRoot;
    /// The effect material's speed.
    static constexpr engine::ShaderId _speed = "_Speed";
};

}  // namespace torvane
