/*
 * Times the damage that a skill deals after its use. A throw counts its progress as a share of the
 * flight, while an effect counts seconds against a list of hit times. Both are set up by `Init`,
 * advanced once a frame, and handed back to the pool under the name in the skill's row.
 */
#include "battle/skills/projectile.hpp"

#include "engine/core/clock.hpp"
#include "engine/motion/animator.hpp"
#include "ui/core/object_pool_manager.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<ProjectileThrow, ProjectileEffect> registration;

}  // namespace

void Projectile::Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) {
    _progress = 0;
    // The object must already stand at its starting point when `Init` runs.
    _startPos = GetTransform().Position();
    skillData = std::move(skill);
    damage = damagePerHit;
    faction = side;
}

void ProjectileThrow::Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) {
    Projectile::Init(std::move(skill), damagePerHit, side);
    _hasEffect = !skillData->throwEffect.empty();
    const auto* animator = Owner().GetComponentInChildren<engine::Animator>();
    // Without a clip the duration stays as it was. With a clip of 2 seconds, half a second of
    // flight brings the progress to 0.25.
    if (const auto* clip = animator ? animator->CurrentClip() : nullptr) duringTIme = clip->length;
}

void ProjectileThrow::Recycle() {
    ObjectPoolManager::Instance()->ReleaseDelay(skillData->throwAnim, Owner(), LingerSeconds);
}

float ProjectileThrow::Move() {
    _progress += engine::Time::DeltaTime() / duringTIme;
    GetTransform().SetPosition(engine::Lerp(_startPos, targetPos, _progress));
    return _progress;
}

void ProjectileEffect::Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) {
    Projectile::Init(std::move(skill), damagePerHit, side);
    _currentIndex = 0;
    _hitTime = skillData->hurtTrigger;
    if (_hitTime.empty()) {
        LogError("skillDataP.hurtTrigger  null  SkillID" + skillData->key);
        // One hit at time 0 lets the effect strike on its first frame instead of being over before
        // it began.
        _hitTime = {0};
    }
}

void ProjectileEffect::Recycle() {
    ObjectPoolManager::Instance()->ReleaseDelay(skillData->throwEffect, Owner(), LingerSeconds);
}

bool ProjectileEffect::Trigger() {
    _progress += engine::Time::DeltaTime();
    // `IsOver` has to come first, as it keeps the index within the list. With hits at 0.2 and
    // 0.25, a first frame of 0.3 seconds gives the first hit and the next frame the second.
    if (IsOver() || _progress < _hitTime[_currentIndex]) return false;
    ++_currentIndex;
    return true;
}

}  // namespace torvane
