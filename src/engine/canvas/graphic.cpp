/*
 * Caches the quads of a graphic and settles whether it takes pointers. Build refills the list only
 * when the revision or the atlas generation differs from that of the last build.
 */
#include "engine/canvas/graphic.hpp"

#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/pointer_event.hpp"

namespace engine {
namespace {

const RegisterComponents<HitArea> registration;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    // Corners 0 and 2 must stay opposite each other, as the radial fill of an image interpolates
    // between them.
    return {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)};
}

}  // namespace

UiQuad UiQuad::Of(const Rect& area, const Rect& uv, const Texture* texture, Color color) {
    return {CornersOf(area), CornersOf(uv), texture, color};
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color).Add("grey", &Graphic::grey).Add("blocksHits", &Graphic::blocksHits);
}

bool Graphic::BlocksHits() const {
    // Unless set, the answer is looked up on each call, so a handler added later counts at once.
    return blocksHits ? *blocksHits : std::ranges::any_of(Owner().Components(), AsHandler<PointerHandler>);
}

std::span<const UiQuad> Graphic::Quads(int atlasGeneration) {
    if (builtRevision != revision || builtGeneration != atlasGeneration) {
        builtRevision = revision;
        builtGeneration = atlasGeneration;
        built.clear();
        Build(built);
    }
    return built;
}

void Graphic::PassDown(UiEntry& entry) {
    entry.graphic = this;
}

void HitArea::Ensure(SceneObject& object) {
    if (!object.GetComponent<Graphic>()) object.AddComponent<HitArea>();
}

}  // namespace engine
