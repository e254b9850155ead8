/*
 * Answers questions of plane geometry and converts numbers and colours, each function working from
 * its arguments alone. The one thing shared is a constant table of sines, which the cosine also
 * reads by way of the sine. The angle, side and nearest-point routines all rest on the sign of a
 * cross product, so they agree on which way round is positive. Degenerate input such as a zero
 * vector, a grey colour or an empty polygon mostly gets an early return or a loop that doesn't
 * run.
 */
#include "base/engine_helper/geometry.hpp"

#include <array>
#include <bit>
#include <cmath>

namespace ORVIK::EngineHelper {
namespace {

using engine::Vec2;

constexpr int FullTurn = 360;

// Positive when b is anticlockwise of a: (1, 0) and (0, 1) give 1, and swapped they give -1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Rounding to five places removes the noise of the conversion to radians, so that 180 degrees
// gives exactly 0 and 30 gives 0.5.
const auto s_sin_values = [] {
    std::array<float, FullTurn> values{};
    for (int degrees = 0; float& value : values) {
        value = static_cast<float>(std::round(std::sin(glm::radians<double>(degrees++)) * 1e5) / 1e5);
    }
    return values;
}();

}  // namespace

float CalcIncludedAngle(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // A zero vector has no direction, and would make the quotient below 0 / 0.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return Cross(from, to) > 0 ? angle : -angle;
}

float CalcIncludedAngle(engine::Vec3 from, engine::Vec3 to) {
    return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

bool IsPointInPoly(Vec2 testPoint, std::span<const Vec2> poly) {
    bool inside = false;
    // For an empty polygon the start of `previous` wraps round, but the loop then never runs.
    for (std::size_t i = 0, previous = poly.size() - 1; i < poly.size(); previous = i++) {
        const Vec2 a = poly[i];
        const Vec2 b = poly[previous];
        // Only an edge with its ends on different sides of the point's height goes on. Counting an
        // equal height as above makes a shared corner count once, and skips level edges, which
        // would divide by zero below.
        if ((testPoint.y < a.y) == (testPoint.y < b.y)) continue;
        // Counts the edges crossed on the way towards smaller x. From (1, 1) in the square from
        // (0, 0) to (2, 2), only the edge at x = 0 is crossed, so the point is inside.
        if (testPoint.x > a.x + (a.y - testPoint.y) * (b.x - a.x) / (a.y - b.y)) inside = !inside;
    }
    return inside;
}

float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end) {
    // This is twice the signed area of the triangle, so it grows with the segment's length and is
    // no distance.
    return Cross(start - p, end - p);
}

Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Vec2 d1 = p2 - p1;
    const Vec2 d2 = p4 - p3;
    const float a = d1.y * d2.x;
    const float b = d1.x * d2.y;
    // The divisor is the cross product of the directions, up to its sign, and so 0 for parallel
    // lines. For (0, 0)-(2, 2) and (0, 2)-(2, 0), a is 4 and b is -4, which gives (1, 1).
    return {(d1.x * (p3.y - p1.y) * d2.x + p1.x * a - p3.x * b) / (a - b),
            (d1.y * (p3.x - p1.x) * d2.y + p1.y * b - d1.y * p3.y * d2.x) / (b - a)};
}

bool ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point, Vec2& retPoint, float& d) {
    // In the line's own frame: its start at the origin and its direction along x.
    const float angle = glm::radians(CalcIncludedAngle(Vec2(1, 0), linePt2 - linePt1));
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    const auto toLocal = [&](Vec2 world) {
        const Vec2 offset = world - linePt1;
        return Vec2(cos * offset.x + sin * offset.y, -sin * offset.x + cos * offset.y);
    };
    const Vec2 local = toLocal(point);
    const Vec2 end = toLocal(linePt2);
    // For the segment (0, 0)-(0, 4) and the point (3, 1), local is (1, -3) and end is (4, 0), so
    // the foot is (0, 1) at distance 3. A segment of no length has end.x at 0 and falls through to
    // the ends.
    if (local.x > 0 && local.x <= end.x) {
        retPoint = linePt1 + Vec2(cos * local.x, sin * local.x);
        d = std::abs(local.y);
        return true;
    }
    const float fromStart = glm::length(local);
    const float fromEnd = glm::distance(local, end);
    retPoint = fromStart < fromEnd ? linePt1 : linePt2;
    d = std::min(fromStart, fromEnd);
    return false;
}

