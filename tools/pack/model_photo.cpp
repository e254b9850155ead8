/*
 * Renders a mesh to a small picture in software. `Project` turns the mesh into a flat list of
 * corners, three to a triangle, already lit and scaled to film samples. `Film::Draw` rasterises
 * them with a depth test, and `Film::MeasureDistances` then spreads the distance from the
 * silhouette outwards. `PhotographModel` keeps to that order, since the sweeps start from the
 * zeros that drawing leaves, and finally averages blocks of samples into pixels, where the
 * distance decides between model colour, ink and backdrop.
 */
#include "pack/model_photo.hpp"

#include <limits>

namespace pack {
namespace {

using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;
using engine::Vec4;

// Per axis, so a pixel averages 3 * 3 = 9 samples and a picture of 256 pixels needs a film of 768
// by 768.
constexpr int Oversampling = 3;
// Any finite depth or distance beats infinity, and a sweep that adds a step to it leaves it
// infinite.
constexpr float Empty = std::numeric_limits<float>::infinity();
constexpr Vec3 Ink{0x23 / 255.0f, 0x28 / 255.0f, 0x3B / 255.0f};
constexpr Vec3 Sunlight{1.06f, 1.03f, 0.96f};
constexpr Vec3 Shade{0.66f, 0.69f, 0.84f};

struct Corner {
    /// Samples across and up, and the depth.
    Vec3 at;
    Vec3 color;
};

struct Sample {
    Vec3 color{0};
    float depth = Empty;
    /// To the nearest sample that the model covers.
    float distance = Empty;
};

class Film {
public:
    explicit Film(int side) : side(side), samples(static_cast<std::size_t>(side) * side) {}

    Sample& At(int x, int y) { return samples[static_cast<std::size_t>(y) * side + x]; }

    void Draw(const Corner& a, const Corner& b, const Corner& c) {
        const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
        const float area = cross(b.at - a.at, c.at - a.at);
        // A zero area would be divided by below, and a positive one belongs to a triangle turned
        // away. With y up, (0,0), (0,3), (3,0) runs clockwise and gives 0 * 0 - 3 * 3 = -9, so it
        // is drawn.
        if (area >= 0) return;
        // Clamped to the film, since a `fill` above 1 puts corners outside it.
        const Vec2i low = glm::max(Vec2i(glm::min(a.at, glm::min(b.at, c.at))), 0);
        const Vec2i high = glm::min(Vec2i(glm::max(a.at, glm::max(b.at, c.at))), side - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 point(x + 0.5, y + 0.5, 0);
                // The weights of the corners, which add up to 1. Dividing by the signed area makes
                // them positive inside the triangle.
                const float u = cross(b.at - point, c.at - point) / area;
                const float v = cross(c.at - point, a.at - point) / area;
                const float w = cross(a.at - point, b.at - point) / area;
                const float depth = u * a.at.z + v * b.at.z + w * c.at.z;
                // Smaller depths are nearer. On a tie the triangle drawn first stays.
                if (u < 0 || v < 0 || w < 0 || depth >= At(x, y).depth) continue;
                At(x, y) = {u * a.color + v * b.color + w * c.color, depth, 0};
            }
        }
    }

