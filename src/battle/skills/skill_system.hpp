#pragma once

#include "battle/skills/hit_areas.hpp"
#include "framework/core/command.hpp"
#include "framework/core/members.hpp"

namespace torvane {

/// A skill's shape is one of `Circle`, `Sector` and `Rect`.
enum class DamageType {
    Bullet = 4,
    None = 8,
    Buff = 32,
    Projectile = 128,
    FxOffset = 256,
    Circle = 512,
    Sector = 1024,
    Line = 2048,
    Rect = 4096,
};

/// Turns the use of a skill into damage: at once, by a projectile, or by an effect that hits later. It also makes all
/// the short-lived effect objects of a battle. It keeps no state.
class SkillSystem final : public Velmora::AbstractSystem {
public:
    using Skill = RowPtr<SkillTemplate>;

    /// An effect that a skill leaves on its target for a while.
    struct BuffDose {
        BuffType type = BuffType::None;
        float seconds = 0;
        float value = 0;
    };

    void AttackUseSkill(ThinkingEntity& entity, const Skill& skill, const Army& enemies);
    /// The hit of a projectile that has landed, or of an effect.
    void AttackUseProjectile(const engine::Transform& trans, const SkillTemplate& skill, float damage,
                             const Army& enemies);
    void GenerateDamageEffect(const Skill& skill, float damage, engine::Vec3 startPos, engine::Vec3 direction,
                              Faction faction);

    /// From the pool of that name, which the first call fills. With `autoRelease` it goes back after a second. Null
    /// when there is no such effect.
    engine::SceneObject* LoadEffectObj(std::string_view objName, engine::Vec3 position, bool autoRelease);

    /// Logs a skill that has no shape, and then treats it as a rectangle.
    DamageType GetDamageType(const SkillTemplate& skill) const;
    /// A slow without a duration gets a random one.
    static BuffDose GetBuffType(const SkillTemplate& skill);

    /// These hit those of `enemies` who stand in the skill's area at `centre`; the damage comes from `attackPos`.
    void CircleAttack(const SkillTemplate& skill, float damage, engine::Vec3 centre, engine::Vec3 attackPos,
                      const Army& enemies);
    void SectorAttack(const SkillTemplate& skill, float damage, const engine::Transform& axis, engine::Vec3 centre,
                      engine::Vec3 attackPos, const Army& enemies);
    void RectAttack(const SkillTemplate& skill, float damage, const engine::Transform& axis, engine::Vec3 centre,
                    engine::Vec3 attackPos, const Army& enemies);

    /// Outlines of the areas for a debugging build. The battle draws none, so these do nothing.
    void DrawCircle(engine::Vec3 /*centre*/, float /*radius*/) const {}
    void DebugDrawSector(const engine::Transform& /*axis*/, engine::Vec3 /*centre*/, float /*radius*/,
                         float /*degree*/) const {}
    void DrawRect(const engine::Transform& /*axis*/, engine::Vec3 /*centre*/, float /*width*/, float /*length*/) const {
    }

private:
    void OnInit() override {}

    void GenerateFireEffect(const ThinkingEntity& entity, const SkillTemplate& skill);
    void GenerateProjectile(const ThinkingEntity& entity, const Skill& skill, float damage);
    /// One use of the skill's shape, once the centre and the axis are known.
    void HitArea(DamageType shape, const SkillTemplate& skill, float damage, const engine::Transform& axis,
                 engine::Vec3 centre, engine::Vec3 attackPos, const Army& enemies);
    void DealtDamage(float damage, const EntityList& targets, const SkillTemplate& skill, engine::Vec3 attackPos);
    void GenerateHurtEffect(const ThinkingEntity& target, const SkillTemplate& skill);
    /// Only a unit is knocked back.
    static void DealtBack(ThinkingEntity& target, const SkillTemplate& skill, engine::Vec3 attackPos);
};

class GenerateEffectCommand final : public Velmora::AbstractCommand<engine::SceneObject*> {
public:
    GenerateEffectCommand(std::string_view effectName, engine::Vec3 genPos, bool autoRelease)
        : _effectName(effectName), _genPos(genPos), _autoRelease(autoRelease) {}

private:
    engine::SceneObject* OnExecute() override {
        return GetSystem<SkillSystem>()->LoadEffectObj(_effectName, _genPos, _autoRelease);
    }

    std::string _effectName;
    engine::Vec3 _genPos;
    bool _autoRelease;
};

}  // namespace torvane
