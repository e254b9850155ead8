#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/graphics/texture.hpp"

namespace engine {

/// A whole texture, such as what a camera has drawn. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(const std::shared_ptr<Texture>& value) { SetForDrawing(texture, value); }

private:
    void Build(std::vector<UiQuad>& quads) override;

    std::shared_ptr<Texture> texture;
};

}  // namespace engine
