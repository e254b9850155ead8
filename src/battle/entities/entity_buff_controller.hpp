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
    explicit EntityBuffController(ThinkingEntity& entity) : _entity(entity) {}

    void AddBuff(BuffType buffType, float duringTime, float value);
    /// Once in each tick.
    void ApplyBuff();
    void ClearBuff();

    /// A buff type's effect object would follow its buff here. No buff shows one, so these do nothing.
    void UpdateBuffEffect(BuffType buffType);
    void ReleaseBuffEffect() {}

private:
    ThinkingEntity& _entity;
    /// The strongest first.
    std::map<BuffType, std::vector<std::unique_ptr<Buff>>> _buffsDic;
    /// Nothing fills it yet.
    std::map<BuffType, engine::Ref<engine::SceneObject>> _buffEffectDic;
};

}  // namespace torvane
