#include "ui/overlays/follow_ui_healthbar.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "game/common/gg.hpp"
#include "ui/core/object_pool_manager.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::Text;
using engine::UiRect;

constexpr float NumberSeconds = 1;
/// The share of its time after which a number fades.
constexpr float FadeFrom = 0.8f;
/// Both in whole bars.
constexpr float DrainPerSecond = 0.7f;
constexpr float DrainOvershoot = 0.04f;

const engine::RegisterComponents<FollowUIHealthbar> registration;

UiRect& RectOf(const Text& text) {
    return text.Owner().Require<UiRect>();
}

}  // namespace

void FollowUIHealthbar::Describe(engine::Fields<FollowUIHealthbar>& fields) {
    using Self = FollowUIHealthbar;
    fields.Inherit<FollowUIBase>().Add("healthBar", &Self::healthBar).Add("reduceFill", &Self::reduceFill);
    fields.Add("textDamage", &Self::textDamage).Add("holder", &Self::holder).Add("qualityHolder", &Self::qualityHolder);
}

void FollowUIHealthbar::Init(engine::SceneObject& follow, int quality, Faction faction) {
    // The pool outlives the battle, and with it the camera.
    Camera = CustomCameraController::Instance()->mainCam;
    healthBar->SetValue(1);
    reduceFill->SetFillAmount(1);
    textDamage->SetEnabled(false);
    holder->SetSpriteName(faction == Faction::Player ? "zd_bg06" : "zd_bg07");
    qualityHolder->SetSpriteName(fmt::format("zd_bg{:02}", quality + (faction == Faction::Opponent ? 11 : 7)));
    qualityHolder->Owner().Require<engine::Image>().SetNativeSize();
    if (_allTextDamage.empty()) {
        s_TextSpawnPos = RectOf(*textDamage).AnchoredPosition();
        _allTextDamage.push_back(textDamage);
        GenerateText(2);
    }
    Follow(follow);
}

void FollowUIHealthbar::GenerateText(int count) {
    for (int i = 0; i < count; ++i) {
        PutAway(engine::SceneObject::Instantiate(textDamage->Owner(), textDamage->Owner().Parent()).Require<Text>());
    }
}

void FollowUIHealthbar::UpdateHealthBar(float progress) {
    if (progress <= 0) return Recycle();
    healthBar->SetValue(progress);
}

void FollowUIHealthbar::ShowDamageText(int damage) {
    const auto idle = std::ranges::find_if(_allTextDamage, [](const auto& text) { return !text->Enabled(); });
    engine::Ref<Text> taken;
    if (idle != _allTextDamage.end()) {
        taken = *idle;
        _allTextDamage.erase(idle);
    } else {
        taken = engine::SceneObject::Instantiate(textDamage->Owner(), textDamage->Owner().Parent()).Require<Text>();
    }
    Text& number = *taken;

    number.SetEnabled(true);
    number.SetText(std::to_string(damage));
    number.SetColor(s_TextDamageColor);
    RectOf(number).SetAnchoredPosition(s_TextSpawnPos);
    const engine::Vec2 rise{engine::Random().Range(-30, 30), engine::Random().Range(60, 90)};
    _damageAnimation.push_back({number, s_TextSpawnPos + rise, NumberSeconds});
}

void FollowUIHealthbar::UpdateRefresh() {
    const float drained = reduceFill->FillAmount() - DrainPerSecond * engine::Time::DeltaTime();
    reduceFill->SetFillAmount(std::max(drained, healthBar->GetValue() - DrainOvershoot));
    for (auto index = _damageAnimation.size(); index-- > 0;) {
        if (Advance(_damageAnimation[index])) continue;
        PutAway(*_damageAnimation[index].textMesh);
        _damageAnimation.erase(_damageAnimation.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool FollowUIHealthbar::Advance(DamageAnimation& animation) {
    animation.timeElapse += engine::Time::DeltaTime();
    const float elapsed = animation.timeElapse / animation.duringTime;
    UiRect& rect = RectOf(*animation.textMesh);
    rect.SetAnchoredPosition(engine::Lerp(rect.AnchoredPosition(), animation.toPos, elapsed));
    animation.textMesh->SetColor(
        s_TextDamageColor.WithAlpha(1 - engine::Clamp01((elapsed - FadeFrom) / (1 - FadeFrom))));
    return elapsed < 1;
}

void FollowUIHealthbar::PutAway(Text& number) {
    number.SetEnabled(false);
    // Back at the start: the pool tops itself up with copies of a bar, and a copy's first set-up takes the place of
    // its first number as the place where every bar's numbers start.
    RectOf(number).SetAnchoredPosition(s_TextSpawnPos);
    _allTextDamage.emplace_back(number);
}

void FollowUIHealthbar::Recycle() {
    // A bar emptied twice would go back to the pool twice, and be handed to two fighters.
    if (!IsInit()) return;
    FollowUIBase::Recycle();
    // The pool tops itself up with copies of the bars in it, so they go back as they were authored.
    ForgetScale();
    for (const DamageAnimation& animation : _damageAnimation | std::views::reverse) PutAway(*animation.textMesh);
    _damageAnimation.clear();
    ObjectPoolManager::Instance()->Release(GG::PoolName::HealthBar, Owner());
}

}  // namespace torvane
