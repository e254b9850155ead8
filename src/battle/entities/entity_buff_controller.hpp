#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/entities/buff.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// The buffs of the entity that owns it. All count down, and of each type only the strongest acts.
class EntityBuffController final : public GameController {
public:
    explicit EntityBuffController(ThinkingEntity& entity) : entity(entity) {}

    void AddBuff(BuffType buffType, float duringTime, float value);
    /// Once in each tick.
    void ApplyBuff();
    void ClearBuff();

private:
    ThinkingEntity& entity;
    /// The strongest first.
    std::map<BuffType, std::vector<std::unique_ptr<Buff>>> buffsDic;
};

}  // namespace torvane
