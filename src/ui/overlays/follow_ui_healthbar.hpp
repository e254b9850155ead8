#pragma once

#include <vector>

#include "battle/entities/entity_kinds.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/global.hpp"
#include "framework/core/extensions.hpp"
#include "render/spritesheet/dynamic_texture_holder.hpp"
#include "ui/overlays/follow_ui_base.hpp"

namespace torvane {

struct ShowDamageTextEvent {
    float damage = 0;
};

/// The bar over a fighter, with the numbers that rise from it. It comes from a pool, and goes back when the health
/// reaches 0 or the fighter's object is destroyed.
class FollowUIHealthbar final : public FollowUIBase {
public:
    static void Describe(engine::Fields<FollowUIHealthbar>& fields);

    void Init(engine::SceneObject& follow, int quality, Faction faction);
    /// From 0 to 1.
    void UpdateHealthBar(float progress);
    void ShowDamageText(int damage);
    /// Adds idle numbers.
    void GenerateText(int count);
    void Recycle() override;

private:
    /// A damage number rising over the bar.
    struct DamageAnimation {
        engine::Ref<engine::Text> textMesh;
        engine::Vec2 toPos;
        float duringTime;
        float timeElapse = 0;
    };

    void UpdateRefresh() override;
    /// False when it is over.
    static bool Advance(DamageAnimation& animation);
    void PutAway(engine::Text& number);

    engine::Ref<engine::Slider> healthBar;
    /// Shows behind the bar what has just been lost.
    engine::Ref<engine::Image> reduceFill;
    engine::Ref<engine::Text> textDamage;
    engine::Ref<OVLibraryDynamicTexture::DynamicTextureHolder> holder;
    engine::Ref<OVLibraryDynamicTexture::DynamicTextureHolder> qualityHolder;

    /// Where every bar's numbers start: the template number's place, as authored.
    static inline engine::Vec2 s_TextSpawnPos{0};
    [[maybe_unused]] static inline const bool spawnPosResets = engine::ResetsWithGlobals(s_TextSpawnPos);
    static inline const engine::Color s_TextDamageColor = Velmora::ColorExtension::HtmlStringToColor("#FF00F5");
    /// Idle, and in flight.
    std::vector<engine::Ref<engine::Text>> _allTextDamage;
    std::vector<DamageAnimation> _damageAnimation;
};

}  // namespace torvane
