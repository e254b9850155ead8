#pragma once

#include <array>
#include <span>

#include "engine/canvas/ui_component.hpp"

namespace engine {

class Texture;

/// A piece of a graphic, in its rectangle's space. The corners go round from the bottom left, clockwise.
struct UiQuad {
    static UiQuad Of(const Rect& area, const Rect& uv, const Texture* texture, Color color);

    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;
    /// Null for plain colour.
    const Texture* texture = nullptr;
    Color color;
    /// For a glyph: the units that its distance field spans from 0 to 1. Zero for a picture.
    float fieldSpan = 0;
    /// For a glyph: how many units it is grown by.
    float swell = 0;
};

/// Something that fills its rectangle with quads and can be hit there. An object has at most one.
///
/// Unless `blocksHits` says otherwise, it takes pointers only when a component on its own object handles them, so a
/// label or an icon never covers a button.
class Graphic : public UiComponent {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { SetForDrawing(color, value); }
    bool IsGrey() const { return grey; }
    void SetGrey(bool value) { grey = value; }
    bool BlocksHits() const;
    void SetBlocksHits(bool value) { blocksHits = value; }

    /// Built again first if something has changed, or the glyph atlas has started afresh.
    std::span<const UiQuad> Quads(int atlasGeneration);
    /// Differs from its last reading whenever the quads may.
    std::uint32_t Revision() const { return revision; }

protected:
    void Redraw() { ++revision; }
    virtual void Build(std::vector<UiQuad>& quads) = 0;
    void OnResized() override { Redraw(); }

    /// Sets a field that the quads depend on, and says whether it changed.
    template <class T>
    bool SetForDrawing(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Redraw();
        return true;
    }

private:
    void PassDown(UiEntry& entry) override;

    Color color;
    bool grey = false;
    std::optional<bool> blocksHits;
    std::vector<UiQuad> built;
    std::uint32_t revision = 1;
    std::uint32_t builtRevision = 0;
    int builtGeneration = 0;
};

/// Takes pointers and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetBlocksHits(true); }

    /// Adds one unless the object has a graphic.
    static void Ensure(SceneObject& object);

protected:
    void Build(std::vector<UiQuad>&) override {}
};

}  // namespace engine