    /// Two sweeps, each taking the distances from the neighbours that it has passed.
    void MeasureDistances() {
        for (const int step : {1, -1}) {
            // Sweeps run from 1 to side - 2 or back, so reading a neighbour never leaves the film.
            const int first = step > 0 ? 1 : side - 2;
            for (int y = first; y > 0 && y < side - 1; y += step) {
                for (int x = first; x > 0 && x < side - 1; x += step) {
                    // A sample two across and one up from the model gets 0.96 + 1.36 = 2.32, close
                    // to the true 2.24.
                    const float straight = std::min(At(x - step, y).distance, At(x, y - step).distance) + 0.96f;
                    const float slanted = std::min(At(x - 1, y - step).distance, At(x + 1, y - step).distance) + 1.36f;
                    At(x, y).distance = std::min({At(x, y).distance, straight, slanted});
                }
            }
        }
    }

private:
    int side;
    std::vector<Sample> samples;
};

/// Three for each triangle, fitted to the film.
std::vector<Corner> Project(const engine::Mesh& mesh, const PhotoSettings& settings, float side) {
    const engine::Quat view = glm::inverse(settings.rotation);
    const Vec3 towardsSun = glm::normalize(Vec3(-0.45f, 0.7f, -0.55f));
    const engine::Geometry& geometry = mesh.GetGeometry();
    std::vector<Corner> corners;
    // Inside out, so that the first point united with it becomes the whole bounds.
    engine::Bounds bounds{Vec3(Empty), Vec3(-Empty)};
    for (const std::uint32_t index : geometry.indices) {
        const engine::Vertex& vertex = geometry.vertices[index];
        const bool onBone = vertex.bone < mesh.Bones().size() && mesh.Bones()[vertex.bone].name == settings.bone;
        // Corners are dropped one by one but drawn in threes, so the grouping relies on a
        // triangle's corners sharing a bone.
        if (!settings.bone.empty() && !onBone) continue;
        // For unit normals the share of sunlight runs from -0.6, facing away, to 1.2, facing the
        // sun.
        const Vec3 light = engine::Lerp(Shade, Sunlight, glm::dot(view * vertex.normal, towardsSun) * 0.9f + 0.3f);
        const Vec3 color = Vec3(vertex.color.ToColor().ToVec4()) * glm::mix(light, Vec3(1), vertex.glow / 255.0f);
        const Vec3 at = corners.emplace_back(Corner{view * vertex.position, color}).at;
        bounds = bounds.United({at, at});
    }
    if (corners.empty()) throw std::runtime_error("there is nothing to picture");

    // The longer side spans `fill`: at 768 samples and 0.94 that is 722, which leaves 23 at either
    // end for an outline of 5 * 3 = 15.
    const float scale = side * settings.fill / std::max(bounds.Size().x, bounds.Size().y);
    for (Corner& corner : corners) corner.at = (corner.at - bounds.Center()) * scale + side / 2;
    return corners;
}

}  // namespace

void PhotoSettings::Describe(engine::Fields<PhotoSettings>& fields) {
    fields.Add("size", &PhotoSettings::size)
        .Add("rotation", &PhotoSettings::rotation)
        .Add("fill", &PhotoSettings::fill);
    fields.Add("bone", &PhotoSettings::bone).Add("outline", &PhotoSettings::outline);
}

engine::Bitmap PhotographModel(const engine::Mesh& mesh, const PhotoSettings& settings,
                               const engine::Bitmap& backdrop) {
    const int side = settings.size * Oversampling;
    Film film(side);
    const std::vector<Corner> corners = Project(mesh, settings, static_cast<float>(side));
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) film.Draw(corners[i], corners[i + 1], corners[i + 2]);
    film.MeasureDistances();

    engine::Bitmap picture = backdrop.Cut(Vec2i(0), Vec2i(settings.size));
    for (int y = 0; y < settings.size; ++y) {
        for (int x = 0; x < settings.size; ++x) {
            const Vec4 behind = picture.At(x, y).ToColor().ToVec4();
            Vec4 sum(0);
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                const Sample& sample =
                    film.At(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling);
                const bool covered = sample.distance <= settings.outline * Oversampling;
                // Drawing sets 0 and a sweep adds at least 0.96, so exactly 0 means the model
                // itself. The backdrop is weighted by its alpha, which keeps the colour of
                // transparent pixels out of the sum.
                sum += covered ? Vec4(sample.distance == 0 ? sample.color : Ink, 1) : Vec4(Vec3(behind), 1) * behind.a;
            }
            // Nothing covers the pixel and the backdrop is transparent there; going on would
            // divide by 0.
            if (sum.a == 0) continue;
            // With 3 of 9 samples covered over nothing, the colour is the sum divided by 3 and the
            // alpha is 3 / 9.
            const Vec4 color(Vec3(sum) / sum.a, sum.a / (Oversampling * Oversampling));
            picture.At(x, y) = engine::Color32::From(engine::Color::FromVec4(color));
        }
    }
    return picture;
}

}  // namespace pack
