#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/graphics/sprite.hpp"

namespace engine {

/// The way in which an image grows with its fill amount. The radial ones start at the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A sprite, or without one a plain colour. A sprite with a border is sliced; as a bar it keeps both of its ends.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const std::shared_ptr<Sprite>& value);
    ImageFill Fill() const { return fill; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { SetForDrawing(fillAmount, value > 0 ? Clamp01(value) : 0); }
    /// Gives the rectangle the size at which the sprite was drawn.
    void SetNativeSize();

    LayoutSizes Measure(Axis axis) override;

protected:
    void Build(std::vector<UiQuad>& quads) override;

private:
    void BuildSliced(std::vector<UiQuad>& quads, const Rect& area) const;
    void BuildRadial(std::vector<UiQuad>& quads, const UiQuad& whole) const;
    Rect FilledPart(Rect whole) const;

    std::shared_ptr<Sprite> sprite;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    float borderScale = 1;
};

/// A sprite's size in the canvas's units, of which a hundred make one of the world's.
inline Vec2 NativeSizeOf(const Sprite& sprite) {
    return sprite.rect.Size() * 100.0f / sprite.pixelsPerUnit;
}

}  // namespace engine
