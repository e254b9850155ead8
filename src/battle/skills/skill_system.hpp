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
    void AttackUseProjectile(const engine::Transform& place, const SkillTemplate& skill, float damage,
                             const Army& enemies);
    void GenerateDamageEffect(const Skill& skill, float damage, engine::Vec3 startPos, engine::Vec3 direction,
                              Faction faction);

    /// From the pool of that name, which the first call fills. With `autoRelease` it goes back after a second. Null
    /// when there is no such effect.
    engine::SceneObject* LoadEffectObj(std::string_view objName, engine::Vec3 position, bool autoRelease);

    DamageType GetDamageType(const SkillTemplate& skill) const;
    /// A slow without a duration gets a random one.
    static BuffDose GetBuffType(const SkillTemplate& skill);

private:
    void OnInit() override {}

    void GenerateFireEffect(const ThinkingEntity& entity, const SkillTemplate& skill);
    void GenerateProjectile(const ThinkingEntity& entity, const Skill& skill, float damage);
    EntityList Select(const SkillTemplate& skill, const engine::Transform& axis, engine::Vec3 centre,
                      const Army& enemies) const;
    void DealtDamage(float damage, const EntityList& targets, const SkillTemplate& skill, engine::Vec3 attackPos);
};

class GenerateEffectCommand final : public Velmora::AbstractCommand<engine::SceneObject*> {
public:
    GenerateEffectCommand(std::string_view effectName, engine::Vec3 genPos, bool autoRelease)
        : effectName(effectName), genPos(genPos), autoRelease(autoRelease) {}

private:
    engine::SceneObject* OnExecute() override {
        return GetSystem<SkillSystem>()->LoadEffectObj(effectName, genPos, autoRelease);
    }

    std::string effectName;
    engine::Vec3 genPos;
    bool autoRelease;
};

}  // namespace torvane
