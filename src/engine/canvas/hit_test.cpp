/*
 * Walks the draw order backwards, so that what lies in front is tested first, and checks the point
 * against each graphic's own rectangle.
 */
#include "engine/canvas/hit_test.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/rect_clip.hpp"

namespace engine {
namespace {

bool IsHit(const UiEntry& entry, Vec2 point) {
    if (!entry.graphic->BlocksHits() || (entry.group && !entry.group->CombinedBlocksHits())) return false;
    const Mat4 worldToScreen = entry.root->WorldToScreen();
    // The clip is compared on the screen, before the point is taken into the graphic's space.
    if (entry.clip && !entry.clip->ScreenArea(worldToScreen).Contains(point)) return false;
    const Mat4 toScreen = worldToScreen * entry.graphic->GetTransform().LocalToWorld();
    const glm::mat2 axes(toScreen);
    // A transform flattened to zero has no inverse and can't be hit. For one shifted to (100, 50)
    // at scale 2, the point (120, 60) becomes (10, 5).
    return glm::determinant(axes) != 0 &&
           entry.graphic->GetRect().LocalRect().Contains(glm::inverse(axes) * (point - Vec2(toScreen[3])));
}

}  // namespace

std::vector<SceneObject*> UiHitsAt(Vec2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (const UiEntry& entry : std::views::reverse(UiOrder().Entries())) {
        if (IsHit(entry, screenPoint)) hits.push_back(&entry.graphic->Owner());
    }
    return hits;
}

SceneObject* TopUiHitAt(Vec2 screenPoint) {
    for (const UiEntry& entry : std::views::reverse(UiOrder().Entries())) {
        if (IsHit(entry, screenPoint)) return &entry.graphic->Owner();
    }
    return nullptr;
}

}  // namespace engine