void OptimizePolygon(std::span<const Vec2> inpoints, std::vector<Vec2>& outpoints, float optimization) {
    outpoints.clear();
    if (inpoints.empty()) return;
    std::vector<Vector2Node> ring(inpoints.size());
    // The last point links back to the first. The nodes point into the vector, so it must not grow
    // after this.
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = {inpoints[i], &ring[(i + 1) % ring.size()]};

    Vector2Node* const head = ring.data();
    Vector2Node* current = head;
    while (true) {
        Vector2Node* const next = current->next;
        const Vec2 c = current->point;
        const Vec2 n = next->point;
        const Vec2 nn = next->next->point;
        if (std::abs((c.x - n.x) * (nn.y - n.y) - (c.y - n.y) * (nn.x - n.x)) < optimization) {
            // `current` stays where it is, so the next point is judged against the last one kept.
            current->next = next->next;
            // With the head out of the ring, the walk could never meet it again.
            if (next == head || current == head) break;
        } else {
            current = next;
            if (current == head) break;
        }
    }

    outpoints.push_back(current->point);
    for (const Vector2Node* node = current->next; node != current; node = node->next) outpoints.push_back(node->point);
}

float Clamp(float value, float min, float max, float bufferFactor, float damping) {
    const float bounded = glm::clamp(value, min, max);
    const float over = value - bounded;
    if (std::abs(over) <= 0.001f) return bounded;
    // With bounds 0 and 10, factor 0.2 and damping 0.5, a value of 12 has strain 0.4 and gives
    // about 11.18; from 15 on, the strain stays at 1 and the result at 12.
    const float strain = std::min(std::abs(over / (max - min)) / damping, 1.0f);
    return bounded + std::copysign((max - min) * bufferFactor * std::sin(strain * glm::half_pi<float>()), over);
}

float HighPerformanceSin(float angle) {
    // The remainder keeps the angle's sign, so -30 reads entry 30 and negates it.
    const int degrees = engine::ToInt(angle) % FullTurn;
    const float value = s_sin_values[static_cast<std::size_t>(std::abs(degrees))];
    return degrees < 0 ? -value : value;
}

float HighPerformanceCos(float angle) {
    return HighPerformanceSin(angle + 90);
}

float Sqrt(float number) {
    if (number == 0) return 0;
    // A first guess at the inverse root from the bits, and one step of Newton's method.
    FloatIntUnion bits{.f = number};
    // The shift halves the exponent and the subtraction turns its sign, as an inverse root does.
    bits.i = 0x5F375A86 - (bits.i >> 1);
    const float guess = bits.f;
    return guess * (1.5f - 0.5f * number * guess * guess) * number;
}

engine::Color Hue2RGB(int hue, float alpha) {
    const int degrees = std::abs(hue % FullTurn);
    const float t = static_cast<float>(degrees % 60) / 60;
    // Each entry covers 60 degrees and t runs through it: hue 90 is halfway through the second,
    // which gives (0.5, 1, 0).
    const engine::Color sectors[] = {{1, t, 0}, {1 - t, 1, 0}, {0, 1, t}, {0, 1 - t, 1}, {t, 0, 1}, {1, 0, 1 - t}};
    return sectors[degrees / 60].WithAlpha(alpha);
}

float RGB2Hue(engine::Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float range = max - min;
    if (range == 0) return 0;
    // Between magenta and red the difference is negative, and a full turn is added: (1, 0, 0.5)
    // gives -30 + 360 = 330.
    if (color.r == max) return 60 * (color.g - color.b) / range + (color.g < color.b ? FullTurn : 0);
    if (color.g == max) return 60 * (color.b - color.r) / range + 120;
    return 60 * (color.r - color.g) / range + 240;
}

}  // namespace ORVIK::EngineHelper
