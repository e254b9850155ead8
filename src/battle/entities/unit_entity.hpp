#pragma once

#include <optional>

#include "battle/entities/states.hpp"
#include "battle/entities/thinking_entity.hpp"
#include "engine/spatial/nav_agent.hpp"

namespace torvane {

/// A fighter that walks. It makes its entrance or roars a war cry, seeks out enemies, can be knocked back, and with a
/// death whisper strikes once more as it dies.
class UnitEntity final : public ThinkingEntity {
public:
    void Init(const Attributes& data, Faction newFaction) override;
    void Tick() override;
    void EntityChangeState(States newState) override { StateMachineController->ChangeState(newState); }
    /// It leaves a building for a unit, but never one unit for another.
    void TrySetTarget(ThinkingEntity& newTarget) override;
    void StartAttack() override { SpeedZero(); }
    void SpeedZero() override;
    void ApplySpeed() override { agent->speed = MoveSpeed(); }
    void Die() override;
    void DebugTest() override {}

    /// Sets off for the target, and then keeps after it. Off the navigation mesh these do nothing.
    virtual void Seek();
    virtual void Seeking();

    /// Slides away from `atkPos`, by as much of the distance as the role's `hitBackRatio` lets through.
    virtual void EnterRepelState(float backDis, engine::Vec3 atkPos);
    virtual void ForceMove(engine::Vec3 offset) { agent->Move(offset); }

    void InitStateMachine();
    /// An entrance, or a war cry for a role that has one.
    void StartState() { EntityChangeState(characterAttribute->warCry != 0 ? States::WarCry : States::Appear); }

    /// Counts the entrance down by a frame, and gives what is left.
    float AppearRecorder();

    float warCryTime = 0;
    /// What is left of a knock-back, its direction, and the length of its next step.
    float moveBackDis = 0;
    engine::Vec3 moveBackDir{0};
    float moveBackSpeed = FirstRepelStep;

private:
    static constexpr float FirstRepelStep = 0.1f;

    void OnBeforeApplyAnimation(const Clips& clips) override;

    engine::Ref<engine::NavAgent> agent;
    /// Made anew by each set-up.
    std::optional<StateMachine<UnitEntity>> StateMachineController;
    float appearTime = 0;
    float deathWhisperTime = 0;
};

}  // namespace torvane
