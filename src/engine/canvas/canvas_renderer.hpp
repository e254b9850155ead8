#pragma once

#include "engine/canvas/quad_batcher.hpp"
#include "engine/graphics/drawable.hpp"

namespace engine {

class Canvas;

/// Hands an outermost canvas's graphics to its camera, as one mesh that is made again only when the picture would
/// differ. The canvas adds it to its own object.
class CanvasRenderer final : public Drawable {
public:
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    /// A graphic as it was when the mesh was last made; a change in any of these means making it again.
    struct Shown {
        Ref<Graphic> graphic;
        std::uint32_t revision;
        QuadBatcher::Look look;

        bool operator==(const Shown&) const = default;
    };

    void Gather(const Canvas& canvas);
    void Assemble();

    std::vector<Shown> wanted;
    std::vector<Shown> assembled;
    int atlasGeneration = 0;
    QuadBatcher batcher;
    Mesh mesh;
};

}  // namespace engine
