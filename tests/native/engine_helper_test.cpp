/*
 * Checks the static helpers for parsing vectors, reading nested maps, throttling clicks and
 * listing files. The tests don't depend on one another: each sets the device density, clock or
 * folder tree it needs through the fixture, then compares results. The click test runs one
 * scenario against two throttles in turn.
 */
#include "native/util/engine_helper.hpp"

#include "native/ov_native.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {
namespace {

using EngineHelper = support::EngineTest;

// The 2D forms give y as 0 when three parts are present: "(1.5, -2, 3)" reads as (1.5, 0), while
// the 3D form reads (1.5, -2, 3). Without a comma, as in "(7)", even the first number is dropped.
TEST_F(EngineHelper, EachVectorFormHasItsOwnSeparatorAndAMissingPartIsZero) {
    using engine::Vec2;
    using engine::Vec3;
    // The text, and what the position, the 2D and the 3D forms read in it. The last two skip one space after a comma,
    // and only a space: a text written without it loses no digit or sign.
    const std::tuple<const char*, Vec2, Vec2, Vec3> cases[] = {
        {"(320,50)", {320, 50}, {320, 50}, {320, 50, 0}},
        {"(1.5,-2,-3)", {1.5, 0}, {1.5, 0}, {1.5, -2, -3}},
        {"(1.5, -2)", {1.5, -2}, {1.5, -2}, {1.5, -2, 0}},
        {"(1.5, -2, 3)", {1.5, 0}, {1.5, 0}, {1.5, -2, 3}},
        {"(1,", {1, 0}, {1, 0}, {1, 0, 0}},
        {"(x, 2)", {0, 2}, {0, 2}, {0, 2, 0}},
        {"(1, 2,", {1, 2}, {1, 2}, {1, 2, 0}},
        {"(7)", {}, {}, {}},
        {",5)", {}, {}, {}},
        {"(,", {}, {}, {}},
        {"", {}, {}, {}},
    };
    for (const auto& [text, position, vector2, vector3] : cases) {
        EXPECT_EQ(OVEngineHelper::ParsePositionString(text), position) << text;
        EXPECT_EQ(OVEngineHelper::ParseVector2String(text), vector2) << text;
        EXPECT_EQ(OVEngineHelper::ParseVector3String(text), vector3) << text;
    }
}

TEST_F(EngineHelper, ReadsTheDeviceAndNestedMaps) {
    EXPECT_EQ(OVEngineHelper::GetSystemYMDHMS().substr(0, 12), "202501151200");
    // A density of 0 leaves lengths unscaled; at 320 the factor is 320 / 160 = 2, so 20 pixels are
    // 10 dp.
    engine::SystemInfo().SetScreenDpi(0);
    EXPECT_EQ(OVEngineHelper::Dp2Pixel(10.0f), 10);
    engine::SystemInfo().SetScreenDpi(320);
    EXPECT_EQ(OVEngineHelper::Pixel2Dp(engine::Vec2(20, 4)), engine::Vec2(10, 2));

    const engine::Value map = support::Yaml("{a: {b: 4}}");
    EXPECT_EQ(OVEngineHelper::ReadDictIntByKeys(map, {"a", "b"}), 4);
    // Stepping below the leaf 4 yields no value, but a key absent from the top level throws.
    EXPECT_EQ(OVEngineHelper::ReadDictStringByKeys(map, {"a", "b", "c"}), std::nullopt);
    EXPECT_THROW(OVEngineHelper::ReadDictFloatByKeys(map, {"b"}), engine::ContentError);
}

TEST_F(EngineHelper, AClickWithinTheGapIsRefusedAndDoesNotRestartIt) {
    // The helper's throttle and the bridge's keep their times apart: each sees its own first click.
    using Throttle = bool (*)(std::string_view, float);
    // The clock runs on between the two passes, so the second throttle's first click comes at the
    // very moment the first one accepted its last.
    for (const Throttle canClick : {Throttle{&OVEngineHelper::CanClick}, Throttle{&OVNative::CanClick}}) {
        EXPECT_TRUE(canClick("playClick", 3));
        clock->Advance(2);
        EXPECT_FALSE(canClick("playClick", 3));
        EXPECT_TRUE(canClick("other", 3));
        clock->Advance(1);
        // Had the refusal at 2 s restarted the gap, the click at 3.25 s would be refused too.
        EXPECT_FALSE(canClick("playClick", 3)) << "the gap must be exceeded";
        clock->Advance(0.25);
        EXPECT_TRUE(canClick("playClick", 3));
        EXPECT_FALSE(canClick("playClick", 3));
    }
}

TEST_F(EngineHelper, ListsFilesWithoutExcludedFolders) {
    const std::string root = folder.Path() / "tree";
    // The file in.meta belongs to the folder "in", so it isn't listed even when meta files are
    // asked for.
    for (const char* file : {"/a", "/a.meta", "/in.meta", "/in/b", "/skip/c"}) support::WriteText(root + file, "");
    const std::string excluded[] = {"skip"};
    EXPECT_THAT(OVEngineHelper::QueryAllFilePaths(root, false, excluded),
                testing::ElementsAre(root + "/a", root + "/in/b"));
    EXPECT_THAT(OVEngineHelper::QueryAllFilePaths(root, true, excluded),
                testing::UnorderedElementsAre(root + "/a", root + "/a.meta", root + "/in/b"));
}

}  // namespace
}  // namespace ORVIK
