/*
 * Carries a skill from its use to its effect on each target. `AttackUseSkill` either sends off a
 * projectile, places a lasting effect, or hits at once. `AttackUseProjectile` makes the hit for
 * the first two, so both ways meet in `HitArea`, which picks the shape, and end in `DealtDamage`.
 * Effect objects come from the pool through `LoadEffectObj`.
 */
#include "battle/skills/skill_system.hpp"

#include "battle/entities/unit_entity.hpp"
#include "battle/skills/projectile.hpp"
#include "engine/core/random.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "ui/core/object_pool_manager.hpp"

namespace torvane {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr int LastTargetCentredAtkType = 2;
constexpr int SpareEffects = 4;
constexpr float EffectSeconds = 1;
constexpr Vec3 HurtEffectOffset{0, 0.5f, 0};

// The skill table gives distances in whole tenths, so 35 becomes 3.5.
float FromTenths(int tenths) {
    return static_cast<float>(tenths) * Tenth;
}

/// Projectiles are modelled flying along x.
engine::Quat RightAlong(Vec3 direction) {
    // The quarter turn applies first and brings the model's x axis to where forward was; the look
    // rotation then points that along the direction. The two can't be swapped.
    return engine::LookRotation(direction) * engine::FromEuler({0, -90, 0});
}

}  // namespace

void SkillSystem::AttackUseSkill(ThinkingEntity& entity, const Skill& skill, const EntityList& unitSearchs,
                                 const EntityList& buildingSearchs) {
    const DamageType shape = GetDamageType(*skill);
    GenerateFireEffect(entity, *skill);
    // The skill's damage is a percentage of the fighter's own: 20 with a skill of 150 gives 30.
    const float damage = entity.damage * static_cast<float>(skill->damage) * Percent;
    // A throw takes precedence: a skill that has both a throw and an effect doesn't place the
    // effect here, and `ProjectileThrow::HasEffect` reports it for the landing.
    if (!skill->throwAnim.empty()) return GenerateProjectile(entity, skill, damage);

    // Other attack types, and a fighter without a target, centre the area on the fighter.
    const bool atTarget = skill->atkType <= LastTargetCentredAtkType && entity.Target();
    const Vec3 centre = atTarget ? entity.Target()->Position() : entity.Position();
    if (!skill->throwEffect.empty()) {
        return GenerateDamageEffect(skill, damage, centre, entity.GetTransform().Forward(), entity.faction);
    }
    // The attack position remains the fighter's own even when the area lies around the target,
    // because the knock-back goes by it.
    HitArea(shape, *skill, damage, entity.GetTransform(), centre, entity.Position(), unitSearchs, buildingSearchs);
}

// The object's transform serves as axis, centre and attack position in one. The damage is used as
// it is, since `AttackUseSkill` has already applied the percentage.
void SkillSystem::AttackUseProjectile(const engine::Transform& trans, const SkillTemplate& skill, float damage,
                                      const EntityList& unitSearches, const EntityList& buildingSearchs) {
    HitArea(GetDamageType(skill), skill, damage, trans, trans.Position(), trans.Position(), unitSearches,
            buildingSearchs);
}

void SkillSystem::HitArea(DamageType shape, const SkillTemplate& skill, float damage, const engine::Transform& axis,
                          Vec3 centre, Vec3 attackPos, const EntityList& units, const EntityList& buildings) {
    switch (shape) {
        case DamageType::Circle: return CircleAttack(skill, damage, centre, attackPos, units, buildings);
        case DamageType::Sector: return SectorAttack(skill, damage, axis, centre, attackPos, units, buildings);
        default: return RectAttack(skill, damage, axis, centre, attackPos, units, buildings);
    }
}

void SkillSystem::CircleAttack(const SkillTemplate& skill, float damage, Vec3 centre, Vec3 attackPos,
                               const EntityList& units, const EntityList& buildings) {
    const float radius = FromTenths(skill.atkRange);
    DrawCircle(centre, radius);
    if (const auto [any, targets] = CircleSelect(centre, radius, units, buildings); any) {
        DealtDamage(damage, targets, skill, attackPos);
    }
}

void SkillSystem::SectorAttack(const SkillTemplate& skill, float damage, const engine::Transform& axis, Vec3 centre,
                               Vec3 attackPos, const EntityList& units, const EntityList& buildings) {
    const float radius = FromTenths(skill.atkRange);
    const auto degree = static_cast<float>(skill.angle);
    DebugDrawSector(axis, centre, radius, degree);
    if (const auto [any, targets] = SectorSelect(axis, centre, radius, degree, units, buildings); any) {
        DealtDamage(damage, targets, skill, attackPos);
    }
}

void SkillSystem::RectAttack(const SkillTemplate& skill, float damage, const engine::Transform& axis, Vec3 centre,
                             Vec3 attackPos, const EntityList& units, const EntityList& buildings) {
    const float width = FromTenths(skill.rectWidth);
    // A rectangle has no length of its own in the table; the attack range serves as one.
    const float length = FromTenths(skill.atkRange);
    DrawRect(axis, centre, width, length);
    if (const auto [any, targets] = RectSelect(axis, centre, width, length, units, buildings); any) {
        DealtDamage(damage, targets, skill, attackPos);
    }
}

