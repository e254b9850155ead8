#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

/// Small routines of plane geometry, numbers and colours. Angles are in degrees.
namespace ORVIK::EngineHelper {

/// Positive when `to` lies anticlockwise of `from`; opposite vectors give -180.
float CalcIncludedAngle(engine::Vec2 from, engine::Vec2 to);
/// Seen from above.
float CalcIncludedAngle(engine::Vec3 from, engine::Vec3 to);

/// By the even-odd rule.
bool IsPointInPoly(engine::Vec2 testPoint, std::span<const engine::Vec2> poly);
/// 0 on the line; the sign tells the side.
float IsPointOnLine(engine::Vec2 p, engine::Vec2 start, engine::Vec2 end);
/// Of the endless lines through the first two and the last two; not finite for parallel ones.
engine::Vec2 CalcLineIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);

/// The point of the segment nearest to `point`, and its distance. True when it is the foot of the perpendicular, and
/// not just the nearer end.
bool ClosestPointOnLine(engine::Vec2 linePt1, engine::Vec2 linePt2, engine::Vec2 point, engine::Vec2& retPoint,
                        float& d);

/// A point of the ring that `OptimizePolygon` walks.
struct Vector2Node {
    engine::Vec2 point{0, 0};
    Vector2Node* next = nullptr;
};

/// A float and its bits over the same four bytes, for `Sqrt`. g++ defines reading the member that was not written
/// last, which is what this is for.
union FloatIntUnion {
    float f;
    std::int32_t i;
};

/// Drops each point that is within `optimization`, as a cross product, of lying between its neighbours. Dropping the
/// first or the second point ends the walk, and the result begins where the walk ended.
void OptimizePolygon(std::span<const engine::Vec2> inpoints, std::vector<engine::Vec2>& outpoints, float optimization);

/// Lets the value run past a bound like a rubber band, by at most `bufferFactor` of the range.
float Clamp(float value, float min, float max, float bufferFactor, float damping);

/// From a table, by whole degrees.
float HighPerformanceSin(float angle);
float HighPerformanceCos(float angle);
/// Within a fifth of a percent.
float Sqrt(float number);

/// At full saturation. The hue's sign doesn't count.
engine::Color Hue2RGB(int hue, float alpha = 1);
float RGB2Hue(engine::Color color);

}  // namespace ORVIK::EngineHelper
