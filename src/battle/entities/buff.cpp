/*
 * Sets walking and animation speed from one share of the base MoveSpeed, not of the present speed,
 * so a slow that is applied again in the next tick does not compound.
 */
#include "battle/entities/buff.hpp"

#include "battle/entities/thinking_entity.hpp"
#include "engine/core/clock.hpp"

namespace torvane {
namespace {

void SetPace(ThinkingEntity& entity, float share) {
    entity.SetMoveSpeed(share * entity.characterAttribute->MoveSpeed);
    entity.GetAnimator().speed = share;
}

}  // namespace

int CompareSlowBuff(const Buff* first, const Buff* second) {
    if (first == nullptr || second == nullptr) return 0;
    if (first->comparerAndUseValue > second->comparerAndUseValue) return -1;
    return first->comparerAndUseValue < second->comparerAndUseValue ? 1 : 0;
}

void Buff::InitBuff(float seconds, float value) {
    duringTime = seconds;
    comparerAndUseValue = value;
}

void SlowBuff::InitBuff(float seconds, float percent) {
    // The clamp keeps the strength within 0 to 1, so `Apply` can neither reverse the pace nor
    // raise it: 0.3 leaves 0.7 of it.
    Buff::InitBuff(seconds, engine::Clamp01(percent * Percent));
}

bool SlowBuff::UpdateTime() {
    duringTime -= engine::Time::DeltaTime();
    return duringTime > 0;
}

void SlowBuff::Apply(ThinkingEntity& entity) const {
    SetPace(entity, 1 - comparerAndUseValue);
}

void SlowBuff::Exist(ThinkingEntity& entity) const {
    SetPace(entity, 1);
}

const Buff::Comparer SlowBuff::s_Comparer = CompareSlowBuff;

}  // namespace torvane
