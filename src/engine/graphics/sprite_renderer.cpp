/*
 * Draws a sprite as one quad that is rebuilt at each submission. The size, rectangle and bounds
 * are worked out from the sprite when asked for, so a change to it needs no notice here.
 */
#include "engine/graphics/sprite_renderer.hpp"

namespace engine {
namespace {
const RegisterComponents<SpriteRenderer> registration;
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>().Add("sprite", &SpriteRenderer::sprite).Add("size", &SpriteRenderer::size);
    fields.Add("color", &SpriteRenderer::color);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = std::move(value);
    size = Vec2(0);
}

Vec2 SpriteRenderer::Size() const {
    // A sprite of 200 by 100 pixels at 100 pixels per unit measures 2 by 1.
    return size == Vec2(0) && sprite ? sprite->rect.Size() / sprite->pixelsPerUnit : size;
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    const Vec2 shown = Size();
    // Puts the pivot at the object's origin: a width of 2 with a pivot of 0.5 runs from -1 to 1.
    return {-shown.x * sprite->pivot.x, -shown.y * sprite->pivot.y, shown.x, shown.y};
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect rect = LocalRect();
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (!sprite) return;
    const Rect rect = LocalRect();
    const Rect uv = sprite->UvRect();
    const auto corner = [&](Vec2 share) {
        return Vertex{{rect.Min() + rect.Size() * share, 0}, uv.Min() + uv.Size() * share, Color32::From(color)};
    };
    quad.Edit().Clear();
    quad.Edit().AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    // Mesh and texture go out as bare pointers; this renderer and its sprite still own them.
    SubmitWithMaterials({.mesh = &quad, .matrix = GetTransform().LocalToWorld(), .texture = sprite->texture.get()},
                        camera, items);
}

}  // namespace engine
