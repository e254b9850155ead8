/*
 * Stores the surface's size and safe area, and sends `changed` only after a different value is in
 * place, so listeners already read the new state.
 */
#include "engine/platform/screen.hpp"

#include "engine/core/global.hpp"

namespace engine {

void ScreenState::SetSize(Vec2i value) {
    // Clamped before the comparison, so 0x0 after 1x1 sends nothing.
    value = glm::max(value, 1);
    if (std::exchange(size, value) != value) changed.SendGuarded();
}

Rect ScreenState::SafeArea() const {
    return safeArea.value_or(Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
}

void ScreenState::SetSafeArea(std::optional<Rect> area) {
    if (std::exchange(safeArea, area) != area) changed.SendGuarded();
}

ScreenState& Screen() {
    return Global<ScreenState>();
}

}  // namespace engine
