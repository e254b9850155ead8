/*
 * Checks the engine helpers for geometry, scene objects, textures and clicks. The geometry tests
 * run without a fixture, while the others use a canvas fixture that creates objects from short
 * descriptions and advances frames. Results are compared with values worked out from the input,
 * and the texture test also covers arguments that have to be refused.
 */
#include "base/engine_helper/geometry.hpp"
#include "base/engine_helper/objects.hpp"
#include "base/extensions/scene_extensions.hpp"
#include "base/extensions/texture_extensions.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "support/canvas_test.hpp"

namespace ORVIK {
namespace {

using namespace EngineHelper;
using namespace Extensions;
using engine::Color32;
using engine::Vec2;
using engine::Vec3;
using EngineHelperTest = support::CanvasTest;

TEST(Geometry, MeasuresInThePlane) {
    const std::pair<Vec2, float> angles[] = {{{0, 1}, 90}, {{0, -1}, -90}, {{-1, 0}, -180}, {{0, 0}, 0}};
    for (const auto& [to, angle] : angles) EXPECT_FLOAT_EQ(CalcIncludedAngle(Vec2(1, 0), to), angle);
    // Both are taken as endless lines: y = x and x + y = 4 meet at (2, 2), beyond the points
    // given.
    EXPECT_EQ(CalcLineIntersection({0, 0}, {1, 1}, {4, 0}, {3, 1}), Vec2(2, 2));
    Vec2 closest;
    float distance = 0;
    EXPECT_TRUE(ClosestPointOnLine({0, 0}, {10, 0}, {5, 3}, closest, distance));
    EXPECT_EQ(std::pair(closest, distance), std::pair(Vec2(5, 0), 3.0f));
    // The result says whether the foot of the perpendicular lies within the segment. If not, the
    // nearer end is still filled in: from (13, 4) to (10, 0) is 5.
    EXPECT_FALSE(ClosestPointOnLine({0, 0}, {10, 0}, {13, 4}, closest, distance));
    EXPECT_EQ(std::pair(closest, distance), std::pair(Vec2(10, 0), 5.0f));

    using Polygon = std::vector<Vec2>;
    const Polygon square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(IsPointInPoly({1, 1}, square));
    EXPECT_FALSE(IsPointInPoly({-1, 1}, square) || IsPointInPoly({3, 1}, square));
    for (const Polygon& polygon :
         {Polygon{{0, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, Polygon{{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}}) {
        Polygon optimized{{9, 9}};
        OptimizePolygon(polygon, optimized, 0.01f);
        EXPECT_EQ(optimized, square);
    }
}

TEST(Geometry, ApproximatesNumbersAndHues) {
    // The angle is cut to whole degrees: -390.9 becomes -390, which is -30 after a full turn.
    EXPECT_EQ(HighPerformanceSin(-390.9f), -0.5f);
    EXPECT_NEAR(Sqrt(4), 2, 0.004);
    // Past a limit, a tenth of the excess is let through, up to 1: 20 gives 10 + 0.1 * 10 = 11,
    // and -20 gives -1 instead of -2.
    EXPECT_EQ(std::pair(Clamp(20, 0, 10, 0.1f, 1), Clamp(-20, 0, 10, 0.1f, 1)), std::pair(11.0f, -1.0f));
    for (int hue = 0; hue < 360; hue += 25) EXPECT_NEAR(RGB2Hue(Hue2RGB(-hue)), hue, 0.001);
}

TEST_F(EngineHelperTest, FindsObjectsByNameAndPath) {
    auto& top =
        Spawn("{name: top, children: [{name: a, children: [{name: x}]}, {name: x}, {name: a, children: [{name: y}]}]}");
    // The nearer level wins: the second child is found before the x inside the first.
    EXPECT_EQ(FindObjectByNameInAllChildren(&top, "x"), &top.Child(1));
    const auto& deep = top.Child(0).Child(0);
    EXPECT_EQ(FindByHierarchyPath(GetHierarchyPath(deep)), &deep);
    EXPECT_FALSE(FindByHierarchyPath(GetHierarchyPath(deep.GetTransform())));
    // A path goes through the first object of each name only.
    EXPECT_FALSE(FindByHierarchyPath("top/a/y"));
    EXPECT_FALSE(FindByHierarchyPath("top//a"));
    EXPECT_EQ(CalcLayer(std::vector<std::string>{"Water", "unknown"}).bits, 0x80000010);
}

TEST_F(EngineHelperTest, MeasuresCombinesAndReshadesMeshes) {
    const auto quad = std::make_shared<engine::Mesh>();
    quad->Edit().AddQuad({{{{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}}});
    auto& top = Spawn("{name: top, position: [10, 0, 0], children: [{name: a, position: [2, 0, 5]}, {name: b}]}");
    for (engine::SceneObject* child : top.Children()) {
        child->AddComponent<engine::MeshRenderer>().mesh = child->AddComponent<engine::MeshCollider>().mesh = quad;
    }
    // x runs from 10 to 13, since a stands at 12 and is 1 wide, and z runs from b's 0 to a's 5.
    EXPECT_EQ(CalcObjectBoundsInWorld(top).Size(), Vec3(3, 1, 5));

    CombineMeshCollidersToTarget(top);
    Tick();
    const auto hit = engine::CastRay({{12.5f, 0.25f, 0}, engine::ForwardAxis}, 100);
    ASSERT_TRUE(hit);
    // The ray meets a's quad at z = 5, but the collider that is hit now belongs to the parent.
    EXPECT_EQ(std::pair(hit->object.Get(), hit->distance), std::pair(&top, 5.0f));

    const auto shader = engine::Shader::Find("Sprite");
    SetShader(top, shader);
    EXPECT_EQ(FindComponent<engine::MeshRenderer>(&top, "a")->SharedMaterial()->GetShader(), shader);
    EXPECT_NE(engine::Material::Default("Lit")->GetShader(), shader);
}

TEST_F(EngineHelperTest, CutsAndShrinksTextures) {
    constexpr Color32 Red{255, 0, 0, 255};
    engine::Bitmap pixels({101, 51});
    pixels.Paste(engine::Bitmap({41, 10}, Red), {60, 4});
    const auto texture = std::make_shared<engine::Texture>(pixels);
    // Up is 51 - 4 - 10 = 37 empty rows, as y counts from the bottom, and right is 101 - 60 - 41 =
    // 0.
    EXPECT_EQ(GetTrimMaxValue(*texture), (Border{37, 4, 60, 0}));
    // -1 means the measured border, while the 1 on the right cuts a column off the red, from 41 to
    // 40.
    EXPECT_EQ(TrimCustom(*texture, -1, -1, -1, 1)->ReadPixels(), engine::Bitmap({40, 10}, Red));
    EXPECT_FALSE(TrimCustom(engine::Texture(engine::Bitmap({2, 2})), -1, -1, -1, -1));
    for (const Border window : {Border{60, 60, 0, 0}, Border{0, 0, -2, 0}, Border{0, 0, 5, -3}})
        EXPECT_THROW(TrimCustom(*texture, window.up, window.down, window.left, window.right), std::invalid_argument);
    EXPECT_THROW(TrimCustom(engine::Texture(engine::Bitmap({2, 2})), 0, 0, 3, 0), std::invalid_argument);
    // The rectangle reaches 6 columns past the right edge, and these repeat the last column
    // instead of wrapping round to empty pixels.
    EXPECT_EQ(CreateTextureFromAtlas(*texture, {99, 5, 8, 2}, 101, 51)->ReadPixels(), engine::Bitmap({8, 2}, Red));

    EXPECT_THROW(Scale(nullptr, 0.5f), std::invalid_argument);
    const engine::Bitmap half = Scale(texture, 0.5f)->ReadPixels();
    EXPECT_EQ(half.Size(), engine::Vec2i(50, 25));
    EXPECT_EQ(std::pair(half.At(40, 4), half.At(40, 20).a), std::pair(Red, std::uint8_t{0}));
    // 50 by 25 doubles to 100 by 50, which leaves 25 above and below.
    EXPECT_EQ(BestFit(engine::Texture(half), 100, 100), (engine::Rect{0, 25, 100, 50}));
}

TEST_F(EngineHelperTest, AnUpClickComesAfterTheSpringAndOnceForADoubleTap) {
    auto& button = Show("{name: button, Image: {}}");
    int clicks = 0;
    OnUpClick(button, [&] { ++clicks; });
    Tap(button);
    Tick(3);
    EXPECT_EQ(clicks, 0);
    TickFor(0.3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(1));

    Tap(button);
    Tap(button);
    TickFor(0.4f);
    // Two quick taps add one click, from 1 to 2.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace ORVIK
