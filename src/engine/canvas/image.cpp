/*
 * Turns a sprite or a plain colour into quads: one for a simple image, up to nine for a sprite
 * with a border, up to eight for a radial fill. Build picks the route, and a radial fill goes
 * before the border. Straight fills pass through FilledPart; without slicing, the texture
 * coordinates are trimmed by the same share, so the picture is cut off and not squeezed.
 */
#include "engine/canvas/image.hpp"

namespace engine {
namespace {

const RegisterComponents<Image> registration;

// Scales by the tighter ratio and centres the result: a shape of 100 by 50 in an area of 200 by
// 200 becomes 200 by 100, 50 above the bottom.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
}

/// The four lines that cut a rectangle into nine, each as (x, y).
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 low, Vec2 high) {
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

Rect Cell(const std::array<Vec2, 4>& cuts, std::size_t column, std::size_t row) {
    return {cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("fill", &Image::fill)
        .Add("fillAmount", &Image::fillAmount)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("borderScale", &Image::borderScale);
}

void Image::SetSprite(const std::shared_ptr<Sprite>& value) {
    // Measure depends on the sprite, so a changed one may also move its neighbours.
    if (SetForDrawing(sprite, value)) RequestLayout();
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(NativeSizeOf(*sprite));
}

LayoutSizes Image::Measure(Axis axis) {
    return {0, sprite && sprite->border == Vec4(0) ? NativeSizeOf(*sprite)[axis] : 0};
}

void Image::Build(std::vector<UiQuad>& quads) {
    Rect area = GetRect().LocalRect();
    if (area.width <= 0 || area.height <= 0 || (fill != ImageFill::None && fillAmount <= 0)) return;
    if (sprite && preserveAspect) area = FitInside(area, sprite->rect.Size());
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    const Rect uv = sprite ? sprite->UvRect() : Rect{};
    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        BuildRadial(quads, UiQuad::Of(area, uv, texture, GetColor()));
    } else if (sprite && sprite->border != Vec4(0)) {
        BuildSliced(quads, FilledPart(area));
    } else {
        quads.push_back(UiQuad::Of(FilledPart(area), FilledPart(uv), texture, GetColor()));
    }
}

void Image::BuildSliced(std::vector<UiQuad>& quads, const Rect& area) const {
    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    // Borders that don't fit shrink along both axes of the whole rectangle, so that round corners stay round.
    const Vec2 border = glm::max(low + high, 1e-3f);
    const Vec2 fitting = GetRect().Size() / border;
    // With borders of 20 on all sides, a rectangle of 30 by 100 allows 30 / 40 = 0.75 across, so
    // at a normal scale of 1 the corners shrink to 15 both ways.
    const float unit = std::min({borderScale * 100 / sprite->pixelsPerUnit, fitting.x, fitting.y});
    // A bar filled to less than the length of its two ends squeezes them along that axis alone,
    // which keeps the cuts in order.
    const Vec2 scale = glm::min(area.Size() / border, unit);

    const Rect uv = sprite->UvRect();
    const Vec2 texel = uv.Size() / sprite->rect.Size();
    const auto places = Cuts(area, low * scale, high * scale);
    const auto uvs = Cuts(uv, low * texel, high * texel);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = Cell(places, column, row);
            if (cell.width <= 0 || cell.height <= 0) continue;
            quads.push_back(UiQuad::Of(cell, Cell(uvs, column, row), sprite->texture.get(), GetColor()));
        }
    }
}

/// A fan of up to eight triangles, each written as a quad with two corners at the centre.
void Image::BuildRadial(std::vector<UiQuad>& quads, const UiQuad& whole) const {
    const auto onEdge = [&](float eighths) {
        const float angle = glm::radians(eighths * (fill == ImageFill::Clockwise ? 45.0f : -45.0f));
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the direction out to the edge of the unit
        // square: one eighth clockwise, (0.71, 0.71) leads to (1, 1), the top right corner.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float end = Clamp01(fillAmount) * 8;
    // Ending a triangle at each eighth puts a vertex on every corner that the fill passes. An
    // amount of 0.3 makes 2.4 eighths: two whole triangles and one that stops early.
    for (int eighth = 0; static_cast<float>(eighth) < end; ++eighth) {
        const auto from = static_cast<float>(eighth);
        const std::array shares{Vec2(0.5f), onEdge(from), onEdge(std::min(from + 1, end)), Vec2(0.5f)};
        UiQuad& quad = quads.emplace_back(whole);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            quad.corners[i] = glm::mix(whole.corners[0], whole.corners[2], shares[i]);
            quad.uvs[i] = glm::mix(whole.uvs[0], whole.uvs[2], shares[i]);
        }
    }
}

Rect Image::FilledPart(Rect whole) const {
    // The origin moves first because it needs the full width: at 0.25, a width of 200 from 0
    // becomes the stretch from 150 to 200.
    if (fill == ImageFill::Left) whole.x += whole.width * (1 - fillAmount);
    if (fill == ImageFill::Down) whole.y += whole.height * (1 - fillAmount);
    if (fill == ImageFill::Left || fill == ImageFill::Right) whole.width *= fillAmount;
    if (fill == ImageFill::Down || fill == ImageFill::Up) whole.height *= fillAmount;
    return whole;
}

}  // namespace engine