void SkillSystem::GenerateFireEffect(const ThinkingEntity& entity, const SkillTemplate& skill) {
    if (skill.sparkAnim.empty() || !entity.weaponTrans) return;
    // A weapon without this child simply shows no fire effect, and the attack goes on.
    if (const SceneObject* tip = entity.weaponTrans->Find("Decision_point")) {
        LoadEffectObj(skill.sparkAnim, tip->GetTransform().Position(), true);
    }
}

void SkillSystem::GenerateProjectile(const ThinkingEntity& entity, const Skill& skill, float damage) {
    // The flight needs an end point, so without a target nothing is thrown and no damage follows.
    if (!entity.Target()) return LogError("GenerateProjectile   Target is null ", &entity.Owner());
    const Vec3 start = entity.weaponTrans ? entity.weaponTrans->GetTransform().Position() : entity.Position();
    engine::Transform* thrown = LoadEffectObj(skill->throwAnim, start, false);
    if (!thrown) return LogError("加载Effect 失败  name：" + skill->throwAnim);

    const Vec3 end = entity.Target()->Position();
    thrown->SetRotation(RightAlong(end - entity.Position()));
    // An object from the pool may still carry the component from an earlier throw, so it is reused
    // rather than added twice.
    auto& projectile = thrown->Owner().GetOrAddComponent<ProjectileThrow>();
    // `Init` reads the start of the flight from the transform, which `LoadEffectObj` has placed by
    // now. The event goes last, so that whoever receives it finds the projectile complete.
    projectile.Init(skill, damage, entity.faction);
    projectile.targetPos = end;
    SendEvent(engine::Ref(projectile));
}

void SkillSystem::GenerateDamageEffect(const Skill& skill, float damage, Vec3 startPos, Vec3 direction,
                                       Faction faction) {
    engine::Transform* placed = LoadEffectObj(skill->throwEffect, startPos, false);
    // Without the effect object there is nothing to time the hits, so the skill deals no damage.
    if (!placed) return;
    placed->SetRotation(engine::LookRotation(direction));
    auto& effect = placed->Owner().GetOrAddComponent<ProjectileEffect>();
    effect.Init(skill, damage, faction);
    SendEvent(engine::Ref(effect));
}

// The bare name is the pool's key, and the folder is added only for loading. Without `autoRelease`
// the object stays out until somebody releases it under the same name, as the projectiles do in
// `Recycle`.
engine::Transform* SkillSystem::LoadEffectObj(std::string_view objName, Vec3 position, bool autoRelease) {
    auto& pool = *ObjectPoolManager::Instance();
    SceneObject* object = pool.Get(objName);
    if (!object) {
        object = GameUtil::LoadTemplate(fmt::format("{}{}", GG::AssetPath::EffectPath, objName), nullptr);
        if (!object) return nullptr;
        pool.InitPool(*object, objName, SpareEffects);
    }
    object->GetTransform().SetPosition(position);
    if (autoRelease) pool.ReleaseDelay(objName, *object, EffectSeconds);
    return &object->GetTransform();
}

// The width decides before the angle: a skill with a width of 20 and an angle of 90 is a
// rectangle. Without a width, 360 gives a circle and 90 a sector.
DamageType SkillSystem::GetDamageType(const SkillTemplate& skill) const {
    if (skill.rectWidth != 0) return DamageType::Rect;
    if (skill.angle == 360) return DamageType::Circle;
    if (skill.angle > 0) return DamageType::Sector;
    LogError(fmt::format("Skill Angle is {}", skill.angle));
    return DamageType::Rect;
}

SkillSystem::BuffDose SkillSystem::GetBuffType(const SkillTemplate& skill) {
    // The empty dose has the type `None`, by which `DealtDamage` knows that there is nothing to
    // add.
    if (skill.slowDown <= 0) return {};
    const float seconds =
        skill.slowDownTime == 0 ? engine::Random().Range(1.0f, 3.0f) : static_cast<float>(skill.slowDownTime);
    return {BuffType::Slow, seconds, static_cast<float>(skill.slowDown)};
}

void SkillSystem::DealtDamage(float damage, const EntityList& targets, const SkillTemplate& skill, Vec3 attackPos) {
    // Worked out once per hit, so all the targets share the same duration even when it is random.
    const BuffDose buff = GetBuffType(skill);
    for (const auto& target : targets) {
        target->SufferDamage(damage);
        GenerateHurtEffect(*target, skill);
        // The damage and the hurt effect come before this check, so a killing blow still shows,
        // but the dead are neither stunned, pushed nor slowed.
        if (target->state == States::Dead) continue;

        // Fainting rules out the knock-back: a skill with both only stuns. The slow is separate
        // and can come on top of either.
        if (skill.faint > 0) {
            target->EnterFaintState(skill.faint);
        } else if (skill.hitBack > 0) {
            DealtBack(*target, skill, attackPos);
        }
        if (buff.type != BuffType::None) target->AddEtBuff(buff.type, buff.seconds, buff.value);
    }
}

void SkillSystem::GenerateHurtEffect(const ThinkingEntity& target, const SkillTemplate& skill) {
    if (!skill.hitEffect.empty()) LoadEffectObj(skill.hitEffect, target.Position() + HurtEffectOffset, true);
}

void SkillSystem::DealtBack(ThinkingEntity& target, const SkillTemplate& skill, Vec3 attackPos) {
    // The cast gives null for anything but a unit, which then stays where it is.
    if (auto* unit = dynamic_cast<UnitEntity*>(&target)) unit->EnterRepelState(FromTenths(skill.hitBack), attackPos);
}

}  // namespace torvane
