/*
 * Builds the polygons of each basic shape from a list of numbers, and cuts polygons into
 * triangles. Round shapes turn a profile into circles with `Lathe`, prisms push an outline along a
 * vector with `Extrude`, and both end in `Loft`, which joins neighbouring outlines with quads. All
 * of this rests on one winding: an outline's `AreaVector` must point the way the outlines are
 * stacked, or the skin faces inwards. `FindShape` gives access to the builders through a table
 * that also holds how many numbers each one takes.
 */
#include "pack/model/shapes.hpp"

#include <numbers>
#include <numeric>

namespace pack {
namespace {

using engine::Vec2;
using engine::Vec3;
using Faces = std::vector<Face>;
using Numbers = std::span<const float>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr std::size_t MostCorners = 64;

float NumberOr(Numbers numbers, std::size_t index, float fallback) {
    return index < numbers.size() ? numbers[index] : fallback;
}

Face Reversed(Face face) {
    std::ranges::reverse(face);
    return face;
}

/// A skin over outlines of equally many points, from the bottom up.
Faces Loft(const Faces& outlines, bool capped = true) {
    // Outlines are joined point by point, so each needs the same count and the same starting
    // corner. The bottom cap is reversed to face down, while the top one already faces up. Closed
    // loops such as `Ring` and `Tube` pass `capped` as false, because their first and last
    // outlines coincide and caps would lie inside the body.
    Faces faces;
    for (std::size_t level = 1; level < outlines.size(); ++level) {
        const Face& lower = outlines[level - 1];
        const Face& upper = outlines[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            faces.push_back({lower[i], lower[next], upper[next], upper[i]});
        }
    }
    if (capped) faces.insert(faces.end(), {Reversed(outlines.front()), outlines.back()});
    return faces;
}

/// The far form keeps at least a square, which still reads as round at a few pixels across.
constexpr int FewestFarSides = 4;

// An authored count wins over the one chosen by radius, but the far form halves either. A radius
// of 0.2 gives 8 sides near and 4 far; 6 sides become 4 rather than 3, and an authored 3 stays 3
// because the far form must not gain sides.
int Sides(const ShapeOptions& options, float radius) {
    const int sides = options.sides > 0 ? options.sides
                      : radius < 0.13f  ? 6
                      : radius < 0.3f   ? 8
                      : radius < 1.2f   ? 12
                                        : 16;
    return options.far ? std::min(sides, std::max(sides / 2, FewestFarSides)) : sides;
}

/// Its front is a flat side, so that four sides make a square along the axes.
Face Circle(float radius, float y, int sides) {
    Face circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts an edge, not a corner, towards -z. With 4 sides and radius 1 the
        // corners lie at about ±0.71 on x and z, so the square's sides are about 1.41 long and not
        // 2.
        const float angle = Pi + 2 * Pi * (i + 0.5f) / sides;
        circle.emplace_back(radius * std::sin(angle), y, radius * std::cos(angle));
    }
    return circle;
}

/// Turns a profile of (radius, y) about the y axis.
Faces Lathe(const std::vector<Vec2>& profile, int sides, bool capped = true) {
    Faces outlines;
    // The cosine at a pole comes out as a tiny number, not 0. Snapping it makes all points of that
    // circle coincide exactly; negative radii end up as 0 too.
    for (const Vec2& point : profile) outlines.push_back(Circle(point.x < 1e-5f ? 0 : point.x, point.y, sides));
    return Loft(outlines, capped);
}

// Both ends are included, so `steps` of 3 adds 4 points.
void AddArc(std::vector<Vec2>& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, to, static_cast<float>(i) / steps);
        profile.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
}

// Gives a quarter arc about as many steps as a quarter of the circle has sides: 12 sides give 3, 8
// give 2, 6 give 1.
int QuarterSteps(int sides) {
    return std::max((sides + 1) / 4, 1);
}

Faces Extrude(Face outline, Vec3 by) {
    // Turns the outline to face along `by`, so authors may list corners in either direction. This
    // needs a `by` that is not zero, which is why `Prism` and `Slab` keep a minimal thickness.
    if (glm::dot(AreaVector(outline), by) < 0) outline = Reversed(outline);
    Face moved = outline;
    for (Vec3& point : moved) point += by;
    return Loft({outline, moved});
}

/// With its corners cut off by `cut`.
Face Oblong(Vec2 half, float y, float cut) {
    // There are eight points even when `cut` is 0, when they coincide in pairs, so that `Loft` can
    // join a sharp outline to a cut one.
    const Vec2 in = half - cut;
    return {{in.x, y, half.y},   {half.x, y, in.y},   {half.x, y, -in.y}, {in.x, y, -half.y},
            {-in.x, y, -half.y}, {-half.x, y, -in.y}, {-half.x, y, in.y}, {-in.x, y, half.y}};
}

