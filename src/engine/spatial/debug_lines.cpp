/*
 * Keeps one process-wide list of timed lines, which drawing calls append to and readers see as a
 * span. The first use of the list also hooks its clean-up into the input phase.
 */
#include "engine/spatial/debug_lines.hpp"

#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"

namespace engine {
namespace {

/// The debug lines that are shown, dropped as their time runs out.
struct FrameLines : Referable {
    FrameLines() {
        App().Phase(FramePhase::Input).Add(*this, [this] {
            // A line given 0 seconds ends at the moment it was drawn, so the next clean-up drops
            // it.
            std::erase_if(lines, [](const DebugLine& line) { return line.endTime <= Time::UnscaledNow(); });
        });
    }

    std::vector<DebugLine> lines;
};

}  // namespace

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    Global<FrameLines>().lines.push_back({from, to, color, Time::UnscaledNow() + seconds});
}

void DrawDebugCircle(Vec3 center, float radius, Color color) {
    const auto at = [&](int degrees) { return center + FromEuler({0, degrees, 0}) * ForwardAxis * radius; };
    for (int degrees = 0; degrees < 360; ++degrees) DrawDebugLine(at(degrees), at(degrees + 1), color);
}

// The span points into the vector, so take it afresh after more drawing or a clean-up.
std::span<const DebugLine> DebugLines() {
    return Global<FrameLines>().lines;
}

}  // namespace engine
