#pragma once

#include "engine/canvas/ui_rect.hpp"

/// Each sets one coordinate of a rectangle and hands the rectangle back.
namespace Velmora::UIRectExtension {

inline engine::UiRect& AnchorPosX(engine::UiRect& rect, float anchorPosX) {
    rect.SetAnchoredPosition({anchorPosX, rect.AnchoredPosition().y});
    return rect;
}

inline engine::UiRect& AnchorPosY(engine::UiRect& rect, float anchorPosY) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, anchorPosY});
    return rect;
}

inline engine::UiRect& SetSizeHeight(engine::UiRect& rect, float sizeHeight) {
    rect.SetSizeDelta({rect.SizeDelta().x, sizeHeight});
    return rect;
}

}  // namespace Velmora::UIRectExtension
