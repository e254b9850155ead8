#include "base/engine_helper/geometry.hpp"

#include <array>
#include <bit>
#include <cmath>

namespace ORVIK::EngineHelper {
namespace {

using engine::Vec2;

constexpr int FullTurn = 360;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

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
    if (lengths < 1e-15f) return 0;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return Cross(from, to) > 0 ? angle : -angle;
}

float CalcIncludedAngle(engine::Vec3 from, engine::Vec3 to) {
    return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

bool IsPointInPoly(Vec2 testPoint, std::span<const Vec2> poly) {
    bool inside = false;
    for (std::size_t i = 0, previous = poly.size() - 1; i < poly.size(); previous = i++) {
        const Vec2 a = poly[i];
        const Vec2 b = poly[previous];
        if ((testPoint.y < a.y) == (testPoint.y < b.y)) continue;
        if (testPoint.x > a.x + (a.y - testPoint.y) * (b.x - a.x) / (a.y - b.y)) inside = !inside;
    }
    return inside;
}

float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end) {
    return Cross(start - p, end - p);
}

Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    return p1 + (p2 - p1) * (Cross(p3 - p1, p4 - p3) / Cross(p2 - p1, p4 - p3));
}

ClosestPoint ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point) {
    const Vec2 line = linePt2 - linePt1;
    const float along = glm::dot(point - linePt1, line);
    const bool isInside = along > 0 && along <= glm::dot(line, line);
    const Vec2 closest = isInside ? linePt1 + line * (along / glm::dot(line, line)) : along > 0 ? linePt2 : linePt1;
    return {closest, glm::distance(point, closest), isInside};
}

std::vector<Vec2> OptimizePolygon(std::span<const Vec2> points, float optimization) {
    std::vector<Vec2> ring(points.begin(), points.end());
    for (std::size_t current = 0; ring.size() > 1 && current < ring.size();) {
        const std::size_t next = (current + 1) % ring.size();
        if (!(std::abs(IsPointOnLine(ring[next], ring[current], ring[(next + 1) % ring.size()])) < optimization)) {
            ++current;
            continue;
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(next));
        if (next == 0) std::ranges::rotate(ring, ring.end() - 1);
        if (next <= 1) break;
    }
    return ring;
}

float Clamp(float value, float min, float max, float bufferFactor, float damping) {
    const float bounded = glm::clamp(value, min, max);
    const float over = value - bounded;
    if (std::abs(over) <= 0.001f) return bounded;
    const float strain = std::min(std::abs(over / (max - min)) / damping, 1.0f);
    return bounded + std::copysign((max - min) * bufferFactor * std::sin(strain * glm::half_pi<float>()), over);
}

float HighPerformanceSin(float angle) {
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
    const auto halved = static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(number) >> 1);
    const auto guess = std::bit_cast<float>(0x5F375A86u - halved);
    return guess * (1.5f - 0.5f * number * guess * guess) * number;
}

engine::Color Hue2RGB(int hue, float alpha) {
    const int degrees = std::abs(hue % FullTurn);
    const float t = static_cast<float>(degrees % 60) / 60;
    const engine::Color sectors[] = {{1, t, 0}, {1 - t, 1, 0}, {0, 1, t}, {0, 1 - t, 1}, {t, 0, 1}, {1, 0, 1 - t}};
    return sectors[degrees / 60].WithAlpha(alpha);
}

float RGB2Hue(engine::Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float range = max - min;
    if (range == 0) return 0;
    if (color.r == max) return 60 * (color.g - color.b) / range + (color.g < color.b ? FullTurn : 0);
    if (color.g == max) return 60 * (color.b - color.r) / range + 120;
    return 60 * (color.r - color.g) / range + 240;
}

}  // namespace ORVIK::EngineHelper
