#pragma once

#include <optional>

#include "battle/entities/entity.hpp"
#include "battle/entities/entity_buff_controller.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/motion/animator.hpp"
#include "engine/motion/tween.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "gamedata/tables/battle_tables.hpp"

namespace torvane {

class FollowUIHealthbar;

/// The tables give distances in tenths of a unit, and strengths in percent.
inline constexpr float Tenth = 0.1f;
inline constexpr float Percent = 0.01f;

/// A fighter: a component on a role's model, which the battlefield sets up and ticks.
///
/// It never deals damage itself. It starts a clip, the clip's event calls `DealDamage`, and the battlefield answers
/// `OnDealDamage` with the skill that fits the entity's state.
class ThinkingEntity : public Entity {
public:
    using Attributes = std::shared_ptr<const CharacterFullAttribute>;

    static void Describe(engine::Fields<ThinkingEntity>& fields);

    /// Without attributes, or when the tables lack its model or its skill, it deactivates its object and stops there.
    virtual void Init(const Attributes& data, Faction newFaction);
    virtual void InitComp();
    virtual void GetHealthBar();
    virtual void ReplaceAnimationClip(const RoleTemplate& roleTemplate);
    virtual void EntityChangeState(States /*newState*/) {}
    virtual void EnterFaintState(float timeFaint);
    virtual void AddEtBuff(BuffType buffType, float dutingT, float otherV) {
        EntityBuff->AddBuff(buffType, dutingT, otherV);
    }
    virtual void Tick() { EntityBuff->ApplyBuff(); }

    engine::Ref<ThinkingEntity> Target() const { return target; }
    /// Whether a target that was found takes the place of the present one. Each kind has its own rule.
    virtual void TrySetTarget(ThinkingEntity& /*newTarget*/) {}
    virtual void SetTarget(ThinkingEntity* newTarget) { target = newTarget; }

    virtual void StartAttack() {}
    virtual void DealBlow();
    /// Declared as a handler, for the clips' events.
    virtual void DealDamage() { OnDealDamage.Send(*this); }
    virtual void SufferDamage(float damageP);
    virtual void OnHurtEffect();
    virtual void ResetRenderColor();
    virtual void SpeedZero() {}
    virtual void ApplySpeed() {}
    virtual bool HasDeathWhisper() const { return characterAttribute->deathWhisper != 0; }
    virtual void SearchTarget();
    virtual void Die();
    /// Its reach, as debug lines.
    virtual void DrawSelected() const;
    /// A hook for trying out a fighter by hand; the battle gives it nothing to do.
    virtual void DebugTest() {}

    void LoadWeapon();
    void GenerateAppearEffect();
    void TriggerAnimator(std::string_view trigger) { animator->SetTrigger(trigger); }
    float AttackFrequency() const { return characterAttribute->Frequency; }

    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float value);
    engine::Animator& GetAnimator() const { return *animator; }
    float Hp() const { return _hp.Value(); }

    /// Whether the other one is within the alarm range, and the squared distance that says so.
    struct RangeTest {
        bool inRange;
        float squaredDistance;
    };

    /// These measure along the ground, from the entity to its target or to the other one given.
    static RangeTest IsTargetInRange(const ThinkingEntity& entity);
    static RangeTest IsTargetInRange(const ThinkingEntity& entity, const engine::Transform& other);
    static bool IsTargetInAtkRange(const ThinkingEntity& entity);
    static bool IsTargetInAtkRange(const ThinkingEntity& entity, const ThinkingEntity& other);
    /// A unit is lost beyond the alarm range too; a building never is.
    static bool LostTarget(const ThinkingEntity& entity);
    static bool TargetIsCastle(const ThinkingEntity& entity);
    static bool HasTarget(const ThinkingEntity& entity);
    static bool CheckAniState(const ThinkingEntity& entity, std::string_view name, int layer);

    /// As of the last tick, except that death shows at once.
    States state = States::None;
    int id = 0;
    float hpDisplay = 0;
    float damage = 0;
    float radiusCollision = 0;
    float attackDistance = 0;
    float AlarmRange = 0;
    double lastBlowTime = 0;
    float faintTime = 0;
    /// A model that takes the field again keeps what its first set-up made.
    bool componentInitiated = false;
    Attributes characterAttribute;
    /// Its ordinary attack.
    RowPtr<SkillTemplate> skillData;
    engine::Ref<engine::SceneObject> weaponTrans;

    engine::Listeners<engine::Ref<ThinkingEntity>> OnDealDamage;
    engine::Listeners<engine::Ref<ThinkingEntity>> OnDie;
    std::function<ThinkingEntity*()> SearchTargetFunc;

protected:
    /// The role's own clips, by the controller's slot that each replaces.
    using Clips = std::map<std::string_view, std::shared_ptr<engine::AnimationClip>>;

    static std::optional<float> LengthOf(const Clips& clips, std::string_view slot);
    virtual void OnBeforeApplyAnimation(const Clips& clips);

    /// Made anew by each set-up.
    std::optional<EntityBuffController> EntityBuff;
    /// From its death until its object goes.
    float deadTime = 0;

private:
    void GiveUp(std::string_view reason);

    engine::Ref<engine::Animator> animator;
    /// What the role's clips put in the slots of the animator's controller. The animator keeps its overrides itself.
    Clips clipOverrides;
    engine::Ref<engine::SkinnedMeshRenderer> Render;
    /// The overrides of `Render`, which carry the hurt tint.
    engine::PropertyBlock* MpBlock = nullptr;
    /// Above the model: where the health bar and the stun effect are.
    engine::Ref<engine::SceneObject> followUINode;
    engine::Ref<FollowUIHealthbar> followBar;
    engine::Ref<ThinkingEntity> target;
    Velmora::BindableProperty<float> _hp;
    Velmora::IUnRegister hpListener;
    engine::Tween shake;
    float moveSpeed = 0;
};

}  // namespace torvane
