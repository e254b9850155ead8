/*
 * Pairs getters and setters of UI rects and canvas groups into tweens towards a target value, and
 * combines such tweens into a gain text that rises and fades.
 */
#pragma once

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/destruction.hpp"
#include "framework/core/ui_rect_extension.hpp"

namespace torvane {

inline engine::Tween TweenAnchorPosY(engine::UiRect& rect, float y, float seconds) {
    // Narrows the position to its y, the single float that this tween runs on.
    const auto get = [](const engine::UiRect& self) { return self.AnchoredPosition().y; };
    return engine::TweenProperty(rect, get, Velmora::UIRectExtension::AnchorPosY, y, seconds);
}

inline engine::Tween TweenSizeDelta(engine::UiRect& rect, engine::Vec2 size, float seconds) {
    return engine::TweenProperty(rect, &engine::UiRect::SizeDelta, &engine::UiRect::SetSizeDelta, size, seconds);
}

inline engine::Tween TweenAlpha(engine::CanvasGroup& group, float alpha, float seconds) {
    return engine::TweenProperty(group, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, alpha, seconds);
}

/// Shows a copied gain text, which rises to that local height, fades in its second second and is then destroyed.
inline void FloatAway(engine::SceneObject& text, float toY) {
    text.SetActive(true);
    engine::TweenLocalMoveY(text, toY, 2);
    // The delay of 1 and the fade of 1 add up to the 2 seconds of the rise, so destroying the text
    // when the fade completes doesn't cut the rise short. Change these durations together.
    TweenAlpha(text.GetOrAddComponent<engine::CanvasGroup>(), 0, 1).SetDelay(1).OnComplete([&text] {
        engine::Destroy(text);
    });
}

}  // namespace torvane
