#pragma once

#include <array>
#include <utility>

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

    /// Whether anyone stands in the area, and who: the units, and then the buildings.
    using Selection = std::pair<bool, EntityList>;

    /// An effect that a skill leaves on its target for a while.
    struct BuffDose {
        BuffType type = BuffType::None;
        float seconds = 0;
        float value = 0;
    };

    /// A rectangle on the ground, from its corners in order. Heights don't count, and the edges are inside.
    class Rectangle {
    public:
        explicit Rectangle(const std::array<engine::Vec3, 4>& corners);

        /// The corners of one that begins at `start` and runs along the axis's forward direction.
        static std::array<engine::Vec3, 4> CornersAhead(const engine::Transform& axis, engine::Vec3 start, float width,
                                                        float length);

        bool IsPointInside(engine::Vec3 point) const;
        /// Goes by the centre alone.
        bool IsCircleInside(engine::Vec3 centre, float /*radius*/) const { return IsPointInside(centre); }

    private:
        /// Level with the ground.
        std::array<engine::Vec3, 4> _rectPoints;
        float lengthSquared;
        float widthSquared;
    };

    /// The lists are those of the enemy side.
    void AttackUseSkill(ThinkingEntity& entity, const Skill& skill, const EntityList& unitSearchs,
                        const EntityList& buildingSearchs);
    /// The hit of a projectile that has landed, or of an effect.
    void AttackUseProjectile(const engine::Transform& trans, const SkillTemplate& skill, float damage,
                             const EntityList& unitSearches, const EntityList& buildingSearchs);
    void GenerateDamageEffect(const Skill& skill, float damage, engine::Vec3 startPos, engine::Vec3 direction,
                              Faction faction);

    /// From the pool of that name, which the first call fills. With `autoRelease` it goes back after a second. Null
    /// when there is no such effect.
    engine::Transform* LoadEffectObj(std::string_view objName, engine::Vec3 position, bool autoRelease);

    /// Logs a skill that has no shape, and then treats it as a rectangle.
    DamageType GetDamageType(const SkillTemplate& skill) const;
    /// A slow without a duration gets a random one.
    static BuffDose GetBuffType(const SkillTemplate& skill);

    /// These hit the enemies who stand in the skill's area at `centre`; the damage comes from `attackPos`.
    void CircleAttack(const SkillTemplate& skill, float damage, engine::Vec3 centre, engine::Vec3 attackPos,
                      const EntityList& units, const EntityList& buildings);
    void SectorAttack(const SkillTemplate& skill, float damage, const engine::Transform& axis, engine::Vec3 centre,
                      engine::Vec3 attackPos, const EntityList& units, const EntityList& buildings);
    void RectAttack(const SkillTemplate& skill, float damage, const engine::Transform& axis, engine::Vec3 centre,
                    engine::Vec3 attackPos, const EntityList& units, const EntityList& buildings);

    /// A unit's collision radius is added to the squared radius, unsquared; the skill table is tuned to that.
    static Selection CircleSelect(engine::Vec3 centre, float radius, const EntityList& units,
                                  const EntityList& buildings);
    static Selection SectorSelect(const engine::Transform& axis, engine::Vec3 centre, float radius, float degree,
                                  const EntityList& units, const EntityList& buildings);
    /// The rectangle starts a little behind the centre, so that it takes in whoever stands right there.
    static Selection RectSelect(const engine::Transform& axis, engine::Vec3 centre, float width, float length,
                                const EntityList& units, const EntityList& buildings);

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
                 engine::Vec3 centre, engine::Vec3 attackPos, const EntityList& units, const EntityList& buildings);
    void DealtDamage(float damage, const EntityList& targets, const SkillTemplate& skill, engine::Vec3 attackPos);
    void GenerateHurtEffect(const ThinkingEntity& target, const SkillTemplate& skill);
    /// Only a unit is knocked back.
    static void DealtBack(ThinkingEntity& target, const SkillTemplate& skill, engine::Vec3 attackPos);
};

class GenerateEffectCommand final : public Velmora::AbstractCommand<engine::Transform*> {
public:
    GenerateEffectCommand(std::string_view effectName, engine::Vec3 genPos, bool autoRelease)
        : _effectName(effectName), _genPos(genPos), _autoRelease(autoRelease) {}

private:
    engine::Transform* OnExecute() override {
        return GetSystem<SkillSystem>()->LoadEffectObj(_effectName, _genPos, _autoRelease);
    }

    std::string _effectName;
    engine::Vec3 _genPos;
    bool _autoRelease;
};

}  // namespace torvane
