#include "engine/canvas/rect_clip.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/draw_order.hpp"

namespace engine {
namespace {
const RegisterComponents<RectClip> registration;
}

Rect RectClip::ScreenArea(const Mat4& worldToScreen) const {
    const Rect own = TransformRect(worldToScreen * GetTransform().LocalToWorld(), GetRect().LocalRect());
    return outer ? Intersection(own, outer->ScreenArea(worldToScreen)) : own;
}

void RectClip::PassDown(UiEntry& entry) {
    outer = std::exchange(entry.clip, this);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::min(a.Max(), b.Max()) - min;
    return size.x > 0 && size.y > 0 ? Rect{min.x, min.y, size.x, size.y} : Rect{};
}

}  // namespace engine
