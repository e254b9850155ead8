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

    /// Without attributes, or when the tables lack its model or its skill, it deactivates its object and gives false.
    virtual bool Init(const Attributes& data, Faction newFaction);
    virtual void Tick() { EntityBuff.ApplyBuff(); }
    virtual void EntityChangeState(States newState) = 0;

    engine::Ref<ThinkingEntity> Target() const { return target; }
    void SetTarget(ThinkingEntity* newTarget) { target = newTarget; }
    virtual void TrySetTarget(ThinkingEntity& newTarget) = 0;
    void SearchTarget();

    virtual void StartAttack() {}
    void DealBlow();
    /// Declared as a handler, for the clips' events.
    void DealDamage() { OnDealDamage.Send(*this); }

    void SufferDamage(float damageP);
    void EnterFaintState(float timeFaint);
    void AddEtBuff(BuffType buffType, float seconds, float value) { EntityBuff.AddBuff(buffType, seconds, value); }
    virtual void Die();

    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float value);
    virtual void SpeedZero() {}
    virtual void ApplySpeed() {}

    void GenerateAppearEffect();
    void TriggerAnimator(std::string_view trigger) { animator->SetTrigger(trigger); }
    bool CheckAniState(std::string_view name, int layer) const { return animator->IsInState(name, layer); }
    engine::Animator& GetAnimator() const { return *animator; }

    float Hp() const { return _hp.Value(); }
    float AttackFrequency() const { return characterAttribute->Frequency; }
    bool HasDeathWhisper() const { return characterAttribute->deathWhisper != 0; }

    /// Whether the other one is within the alarm range, and the squared distance that says so.
    struct RangeTest {
        bool inRange;
        float squaredDistance;
    };

    /// These measure along the ground.
    float SquaredDistanceTo(const Entity& other) const;
    RangeTest IsTargetInRange(const Entity& other) const;
    RangeTest IsTargetInRange() const { return IsTargetInRange(*target); }
    bool IsTargetInAtkRange(const ThinkingEntity& other) const;
    bool IsTargetInAtkRange() const { return IsTargetInAtkRange(*target); }
    bool HasTarget() const { return target && target->state != States::Dead; }
    /// A unit is lost beyond the alarm range too; a building never is.
    bool LostTarget() const;
    bool TargetIsCastle() const { return target && target->entityType == EntityType::Castle; }

    /// Its reach, as debug lines.
    void DrawSelected() const;
    /// A hook for trying out a fighter by hand; the battle gives it nothing to do.
    virtual void DebugTest() {}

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
    /// The role's own clips, by the controller's slot.
    using Clips = std::map<std::string_view, std::shared_ptr<engine::AnimationClip>>;

    static std::optional<float> LengthOf(const Clips& clips, std::string_view slot);
    virtual void OnBeforeApplyAnimation(const Clips& clips);

    EntityBuffController EntityBuff{*this};
    /// From its death until its object goes.
    float deadTime = 0;

private:
    void InitComp();
    bool GiveUp(std::string_view reason);
    void ReplaceAnimationClip(const RoleTemplate& roleTemplate);
    void LoadWeapon();
    void GetHealthBar();
    void OnHurtEffect();
    void ResetRenderColor();

    engine::Ref<engine::Animator> animator;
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