Faces Box(Numbers n, const ShapeOptions& options) {
    const float height = NumberOr(n, 1, n[0]);
    const Vec2 half = Vec2(n[0], NumberOr(n, 2, n[0])) / 2.0f;
    // Limited so that bevels from opposite sides meet at most in the middle. A cube of 1 with a
    // bevel of 0.1 gets outlines at heights 0, 0.1, 0.9 and 1, the outer two drawn in by 0.1 on
    // each side.
    const float bevel = std::min({options.bevel, half.x, half.y, height / 2});
    if (bevel <= 0) return Loft({Oblong(half, 0, 0), Oblong(half, height, 0)});
    return Loft({Oblong(half - bevel, 0, 0), Oblong(half, bevel, bevel), Oblong(half, height - bevel, bevel),
                 Oblong(half - bevel, height, 0)});
}

Faces Cylinder(Numbers n, const ShapeOptions& options) {
    const float top = NumberOr(n, 2, n[0]);
    // The smaller radius limits the bevel too, so neither cap gets a negative radius: radii of 0.5
    // and 0.2 with a bevel of 0.3 and a height of 1 use 0.2, and the top cap shrinks to a point.
    const float bevel = std::min({options.bevel, n[0], top, n[1] / 2});
    return Lathe({{n[0] - bevel, 0}, {n[0], bevel}, {top, n[1] - bevel}, {top - bevel, n[1]}},
                 Sides(options, std::max(n[0], top)));
}

Faces Cone(Numbers n, const ShapeOptions& options) {
    return Lathe({{n[0], 0}, {0, n[1]}}, Sides(options, n[0]));
}

Faces Ball(Numbers n, const ShapeOptions& options) {
    const Vec3 radii(n[0], NumberOr(n, 1, n[0]), NumberOr(n, 2, n[0]));
    const int sides = Sides(options, std::max(radii.x, radii.z));
    std::vector<Vec2> profile;
    // `Lathe` can only make circular sections, so a unit ball is made first and then stretched
    // along each axis. At least two steps are needed to have a ring at the equator. The ball is
    // centred on the origin and does not stand on y = 0.
    AddArc(profile, Vec2(0), Vec2(1), -Pi / 2, Pi / 2, std::max(sides / 2, 2));
    Faces faces = Lathe(profile, sides);
    for (Vec3& point : faces | std::views::join) point *= radii;
    return faces;
}

Faces Dome(Numbers n, const ShapeOptions& options) {
    const int sides = Sides(options, n[0]);
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(0), {n[0], NumberOr(n, 1, n[0])}, 0, Pi / 2, QuarterSteps(sides));
    return Lathe(profile, sides);
}

Faces Pill(Numbers n, const ShapeOptions& options) {
    const int sides = Sides(options, n[0]);
    // The height includes both round ends, which flatten if it is too low for them: radius 0.5 and
    // height 0.6 give ends 0.3 high. The straight wall is the band between the two arcs.
    const Vec2 radii(n[0], std::min(n[0], n[1] / 2));
    std::vector<Vec2> profile;
    AddArc(profile, {0, radii.y}, radii, -Pi / 2, 0, QuarterSteps(sides));
    AddArc(profile, {0, n[1] - radii.y}, radii, 0, Pi / 2, QuarterSteps(sides));
    return Lathe(profile, sides);
}

Faces Ring(Numbers n, const ShapeOptions& options) {
    std::vector<Vec2> profile;
    // The profile climbs on the outside and comes down on the inside, as in `Tube`, which makes
    // the faces look outwards. The body has six sides whatever the options say.
    AddArc(profile, {n[0], 0}, Vec2(n[1]), 0, 2 * Pi, 6);
    // Closes the loop exactly, since the sine of a full turn is not quite 0 in floats.
    profile.back() = profile.front();
    return Lathe(profile, Sides(options, n[0] + n[1]), false);
}

Faces Tube(Numbers n, const ShapeOptions& options) {
    const float inner = n[0] - n[2];
    return Lathe({{inner, 0}, {n[0], 0}, {n[0], n[1]}, {inner, n[1]}, {inner, 0}}, Sides(options, n[0]), false);
}

