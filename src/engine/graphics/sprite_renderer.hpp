#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"

namespace engine {

/// Shows a sprite in the world, in its object's xy plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    /// The size goes back to the sprite's own.
    void SetSprite(std::shared_ptr<Sprite> value);
    /// In its object's units.
    Vec2 Size() const;
    /// A size of nothing stands for the sprite's own.
    void SetSize(Vec2 value) { size = value; }

    Bounds GetBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

    Color color;

private:
    std::string_view DefaultShader() const override { return "Sprite"; }
    Rect LocalRect() const;

    std::shared_ptr<Sprite> sprite;
    Vec2 size{0};
    Mesh quad;
};

}  // namespace engine
