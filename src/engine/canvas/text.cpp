/*
 * Turns a string into quads. The paragraph takes the text once after each change and then breaks
 * it into lines measured in ems, so trying another font size or width only breaks it again. Build
 * settles on a font size, then lays the lines down as coats from back to front: shadow, outline
 * and face. Fitting and drawing both break at BreakWidth, so the lines that were tested are the
 * lines that are drawn.
 */
#include "engine/canvas/text.hpp"

#include "engine/canvas/glyph_atlas.hpp"
#include "engine/core/global.hpp"

namespace engine {
namespace {

const RegisterComponents<Text> registration;

// Lengths in ems.
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// From the baseline to the middle of a capital, which is what looks centred.
constexpr float MiddleHeight = 0.35f;
constexpr float Spread = float{FontLibrary::FieldSpread} / FontLibrary::FieldPixelsPerEm;
/// What a glyph's quad keeps round the ink, for the soft edge.
constexpr float EdgeRoom = 0.06f;
/// Keeps a text whose rectangle was fitted to it from wrapping through rounding.
constexpr float Slack = 0.01f;

Rect Inset(const Rect& rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width - 2 * by.x, rect.height - 2 * by.y};
}

Rect Placed(const Rect& inEms, Vec2 pen, float fontSize) {
    return {pen.x + inEms.x * fontSize, pen.y + inEms.y * fontSize, inEms.width * fontSize, inEms.height * fontSize};
}

void AddSprite(std::vector<UiQuad>& quads, const Sprite& sprite, Vec2 pen, float fontSize, Color color) {
    constexpr float Height = Paragraph::SpriteHeight;
    const Rect area{0, MiddleHeight - Height / 2, Height * sprite.rect.width / sprite.rect.height, Height};
    quads.push_back(UiQuad::Of(Placed(area, pen, fontSize), sprite.UvRect(), sprite.texture.get(), color));
}

// The atlas's area reaches Spread beyond the ink on each side. A swell needs more of that rim, so
// less is cut off. The same share is cut from the texture coordinates, which keeps them matched to
// the quad.
void AddGlyph(std::vector<UiQuad>& quads, GlyphId id, Vec2 pen, float fontSize, Color color, float swell) {
    auto& atlas = Global<GlyphAtlas>();
    const auto [area, uv] = atlas.Find(id);
    if (area.width == 0) return;
    // The part of the field that can't show is cut off, since every pixel of a quad costs.
    const Vec2 unused(std::max(Spread - EdgeRoom - swell / fontSize, 0.0f));
    UiQuad& quad =
        quads.emplace_back(UiQuad::Of(Placed(Inset(area, unused), pen, fontSize),
                                      Inset(uv, unused * uv.Size() / area.Size()), &atlas.GetTexture(), color));
    quad.fieldSpan = 2 * Spread * fontSize;
    quad.swell = swell;
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>()
        .Add("text", &Text::text)
        .Add("size", &Text::size)
        .Add("minSize", &Text::minSize)
        .Add("align", &Text::alignment)
        .Add("wrap", &Text::wrap)
        .Add("balance", &Text::balance)
        .Add("lineHeight", &Text::lineHeight)
        .Add("outline", &Text::outline)
        .Add("outlineColor", &Text::outlineColor)
        .Add("shadow", &Text::shadow)
        .Add("shadowColor", &Text::shadowColor);
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    shaped = false;
    Redraw();
    RequestLayout();
}

float Text::FittedSize() {
    // At size 36 without a minSize this gives 24: the loop tries 36, 34.56 and so on, and ends at
    // 24 even if the text doesn't fit. The lower bound of 1 keeps a minSize of 0 from dragging the
    // loop on towards nothing.
    const float least = std::clamp(minSize.value_or(size * 2 / 3), std::min(size, 1.0f), size);
    float fitted = size;
    while (fitted > least && !FitsAt(fitted)) fitted = std::max(fitted * 0.96f, least);
    return fitted;
}

LayoutSizes Text::Measure(Axis axis) {
    // The height follows from the rectangle's present width, so the width has to be set before the
    // height is measured. Shrinking isn't taken into account.
    return {0, ExtentAt(size, axis == AxisX ? Unlimited : WrapWidth())[axis]};
}

float Text::WrapWidth() const {
    return wrap ? GetRect().Width() : Unlimited;
}

float Text::BreakWidth(float fontSize) {
    const float width = WrapWidth();
    const std::size_t count = balance && wrap ? LinesAt(fontSize, width).size() : 1;
    if (count < 2) return width;
    // The narrowest width that breaks into as many lines, within a hundredth of an em.
    float narrower = 0;
    float wide = width;
    // The wide end keeps the line count and is what is returned, while the narrower end rises to
    // widths that failed. At size 36 a width of 360 takes ten halvings.
    while (wide - narrower > fontSize / 100) {
        const float middle = (narrower + wide) / 2;
        const auto lines = LinesAt(fontSize, middle);
        const bool holds = lines.size() == count && std::ranges::none_of(lines, &Paragraph::Line::splitsWord);
        (holds ? wide : narrower) = middle;
    }
    return wide;
}

std::span<const Paragraph::Line> Text::LinesAt(float fontSize, float width) {
    // The text is set again only after it changed. The width goes in as ems: 360 at size 36 is
    // 10.01 with the slack.
    if (!std::exchange(shaped, true)) paragraph.Set(text);
    return paragraph.Break(width / fontSize + Slack);
}

Vec2 Text::ExtentAt(float fontSize, float width) {
    Vec2 extent(0);
    for (const auto& line : LinesAt(fontSize, width)) extent = {std::max(extent.x, line.width), extent.y + lineHeight};
    return extent * fontSize;
}

bool Text::FitsAt(float fontSize) {
    const auto lines = LinesAt(fontSize, BreakWidth(fontSize));
    const Vec2 room = GetRect().Size() / fontSize + Slack;
    // The space above the first line and below the last may hang over.
    const float height = (static_cast<float>(lines.size()) - 1) * lineHeight + 1;
    // At a line height of 1.2, three lines count as 3.4 ems here, not 3.6.
    return height <= room.y &&
           std::ranges::none_of(lines, [&](const auto& line) { return line.splitsWord || line.width > room.x; });
}

void Text::Build(std::vector<UiQuad>& quads) {
    const float fontSize = FittedSize();
    if (fontSize <= 0) return;
    // Outline and shadow shrink with the glyphs: a shadow of 3 becomes 2 when size 36 is drawn at
    // 24.
    const float shrink = fontSize / size;
    // The field ends at Spread, so a wider swell would have no room left for its soft edge.
    const float swell = std::min(outline * shrink, (Spread - EdgeRoom) * fontSize);
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * GetColor().a); };
    if (shadow != Vec2(0))
        AddCoat(quads, fontSize, {faded(shadowColor.value_or(outlineColor)), shadow * shrink, swell});
    if (swell > 0) AddCoat(quads, fontSize, {.color = faded(outlineColor), .swell = swell});
    AddCoat(quads, fontSize, {.color = GetColor(), .isFace = true});
}

