/*
 * Finds or adds the object's rectangle at first need and keeps it, and asks for a new layout and
 * draw order when a component is enabled or disabled.
 */
#include "engine/canvas/ui_component.hpp"

#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/layout.hpp"

namespace engine {

UiRect& UiComponent::GetRect() const {
    if (!rect) rect = Owner().GetOrAddComponent<UiRect>();
    return *rect;
}

void UiComponent::OnEnabled() {
    GetRect();
    RequestLayout();
    UiOrder().Invalidate();
}

void UiComponent::OnDisabled() {
    RequestLayout();
    UiOrder().Invalidate();
}

void UiComponent::RequestLayout() const {
    MarkLayoutDirty(Owner());
}

}  // namespace engine
