/*
 * Enters itself as the nearest group and keeps the one it displaces as its outer group, the chain
 * that the combined values follow upwards.
 */
#include "engine/canvas/canvas_group.hpp"

#include "engine/canvas/draw_order.hpp"

namespace engine {
namespace {
const RegisterComponents<CanvasGroup> registration;
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha).Add("blocksHits", &CanvasGroup::blocksHits);
}

void CanvasGroup::PassDown(UiEntry& entry) {
    outer = std::exchange(entry.group, this);
}

}  // namespace engine
