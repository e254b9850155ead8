#include "engine/canvas/quad_batcher.hpp"

#include "engine/canvas/rect_clip.hpp"

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

Color Greyed(Color color) {
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

}  // namespace

void QuadBatcher::Begin(Geometry& geometry, const Rect& screen) {
    target = &geometry;
    view = screen;
    geometry.Clear();
    runs.clear();
    batches.clear();
}

void QuadBatcher::Add(std::span<const UiQuad> quads, const Look& look) {
    while (!quads.empty()) {
        const auto end =
            std::ranges::find_if(quads, [&](const UiQuad& quad) { return quad.texture != quads.front().texture; });
        AddRun({quads.begin(), end}, look);
        quads = {end, quads.end()};
    }
}

void QuadBatcher::AddRun(std::span<const UiQuad> quads, const Look& look) {
    auto& vertices = target->vertices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec2 right = look.toScreen[0];
    const Vec2 up = look.toScreen[1];
    const Vec2 origin = look.toScreen[3];
    const float pixelsPerUnit = glm::length(up);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const UiQuad& quad : quads) {
        const Color tint = look.grey && quad.fieldSpan > 0 ? Greyed(quad.color) : quad.color;
        const Color32 color = Color32::From(tint.WithAlpha(tint.a * look.alpha));
        if (color.a == 0) continue;
        // The text shader finds a pixel's coverage as field * x + y.
        const Vec3 edge(quad.fieldSpan * pixelsPerUnit, (quad.swell - quad.fieldSpan / 2) * pixelsPerUnit + 0.5f, 0);
        for (std::size_t i = 0; i < quad.corners.size(); ++i) {
            const Vec2 point = origin + right * quad.corners[i].x + up * quad.corners[i].y;
            min = glm::min(min, point);
            max = glm::max(max, point);
            vertices.push_back({{point, 0}, quad.uvs[i], color, edge});
        }
    }

    const Rect bounds = Intersection({min.x, min.y, max.x - min.x, max.y - min.y}, look.clip.value_or(view));
    if (vertices.size() == first || bounds.width == 0) return vertices.resize(first);
    const Paint picture = look.grey ? Paint::GreyPicture : Paint::Picture;
    const Kind kind{quads[0].texture, quads[0].fieldSpan > 0 ? Paint::Glyphs : picture, look.clip, look.sortOrder};
    const std::size_t batch = BatchFor(kind, bounds);
    runs.push_back({bounds, batch, first, static_cast<std::uint32_t>(vertices.size())});
}

std::size_t QuadBatcher::BatchFor(const Kind& kind, const Rect& bounds) {
    std::size_t batch = 0;
    for (const Run& run : runs) {
        if (run.batch > batch && Overlap(run.bounds, bounds)) batch = run.batch;
    }
    while (batch < batches.size() && batches[batch].kind != kind) ++batch;
    if (batch == batches.size()) batches.push_back({kind});
    return batch;
}

void QuadBatcher::Finish() {
    auto& indices = target->indices;
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        for (const Run& run : runs) {
            if (run.batch != batch) continue;
            for (std::uint32_t corner = run.firstVertex; corner < run.endVertex; corner += 4) {
                for (const std::uint32_t offset : QuadIndices) indices.push_back(corner + offset);
            }
        }
        batches[batch].range = {first, static_cast<std::uint32_t>(indices.size()) - first};
    }
    target = nullptr;
}

}  // namespace engine
