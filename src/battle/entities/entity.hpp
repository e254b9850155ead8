#pragma once

#include "battle/entities/entity_kinds.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// Something that stands on the battlefield and belongs to a side.
class Entity : public GameBehaviour {
public:
    static void Describe(engine::Fields<Entity>& fields) { fields.Add("actionObj", &Entity::actionObj); }

    engine::Vec3 Position() const { return GetTransform().Position(); }
    /// Level with the ground.
    engine::Vec3 GroundOffsetTo(const Entity& other) const {
        return (other.Position() - Position()) * engine::Vec3(1, 0, 1);
    }

    EntityType entityType = EntityType::Unit;
    Faction faction = Faction::None;
    AvtionObjective actionObj = AvtionObjective::Both;
};

}  // namespace torvane
