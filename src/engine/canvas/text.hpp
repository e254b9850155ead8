#pragma once

#include <string>

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/canvas/paragraph.hpp"

namespace engine {

/// UTF-8 text with colour tags and inline sprites. It wraps at its rectangle's width and, when it still doesn't fit,
/// shrinks as far as `minSize`. Measuring needs no graphics device.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Text>& fields);

    /// With its tags.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// The font size at which it is drawn.
    float FittedSize();
    /// What its lines take at that size.
    Vec2 FittedExtent() {
        const float fontSize = FittedSize();
        return ExtentAt(fontSize, BreakWidth(fontSize));
    }
    /// Whether its lines keep inside its rectangle, without a word broken, at that size. One that doesn't hangs over.
    bool Fits() { return FitsAt(FittedSize()); }
    LayoutSizes Measure(Axis axis) override;

protected:
    void Build(std::vector<UiQuad>& quads) override;

private:
    /// One of the copies of the glyphs that lie on top of each other.
    struct Coat {
        Color color;
        Vec2 offset{0};
        float swell = 0;
        bool isFace = false;
    };

    float WrapWidth() const;
    /// The wrap width, or with `balance` the narrowest one that needs no more lines.
    float BreakWidth(float fontSize);
    std::span<const Paragraph::Line> LinesAt(float fontSize, float width);
    Vec2 ExtentAt(float fontSize, float width);
    bool FitsAt(float fontSize);
    void AddCoat(std::vector<UiQuad>& quads, float fontSize, const Coat& coat);

    std::string text;
    float size = 36;
    /// Two thirds of the size unless it is given.
    std::optional<float> minSize;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Lines of even length, so that the last doesn't hold a word or a character alone.
    bool balance = false;
    float lineHeight = 1.2f;
    float outline = 0;
    Color outlineColor = Colors::Black;
    Vec2 shadow{0};
    /// That of the outline unless it is given.
    std::optional<Color> shadowColor;

    Paragraph paragraph;
    bool shaped = false;
};

}  // namespace engine
