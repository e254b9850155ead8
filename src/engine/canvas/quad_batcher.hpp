#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/graphics/mesh.hpp"

namespace engine {

/// Gathers graphics, given from back to front, into few draw calls. Quads join an earlier batch of their kind whenever
/// nothing that is drawn in between overlaps them. It keeps its memory from one use to the next.
class QuadBatcher {
public:
    /// How one graphic appears on the screen.
    struct Look {
        Mat4 toScreen{1};
        float alpha = 1;
        bool grey = false;
        std::optional<Rect> clip;
        int sortOrder = 0;

        bool operator==(const Look&) const = default;
    };

    enum class Paint { Picture, GreyPicture, Glyphs };

    /// What the quads of a batch share.
    struct Kind {
        const Texture* texture = nullptr;
        Paint paint = Paint::Picture;
        std::optional<Rect> clip;
        int sortOrder = 0;

        bool operator==(const Kind&) const = default;
    };

    /// A run of quads that one draw call covers.
    struct Batch {
        Kind kind;
        IndexRange range;
    };

    /// Empties the geometry, which is then filled with vertices in screen pixels.
    void Begin(Geometry& geometry, const Rect& screen);
    void Add(std::span<const UiQuad> quads, const Look& look);
    void Finish();

    std::span<const Batch> Batches() const { return batches; }

private:
    /// Neighbouring quads of one graphic and one kind.
    struct Run {
        Rect bounds;
        std::size_t batch;
        std::uint32_t firstVertex;
        std::uint32_t endVertex;
    };

    void AddRun(std::span<const UiQuad> quads, const Look& look);
    std::size_t BatchFor(const Kind& kind, const Rect& bounds);

    Geometry* target = nullptr;
    Rect view;
    std::vector<Run> runs;
    std::vector<Batch> batches;
};

}  // namespace engine
