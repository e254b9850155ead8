/*
 * Casts rays from the main camera or a given one at two boxes standing in line, and checks which
 * box is reported. Layer, reach, a flag for looking past what stands in front, and the camera's
 * own place each change the answer. The debug lines left by these calls are counted as they
 * expire.
 */
#include "engine/platform/screen.hpp"
#include "engine/spatial/debug_lines.hpp"
#include "native/util/engine_helper.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {
namespace {

using HitTests = support::EngineTest;

TEST_F(HitTests, WhatStandsBehindIsHitOnlyWhenAskedFor) {
    // Both boxes are centred on the z axis, so the middle of the screen points at both once the
    // camera exists. Before that there is no main camera and nothing is hit.
    const auto& far = Spawn("{name: far, layer: 3, position: [0, 0, 8], BoxCollider: {}}");
    const auto& near = Spawn("{name: near, position: [0, 0, 4], BoxCollider: {}}");
    const engine::Vec2 middle = engine::Screen().Size() / 2;
    EXPECT_FALSE(OVEngineHelper::IsScreenPointHitObject(middle, near, false));
    Spawn("{name: camera, Camera: {main: true}}");

    EXPECT_EQ(OVEngineHelper::ScreenPointRaycastClosestPoint(middle, engine::LayerMask::All(), 20)->object.Get(),
              &near);
    EXPECT_EQ(OVEngineHelper::ScreenPointRaycastClosestPoint(middle, engine::LayerMask::Of(3), 20)->object.Get(), &far);
    // The front of the far box is at 8 - 0.5 = 7.5, out of a reach of 5.
    EXPECT_FALSE(OVEngineHelper::ScreenPointRaycastClosestPoint(middle, engine::LayerMask::Of(3), 5));
    EXPECT_EQ(
        OVEngineHelper::ScreenPointRaycastClosestPoint(middle, engine::LayerMask::All(), 20, nullptr)->object.Get(),
        &near);
    // A null camera stands for the main one in the ray cast above, but here it means no hit, even
    // for the box in front.
    EXPECT_FALSE(OVEngineHelper::IsScreenPointHitObject(middle, near, nullptr, false));
    EXPECT_FALSE(OVEngineHelper::IsScreenPointHitObject(middle, far, false));
    EXPECT_FLOAT_EQ(OVEngineHelper::IsWorldPointHitObject({0, 0, 1}, far, true)->distance, 7.5);

    OVEngineHelper::DebugDrawBounds({{0, 0, 0}, {1, 2, 3}});
    // A box has twelve edges; the one other line was left by the calls above and outlives them.
    EXPECT_EQ(engine::DebugLines().size(), 1 + 12);
    TickFor(0.5f);
    EXPECT_EQ(engine::DebugLines().size(), 1);
    TickFor(0.6f);
    EXPECT_TRUE(engine::DebugLines().empty());

    // A camera of its own, between the two, sees only the far one; the main camera isn't asked.
    const engine::Camera* between =
        Spawn("{name: between, position: [0, 0, 6], Camera: {}}").GetComponent<engine::Camera>();
    EXPECT_EQ(OVEngineHelper::IsScreenPointHitObject(middle, far, between)->object.Get(), &far);
    EXPECT_FALSE(OVEngineHelper::IsScreenPointHitObject(middle, near, between));
    EXPECT_FALSE(OVEngineHelper::IsScreenPointHitObject(middle, near, between, true));
    EXPECT_TRUE(OVEngineHelper::IsWorldPointHitObject({0, 0, 9}, far, between));
    // The near box at 4 lies behind this camera at 6, so looking past obstacles can't reach it.
    EXPECT_FALSE(OVEngineHelper::IsWorldPointHitObject({0, 0, 9}, near, between, true));
}

}  // namespace
}  // namespace ORVIK
