/*
 * Sets up a fighter from its attributes, role and skill rows, and handles its health, hurt, faint
 * and death. `Init` prepares the components before the clips, weapon and health bar that depend on
 * them, and puts the object away if a row is missing. The state machine of the derived class then
 * drives it, through `SearchTarget`, `DealBlow` and the static target tests. Damage passes through
 * a bindable health value, so the bar follows it, and ends in `Die`, which destroys the object
 * after a delay.
 */
#include "battle/entities/thinking_entity.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "battle/entities/battle_animation.hpp"
#include "battle/field/battle_controller.hpp"
#include "battle/skills/skill_system.hpp"
#include "engine/core/clock.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/spatial/debug_lines.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "ui/core/object_pool_manager.hpp"
#include "ui/overlays/follow_commands.hpp"

namespace torvane {
namespace {

using namespace BattleAnimation;
using engine::SceneObject;

constexpr std::string_view EFFECT_STUN = "Battle_Debuff_Stun";
/// For the qualities from 2 up.
constexpr std::array<std::string_view, 3> SAppearEffect = {"shine_blue", "shine_purple", "shine_orange"};
constexpr std::string_view HandNodeL =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/"
    "Bip001 L Hand/Point_LHand";
constexpr std::string_view HandNodeR =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/"
    "Bip001 R Hand/Point_RHand";

constexpr float DefaultDeadTime = 3;
constexpr float HurtTintSeconds = 0.05f;
constexpr float HurtShakeSeconds = 0.15f;
constexpr engine::Shake HurtShake{.strength = 0.15f, .vibrato = 1, .randomness = 0, .fadeOut = false};

/// Which of a role's columns fills which slot of the controller.
constexpr std::pair<std::string_view, std::string RoleTemplate::*> ClipColumns[] = {
    {GG::AnimationName::Move, &RoleTemplate::move},
    {"idle_animal", &RoleTemplate::idle},
    {"defaultIdle", &RoleTemplate::idle},
    {GG::AnimationName::Die, &RoleTemplate::die},
    {GG::AnimationName::Hit, &RoleTemplate::hit},
    {GG::AnimationName::Faint, &RoleTemplate::faint},
    {GG::AnimationName::Appear, &RoleTemplate::appear},
    {GG::AnimationName::Atk, &RoleTemplate::atk},
    {GG::AnimationName::AtkPro, &RoleTemplate::atkPro},
    {GG::AnimationName::AtkWarCry, &RoleTemplate::atkWarCry},
    {GG::AnimationName::AtkDeathWhisper, &RoleTemplate::atkDeathWhispe},
};

// Leaves out height and the square root, so callers compare with squared ranges: an offset of 3,
// 7, 4 gives 25.
float SquaredGroundDistance(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 offset = (to - from) * engine::Vec3(1, 0, 1);
    return glm::dot(offset, offset);
}

}  // namespace

void ThinkingEntity::Describe(engine::Fields<ThinkingEntity>& fields) {
    fields.Inherit<Entity>().Handler("DealDamage", &ThinkingEntity::DealDamage);
}

void ThinkingEntity::Init(const Attributes& data, Faction newFaction) {
    if (!data) {
        Owner().SetActive(false);
        OnDie.Send(*this);
        return;
    }
    characterAttribute = data;
    faction = newFaction;
    InitComp();

    const auto role = FindRow<RoleTemplate>(data->anim);
    if (!role) return GiveUp(fmt::format("RoleTemplate null CharacterID is {}", data->ID));
    skillData = FindRow<SkillTemplate>(data->Skill);
    if (!skillData) return GiveUp(fmt::format("SkillTemplate null CharacterID is {}", data->ID));
    ReplaceAnimationClip(*role);
    LoadWeapon();

    // The listener belongs to the old property, so it goes before that is replaced; `GetHealthBar`
    // registers a new one.
    hpListener.UnRegister();
    _hp = Velmora::BindableProperty<float>(static_cast<float>(data->HP));
    id = data->ID;
    damage = static_cast<float>(data->ATK);
    AlarmRange = data->AlarmRange * Tenth;
    attackDistance = static_cast<float>(skillData->atkDistance) * Tenth;
    // Lets the first blow come without a wait: with a Frequency of 2 this is -2, so an interval of
    // 2 is already over at time 0.
    lastBlowTime = -data->Frequency;
    radiusCollision = GetTransform().LocalScale().x * 0.5f;
    moveSpeed = data->MoveSpeed;
    GetHealthBar();
    EntityBuff.emplace(*this);
}

// The search for components and the making of the anchor happen once, while the animator is
// enabled again by each set-up.
void ThinkingEntity::InitComp() {
    if (!componentInitiated) {
        animator = Owner().Require<engine::Animator>();
        Render = Owner().GetComponentInChildren<engine::SkinnedMeshRenderer>();
        if (Render) {
            MpBlock = &Render->overrides;
            followUINode = SceneObject::Create("Follow", &Owner());
            // Puts the anchor one mesh height above the entity's position: with bounds 1.8 high,
            // 1.8 above it.
            followUINode->GetTransform().SetPosition(Position() + engine::UpAxis * Render->GetBounds().Size().y);
        } else {
            LogError("The skinned mesh renderer is missing", &Owner());
            // The health bar and the faint effect use this node without a null test, so the entity
            // itself stands in.
            followUINode = Owner();
        }
        // Also when the rest of the set-up fails, so that another try makes no second anchor.
        componentInitiated = true;
    }
    animator->SetEnabled(true);
}

void ThinkingEntity::GiveUp(std::string_view reason) {
    LogError(reason, &Owner());
    Owner().SetActive(false);
}

void ThinkingEntity::ReplaceAnimationClip(const RoleTemplate& roleTemplate) {
    clipOverrides.clear();
    for (const auto& [ownSlot, ownClip] : animator->Controller()->clips) {
        const auto column =
            std::ranges::find(ClipColumns, std::string_view(ownSlot), [](const auto& entry) { return entry.first; });
        // Empty slots and those without a column are passed over. They keep what the controller
        // has, as do slots named "Unknown" or whose clip fails to load.
        if (!ownClip || column == std::end(ClipColumns)) continue;
        const std::string_view slot = column->first;
        const std::string& name = roleTemplate.*(column->second);
        if (name == "Unknown") continue;
        const std::string path = fmt::format("{}{}.anim", GG::AssetPath::AnimationClipPath, name);
        if (auto clip = ORVIK::Addressable::AddressableHelper::LoadAssetAtPath<engine::AnimationClip>(path, "")) {
            clipOverrides[slot] = std::move(clip);
        } else {
            LogError("The animation clip is missing: " + path, &Owner());
        }
    }
    // Must run before the clips are applied but after all are gathered, since it reads their
    // lengths.
    OnBeforeApplyAnimation(clipOverrides);
    for (const auto& [slot, clip] : clipOverrides) animator->OverrideClip(slot, clip);
}

std::optional<float> ThinkingEntity::LengthOf(const Clips& clips, std::string_view slot) {
    const auto found = clips.find(slot);
    return found == clips.end() ? std::nullopt : std::optional(found->second->length);
}

void ThinkingEntity::OnBeforeApplyAnimation(const Clips& clips) {
    // Looks at replaced clips only: if the role brings no death clip of its own, the default of 3
    // seconds holds, whatever the controller's clip lasts.
    deadTime = LengthOf(clips, GG::AnimationName::Die).value_or(DefaultDeadTime);
}

void ThinkingEntity::LoadWeapon() {
    const CharacterFullAttribute& role = *characterAttribute;
    // Comes before the check of the hand, so a role without a weapon may have any index there.
    if (role.weapon.empty()) return;
    if (role.weaponHandIndex != 1 && role.weaponHandIndex != 2) {
        throw std::out_of_range(fmt::format("weaponHandIndex of role {} is {}", role.ID, role.weaponHandIndex));
    }
    const std::string_view path = role.weaponHandIndex == 1 ? HandNodeL : HandNodeR;
    SceneObject* hand = Owner().Find(path);
    if (!hand) LogError(fmt::format("weaponPath null  :{}", path), &Owner());
    weaponTrans = GameUtil::LoadTemplate(std::string(GG::AssetPath::WeaponPath) + role.weapon, hand ? hand : &Owner());
}

void ThinkingEntity::GetHealthBar() {
    followBar = SendCommand(CreateHealthBarCommand(*followUINode, characterAttribute->quality, faction));
    hpListener = _hp.RegisterWithInitValue([this](float value) {
        hpDisplay = value;
        // The bar takes a share, not points: 150 of 600 gives 0.25. The cast keeps the division
        // from dropping the fraction.
        if (followBar) followBar->UpdateHealthBar(value / static_cast<float>(characterAttribute->HP));
    });
}

void ThinkingEntity::SearchTarget() {
    // A search without a result leaves the present target as it is. `Die` clears the function,
    // which ends the searching.
    if (ThinkingEntity* found = SearchTargetFunc ? SearchTargetFunc() : nullptr) TrySetTarget(*found);
}

void ThinkingEntity::DealBlow() {
    // Taken as the animation is triggered, so the time of the swing counts towards the interval
    // before the next blow.
    lastBlowTime = engine::Time::Now();
    TriggerAnimator(BattleController::AttackID);
}

void ThinkingEntity::SufferDamage(float damageP) {
    // Keeps a hit on a body that is still waiting to be destroyed from running `Die` again.
    if (state == States::Dead) return;
    if (followBar) followBar->ShowDamageText(engine::ToInt(damageP));
    _hp.Value(Hp() - damageP);
    // Exactly 0 is death too: 30 damage on 30 health ends here, without flinch, tint or shake.
    if (Hp() <= 0) return Die();

    // A hit neither restarts a flinch nor disturbs an attack under way; the tint and shake below
    // still show it.
    if (!CheckAniState(*this, BattleController::GetHitStateName, FlinchLayer) &&
        !CheckAniState(*this, BattleController::AttackStateName, BodyLayer)) {
        TriggerAnimator(BattleController::GetHitID);
    }
    OnHurtEffect();
    // At most one shake runs at a time, so a second hit within 0.15 seconds adds none.
    if (!shake.IsPlaying()) shake = engine::TweenShakeScale(Owner(), HurtShakeSeconds, HurtShake);
}

void ThinkingEntity::OnHurtEffect() {
    if (!MpBlock) return;
    MpBlock->SetColor(BattleController::BaseColor, engine::Colors::Red);
    CallAfter(HurtTintSeconds, [this] { ResetRenderColor(); });
}

void ThinkingEntity::ResetRenderColor() {
    // Has no null test of its own: `OnHurtEffect` schedules it after making sure that there is a
    // block.
    MpBlock->SetColor(BattleController::BaseColor, engine::Colors::White);
}

void ThinkingEntity::EnterFaintState(float timeFaint) {
    // A second faint does not prolong the first, and a role without `getControl` cannot be made to
    // faint.
    if (state == States::Faint || !characterAttribute->getControl) return;
    faintTime = timeFaint;
    EntityChangeState(States::Faint);
    const engine::Vec3 overhead = followUINode->GetTransform().Position();
    if (engine::Transform* stars = SendCommand(GenerateEffectCommand(EFFECT_STUN, overhead, false))) {
        ObjectPoolManager::Instance()->ReleaseDelay(EFFECT_STUN, stars->Owner(), faintTime);
    }
}

void ThinkingEntity::Die() {
    // Set at once, so that target tests and further damage see the death in this same tick. The
    // machine must change as well, because a building's `Tick` copies its state from there.
    state = States::Dead;
    EntityChangeState(States::Dead);
    TriggerAnimator(BattleController::DeadID);
    // Also brings a slowed animator back to full speed. `deadTime` is the clip's length at that
    // speed: at half speed, a clip of 2 seconds would be cut off in the middle.
    EntityBuff->ClearBuff();
    OnDie.Send(*this);
    SearchTargetFunc = nullptr;
    engine::Destroy(Owner(), deadTime);
}

void ThinkingEntity::SetMoveSpeed(float value) {
    moveSpeed = value;
    ApplySpeed();
}

void ThinkingEntity::GenerateAppearEffect() {
    // One test covers both ends: quality 1 gives -1, which becomes a huge unsigned number, and
    // quality 5 gives 3. Neither has an effect, while 2 gets the first.
    const auto index = static_cast<std::size_t>(characterAttribute->quality - 2);
    if (index < SAppearEffect.size()) SendCommand(GenerateEffectCommand(SAppearEffect[index], Position(), true));
}

ThinkingEntity::RangeTest ThinkingEntity::IsTargetInRange(const ThinkingEntity& entity) {
    // The target must not be null; `LostTarget` makes sure of that before it asks.
    return IsTargetInRange(entity, entity.target->GetTransform());
}

ThinkingEntity::RangeTest ThinkingEntity::IsTargetInRange(const ThinkingEntity& entity,
                                                          const engine::Transform& other) {
    const float squared = SquaredGroundDistance(entity.Position(), other.Position());
    // The edge counts as inside: a range of 5 still holds a target at a squared distance of 25.
    return {squared <= entity.AlarmRange * entity.AlarmRange, squared};
}

bool ThinkingEntity::IsTargetInAtkRange(const ThinkingEntity& entity) {
    return IsTargetInAtkRange(entity, *entity.target);
}

bool ThinkingEntity::IsTargetInAtkRange(const ThinkingEntity& entity, const ThinkingEntity& other) {
    // Squares are subtracted, not lengths; the skill table is tuned to that.
    const float radii = entity.radiusCollision + other.radiusCollision;
    // With a reach of 2 and radii of 0.5 each, the squared distance may be up to 4 + 1 = 5, so the
    // centres may be about 2.24 apart, not 3.
    return SquaredGroundDistance(entity.Position(), other.Position()) - radii * radii <=
           entity.attackDistance * entity.attackDistance;
}

bool ThinkingEntity::LostTarget(const ThinkingEntity& entity) {
    // Distance does not make a building lost, so a unit can keep walking towards one far outside
    // its alarm range.
    return !HasTarget(entity) ||
           (!IsTargetInRange(entity).inRange && entity.target->entityType != EntityType::Building);
}

bool ThinkingEntity::TargetIsCastle(const ThinkingEntity& entity) {
    return entity.target && entity.target->entityType == EntityType::Castle;
}

bool ThinkingEntity::HasTarget(const ThinkingEntity& entity) {
    // A dead fighter stays in the scene for its `deadTime`, so a target that is not null may still
    // be dead.
    return entity.target && entity.target->state != States::Dead;
}

bool ThinkingEntity::CheckAniState(const ThinkingEntity& entity, std::string_view name, int layer) {
    return entity.animator->IsInState(name, layer);
}

void ThinkingEntity::DrawSelected() const {
    // There is no skill row before a set-up or after one that failed early. The circle leaves out
    // the radii that `IsTargetInAtkRange` allows for.
    if (skillData) engine::DrawDebugCircle(Position(), attackDistance, engine::Colors::Green);
}

}  // namespace torvane
