#pragma once

#include <span>

#include "engine/core/color.hpp"

/// Lines in the world for development tools to show. The game draws none of them. Each lasts for one frame unless told.
namespace engine {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
    /// In unscaled game time.
    double endTime;
};

void DrawDebugLine(Vec3 from, Vec3 to, Color color = Colors::White, float seconds = 0);
/// A level one, of 360 lines.
void DrawDebugCircle(Vec3 center, float radius, Color color);
std::span<const DebugLine> DebugLines();

}  // namespace engine