Faces Rod(Numbers n, const ShapeOptions& options) {
    Faces faces;
    // Each pair of neighbouring points gets its own capped cylinder: 7 numbers make one, 10 make
    // two that share a point.
    for (std::size_t i = 1; i + 5 < n.size(); i += 3) {
        const Vec3 from(n[i], n[i + 1], n[i + 2]);
        const Vec3 along = Vec3(n[i + 3], n[i + 4], n[i + 5]) - from;
        // The cylinder is built along y, so it is tipped onto z first, the axis that
        // `LookRotation` then aims at the next point.
        const engine::Quat turn = engine::LookRotation(along) * engine::FromEuler({90, 0, 0});
        for (Face& face : Lathe({{n[0], 0}, {n[0], glm::length(along)}}, Sides(options, n[0]))) {
            for (Vec3& point : face) point = from + turn * point;
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

/// A triangular prism along x, whose top edge is at that share of the way from the middle to the back.
Faces Ridge(Numbers n, float lean) {
    const Vec3 half = Vec3(n[0], 0, n[2]) / 2.0f;
    // With a depth of 4, a lean of 0 puts the top edge at z = 0, and a lean of 1 at z = 2, right
    // above the back edge, so the back is upright.
    return Extrude({{-half.x, 0, -half.z}, {-half.x, n[1], half.z * lean}, {-half.x, 0, half.z}}, {n[0], 0, 0});
}

Faces Prism(Numbers n, const ShapeOptions&) {
    Face outline;
    for (std::size_t i = 1; i + 1 < n.size(); i += 2) outline.emplace_back(n[i], 0, n[i + 1]);
    return Extrude(outline, {0, std::max(n[0], 1e-4f), 0});
}

Faces Slab(Numbers n, const ShapeOptions&) {
    Face outline;
    for (std::size_t i = 1; i + 1 < n.size(); i += 2) outline.emplace_back(n[i], n[i + 1], -n[0] / 2);
    return Extrude(outline, {0, 0, std::max(n[0], 1e-4f)});
}

Faces Quad(Numbers n, const ShapeOptions& options) {
    const Vec2 half = Vec2(n[0], NumberOr(n, 1, n[0])) / 2.0f;
    return {Oblong(half, 0, std::min({options.bevel, half.x, half.y}))};
}

Faces Pane(Numbers n, const ShapeOptions& options) {
    Faces faces = Quad(n, options);
    // Stands the flat quad up by turning z into y, with its lower edge on y = 0. The side that
    // looked up now looks towards -z.
    for (Vec3& point : faces.front()) point = {point.x, point.z + NumberOr(n, 1, n[0]) / 2, 0};
    return faces;
}

Faces Disc(Numbers n, const ShapeOptions& options) {
    return {Circle(n[0], 0, Sides(options, n[0]))};
}

// The builders read their numbers unchecked up to the fewest count and use `NumberOr` for optional
// ones, so a caller must check the counts before calling `build`.
constexpr ShapeKind Shapes[] = {
    {"box", "width [height [depth]]", 1, 3, true, Box},
    {"cyl", "radius height [top radius]", 2, 3, true, Cylinder},
    {"cone", "radius height", 2, 2, true, Cone},
    {"ball", "radius [y radius [z radius]]", 1, 3, true, Ball},
    {"dome", "radius [height]", 1, 2, true, Dome},
    {"pill", "radius height", 2, 2, true, Pill},
    {"ring", "radius and the radius of its body", 2, 2, true, Ring},
    {"tube", "radius height wall", 3, 3, true, Tube},
    {"rod", "radius and two or more points x y z", 7, 1 + 3 * MostCorners, true, Rod},
    {"roof", "width height depth", 3, 3, false, [](Numbers n, const ShapeOptions&) { return Ridge(n, 0); }},
    {"wedge", "width height depth", 3, 3, false, [](Numbers n, const ShapeOptions&) { return Ridge(n, 1); }},
    {"prism", "height and three or more corners x z", 7, 1 + 2 * MostCorners, false, Prism},
    {"slab", "depth and three or more corners x y", 7, 1 + 2 * MostCorners, false, Slab},
    {"quad", "width [depth]", 1, 2, false, Quad},
    {"pane", "width [height]", 1, 2, false, Pane},
    {"disc", "radius", 1, 1, false, Disc},
};

}  // namespace

const ShapeKind* FindShape(std::string_view name) {
    const auto found = std::ranges::find(Shapes, name, &ShapeKind::name);
    return found == std::end(Shapes) ? nullptr : found;
}

Vec3 AreaVector(const Face& face) {
    Vec3 sum(0);
    // A fan from the first corner. Triangles that turn the other way subtract, so concave faces
    // come out right too.
    for (std::size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    return sum / 2.0f;
}

// Cuts off one ear at a time: a corner whose triangle turns the same way as the face and holds no
// other corner. The indices refer to `face`, and n corners give n - 2 triangles.
std::vector<int> Triangulate(const Face& face) {
    const Vec3 normal = AreaVector(face);
    const auto turnsIn = [&](int a, int b, int c) {
        // Zero counts as turning in, so corners in a straight line can be cut off, and a corner
        // lying on an ear's edge counts as inside it.
        return glm::dot(glm::cross(face[b] - face[a], face[c] - face[a]), normal) >= 0;
    };
    std::vector<int> left(face.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // An outline that crosses itself may have no ear; after a full round the corner is cut off anyway.
    for (std::size_t tries = 0; left.size() >= 3; std::ranges::rotate(left, left.begin() + 1)) {
        const int a = left[0], b = left[1], c = left[2];
        const auto isInside = [&](int p) { return turnsIn(a, b, p) && turnsIn(b, c, p) && turnsIn(c, a, p); };
        const bool isEar = turnsIn(a, b, c) && std::none_of(left.begin() + 3, left.end(), isInside);
        if (!isEar && ++tries <= left.size()) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + 1);
        tries = 0;
    }
    return triangles;
}

}  // namespace pack