void Text::AddCoat(std::vector<UiQuad>& quads, float fontSize, const Coat& coat) {
    const Rect area = GetRect().LocalRect();
    const Vec2 share = LeadingShare(alignment);
    const auto lines = LinesAt(fontSize, BreakWidth(fontSize));
    const float step = lineHeight * fontSize;
    // The alignment shares out the room left over: two lines with a step of 36 in a height of 100
    // leave 28, of which 14 go above them when centred. Lines that are too tall hang over in the
    // same proportion.
    const float top = area.Max().y - (area.height - step * static_cast<float>(lines.size())) * share.y;
    Vec2 pen(0, top - step / 2 - MiddleHeight * fontSize);
    for (const auto& line : lines) {
        pen.x = area.x + (area.width - line.width * fontSize) * share.x;
        for (const auto& [glyph, sprite, tagged] : line.pieces) {
            const Vec2 at = pen + coat.offset + glyph.offset * fontSize;
            if (!sprite) {
                const Color color = coat.isFace && tagged ? tagged->WithAlpha(tagged->a * coat.color.a) : coat.color;
                AddGlyph(quads, glyph.id, at, fontSize, color, coat.swell);
            } else if (coat.isFace) {
                AddSprite(quads, *sprite, at, fontSize, Colors::White.WithAlpha(coat.color.a));
            }
            // A sprite that this coat leaves out still moves the pen, or the glyphs after it would
            // slip from under those of the face.
            pen.x += glyph.advance * fontSize;
        }
        pen.y -= step;
    }
}

}  // namespace engine
