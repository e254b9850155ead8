#include "battle/skills/projectile.hpp"

#include "engine/core/clock.hpp"
#include "engine/motion/animator.hpp"
#include "ui/core/object_pool_manager.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<ProjectileThrow, ProjectileEffect> registration;

}  // namespace

void Projectile::Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) {
    progress = 0;
    skillData = std::move(skill);
    damage = damagePerHit;
    faction = side;
}

void Projectile::Recycle(float afterSeconds) {
    ObjectPoolManager::Instance()->ReleaseDelay(PoolKey(), Owner(), afterSeconds);
}

void ProjectileThrow::Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) {
    Projectile::Init(std::move(skill), damagePerHit, side);
    startPos = GetTransform().Position();
    const auto* animator = Owner().GetComponentInChildren<engine::Animator>();
    if (const auto* clip = animator ? animator->CurrentClip() : nullptr) duringTime = clip->length;
}

float ProjectileThrow::Move() {
    progress += engine::Time::DeltaTime() / duringTime;
    GetTransform().SetPosition(engine::Lerp(startPos, targetPos, progress));
    return progress;
}

void ProjectileEffect::Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) {
    Projectile::Init(std::move(skill), damagePerHit, side);
    currentIndex = 0;
    hitTime = skillData->hurtTrigger;
    if (hitTime.empty()) {
        LogError("skillDataP.hurtTrigger  null  SkillID" + skillData->key);
        hitTime = {0};
    }
}

bool ProjectileEffect::Trigger() {
    progress += engine::Time::DeltaTime();
    if (IsOver() || progress < hitTime[currentIndex]) return false;
    ++currentIndex;
    return true;
}

}  // namespace torvane
