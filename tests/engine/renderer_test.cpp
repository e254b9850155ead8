/*
 * Checks rendering by looking at the finished picture. Tests place models described by short
 * texts, ask for the colour seen at a world point, and count draw calls to tell whether work was
 * shared, skipped or copied. Tests built on EitherContext run once on desktop OpenGL and once on
 * OpenGL ES. Unless a test turns it, the camera looks along positive z, so smaller z is nearer,
 * and many tests build on the state their earlier steps have left.
 */
#include <fmt/format.h>

#include "engine/graphics/device.hpp"
#include "engine/graphics/light.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/destruction.hpp"
#include "support/graphics_test.hpp"

namespace engine {
namespace {

using support::IsAbout;

class Rendering : public support::GraphicsTest {
protected:
    // Takes a picture and returns how far it moved the device's running counter. It renders, so
    // calling it also counts as a picture for whatever depends on earlier ones.
    std::int64_t DrawCallsOfAPicture() {
        const std::int64_t before = Device().DrawCalls();
        CaptureScreen();
        return Device().DrawCalls() - before;
    }

    /// Looks straight down on white ground, where a thing's shadow falls as far to the right as it is high.
    void LookDownInTheSun() {
        camera->GetTransform().SetPosition({0, 10, 0});
        camera->GetTransform().SetRotation(FromEuler({90, 0, 0}));
        // Pitched 45 degrees down and turned towards positive x, so a top at height 2 throws its
        // shadow 2 to the right.
        Spawn("{name: sun, rotation: [45, 90, 0], Light: {}}");
        Place("[quad 20]");
    }

    // Meaningful only on white surfaces, where a lit point stays at 200 or above.
    bool IsShaded(Vec3 ground) { return Seen(ground).r < 200; }
};

class EitherContext : public Rendering, public testing::WithParamInterface<bool> {
protected:
    // The base has already set up its scene; the window is then opened in the context under test,
    // before the test body runs. True means OpenGL ES.
    EitherContext() { MainWindow().OpenOffscreen(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(CoreAndEmbedded, EitherContext, testing::Bool());

TEST_P(EitherContext, EveryShaderCompilesWithEachOfItsKeywords) {
    EXPECT_EQ(Device().Capabilities().type, GetParam() ? DeviceType::OpenGLES3 : DeviceType::OpenGLCore);
    const auto store =
        AssetBundle::Decode(AsBytes(support::ReadText(AppFolders().readOnly / ResourceLibrary::BuiltInFile)));
    int shaders = 0;
    for (const std::string& path : store->Paths()) {
        if (!path.ends_with(Shader::Extension)) continue;
        ++shaders;
        const auto shader = store->Load<Shader>(path);
        for (int pass = 0; pass < std::ssize(shader->Passes()); ++pass) {
            // First without keywords, then with each keyword alone; combinations are not covered.
            EXPECT_TRUE(Device().Compiles(*shader, pass, 0)) << path;
            for (const std::string& keyword : shader->Keywords()) {
                EXPECT_TRUE(Device().Compiles(*shader, pass, shader->KeywordBit(keyword))) << path << keyword;
            }
        }
    }
    // Keeps the test from passing on a store without shaders.
    EXPECT_GT(shaders, 10);
}

TEST_P(EitherContext, NearThingsCoverFarOnesAndSeeThroughOnesBlendInOrder) {
    Place("[box 2 red glow mid]", {0, 0, 0});
    // A negative scale turns the winding of the triangles around, and the box must still show its
    // front.
    Place("[box 6 6 1 green glow mid]", {0, 0, 5}).GetTransform().SetLocalScale({-1, 1, 1});
    auto& veil = Place("[pane 1 blue glow]", {0, 0, -3}, "Sprite");
    veil.overrides.SetColor(BaseColorId, Colors::White.WithAlpha(0.5f));
    EXPECT_EQ(Seen({0, -0.5f, 0}), Red);
    EXPECT_EQ(Seen({2, 0, 0}), Green);
    // The pane stands on its origin and covers y from 0 to 1, which is why the point at -0.5 above
    // shows plain red. Here half blue lies over red.
    EXPECT_THAT(Seen({0, 0.5f, 0}), IsAbout({127, 0, 127}));

    auto& behind = Place("[pane 1 green glow]", {0, 0, -2}, "Sprite");
    // Farther than the veil, it is drawn before it although it was placed later: opaque green over
    // the red, then half blue on top.
    EXPECT_THAT(Seen({0, 0.5f, 0}), IsAbout({0, 127, 127}));
    behind.sortingOrder = 1;
    // The sorting order outranks the distance, so the opaque green now goes over the veil and no
    // blue is left.
    EXPECT_EQ(Seen({0, 0.5f, 0}).b, 0);
}

TEST_P(EitherContext, BothKindsOfAntiAliasingSoftenEdgesAlsoOnAnOverlay) {
    // Turned by 20 degrees so that its edges cut through pixels; softened ones show up as greys
    // between black and white.
    Place("[box 4 4 1 glow mid turn 0 0 20]");
    for (const auto& [renderer, soft] :
         {std::pair{"{}", false}, {"{samples: 4}", true}, {"{smoothEdges: true}", true}}) {
        UseRenderer(renderer);
        const Bitmap picture = CaptureScreen();
        const auto greys = std::ranges::count_if(picture.Pixels(), [](Color32 c) { return c.r > 30 && c.r < 225; });
        EXPECT_EQ(greys > 100, soft) << renderer << greys;
    }
    // This camera draws only its blue background. The main one clears nothing but depth, so blue
    // must remain around the box even when it renders with several samples.
    Spawn("{name: under, Camera: {depth: -1, background: blue, cullingMask: []}}");
    camera->clear = CameraClear::Depth;
    UseRenderer("{samples: 4}");
    EXPECT_EQ(Seen({3.8f, 3.8f, 0}), Blue);
    EXPECT_EQ(Seen({0, 0, 0}), White);
}

TEST_P(EitherContext, ShadowsFollowLastingChangesAndAreNotDrawnAgainForMovers) {
    LookDownInTheSun();
    auto& post = Place("[box 1 2 1]", {-2, 0, 2});
    // The post is 2 high and ends at x = -1.5, so its shadow reaches to 0.5.
    EXPECT_TRUE(IsShaded({-0.5f, 0, 2}));
    // The side towards the sun, the top of the post and open ground.
    EXPECT_FALSE(IsShaded({-3, 0, 2}) || IsShaded({-2, 2, 2}) || IsShaded({3, 0, -3}));

    auto& newcomer = Place("[box 1 2 1]", {-2, 0, -2});
    for (int frame = 0; frame < 30; ++frame) {
        newcomer.GetTransform().SetPosition({-2, 0, -2 + frame * 0.001f});
        Tick();
        // One call each for the ground, the post and the newcomer, which leaves none for drawing
        // the shadows again while it moves.
        ASSERT_EQ(DrawCallsOfAPicture(), 3);
    }
    // Once it has rested for a while its shadow is there.
    TickFor(0.5f);
    EXPECT_TRUE(IsShaded({-0.5f, 0, -2}));
    DestroyImmediate(post.Owner());
    // No tick comes between: losing or moving a thing that had settled must show in the very next
    // picture.
    EXPECT_FALSE(IsShaded({-0.5f, 0, 2}));
    newcomer.GetTransform().SetPosition({3, 0, 3});
    EXPECT_FALSE(IsShaded({-0.5f, 0, -2}));
}

TEST_P(EitherContext, StillThingsAreCopiedFromTheLastPictureUntilTheyOrTheViewChange) {
    UseRenderer("{smoothEdges: true}");
    auto& still = Place("[box 2 green glow mid]");
    auto& mover = Place("[box 1 red glow mid]", {3, 0, 0});
    mover.shadow = Shadow::Blob;
    const std::int64_t drawn = DrawCallsOfAPicture();
    // The second picture still draws everything; only the third can gain from a copy.
    EXPECT_EQ(DrawCallsOfAPicture(), drawn);
    EXPECT_LT(DrawCallsOfAPicture(), drawn) << "the third picture copies the green box";
    EXPECT_EQ(Seen({0, 0, 0}), Green);
    EXPECT_EQ(Seen({3, 0, 0}), Red);

    struct Change {
        const char* name;
        std::function<void()> make;
        /// At x = 0, -2.5 and 3.
        std::array<Color32, 3> seen;
    };
    // The changes build on each other, so the order matters: the box painted black is the one that
    // moves, and it is blue from the mesh change on.
    const Change changes[] = {
        {"the background", [&] { camera->background = Colors::White; }, {Green, White, Red}},
        {"a mover in front",
         [&] {
             mover.GetTransform().SetPosition({0, 0, -2});
         },
         {Red, White, White}},
        {"a mover gone",
         [&] {
             mover.GetTransform().SetPosition({3, 0, 0});
         },
         {Green, White, Red}},
        {"a colour", [&] { still.overrides.SetColor(BaseColorId, Colors::Black); }, {Black, White, Red}},
        {"a place",
         [&] {
             still.GetTransform().SetPosition({-2.5f, 0, 0});
         },
         {White, Black, Red}},
        {"a mesh",
         [&] {
             still.overrides.Remove(BaseColorId);
             still.mesh = Model("[box 2 blue glow mid]");
         },
         {White, Blue, Red}},
        {"the view",
         [&] {
             // Further than half the blue box's height of 2, so a copy kept from the old view
             // would show background where the box is now expected.
             camera->GetTransform().SetPosition({0, 1.5f, -10});
         },
         {White, Blue, Red}},
    };
    for (const auto& [change, make, seen] : changes) {
        make();
        // Three pictures, since a copy is first used in the third and a stale one would show only
        // then.
        for (int picture = 0; picture < 3; ++picture) {
            const Bitmap shown = CaptureScreen();
            for (int i = 0; i < 3; ++i) {
                // In the same order as the colours in seen.
                const Vec3 point{std::array{0.0f, -2.5f, 3.0f}[i], 0, 0};
                EXPECT_EQ(At(shown, point), seen[i]) << change << ", picture " << picture << " at x = " << point.x;
            }
        }
    }
}

TEST_F(Rendering, MoversShareOneDrawOfBlobsAndTheShadeIsCoolerThanTheSun) {
    LookDownInTheSun();
    // The large box is 20 up, behind the camera at 10, so it is out of the picture while the
    // ground beside the tiny one can be seen.
    for (const float x : {-2, 2}) Place("[box 2 at 0 20 0, box .1]", {x, 0, 0}).shadow = Shadow::Blob;
    // The ground, the two things, and a single call for both blobs.
    EXPECT_EQ(DrawCallsOfAPicture(), 4);
    const Color32 shade = Seen({2.3f, 0, 0});
    const Color32 sun = Seen({0, 0, 3});
    EXPECT_LT(shade.r, shade.b);
    EXPECT_GT(sun.r, sun.b);
}

TEST_F(Rendering, CamerasShowTheirLayersAndDrawIntoTexturesFirst) {
    Place("[box 2 red glow mid]").Owner().SetLayer(3);
    camera->cullingMask = LayerMask::AllBut(3);
    // Left out by its layer. Red can therefore reach the main picture below only through the
    // texture.
    EXPECT_EQ(Seen({}), Black);

    // The depth of 9 would put this camera late, yet its texture has to be ready when the main
    // camera shows it.
    auto& filming = Spawn("{name: f, position: [0, 0, -5], Camera: {depth: 9, cullingMask: [3], background: '#0000'}}")
                        .Require<Camera>();
    filming.targetTexture = std::make_shared<RenderTexture>(Vec2i(20), 0);
    auto& shown = SceneObject::Create("shown").AddComponent<SpriteRenderer>();
    // At 2 pixels per unit the sprite is 10 units wide and covers the view of 8.
    shown.SetSprite(std::make_shared<Sprite>(filming.targetTexture, Rect{0, 0, 20, 20}, Vec2(0.5f), 2));
    camera->background = Colors::Blue;
    EXPECT_EQ(Seen({}), Red);
    // Inside the sprite, where the transparent background lets the blue through.
    EXPECT_EQ(Seen({3, 3, 0}), Blue);
    EXPECT_EQ(filming.targetTexture->ReadPixels().At(0, 0).a, 0);
}

TEST_F(Rendering, ScreenPointsAndRaysAgreeWithThePicture) {
    const Vec3 point(2, 1, 3);
    Place("[ball .4 red glow]", point);
    camera->GetTransform().SetRotation(FromEuler({5, 10, 20}));
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_EQ(Seen(point), Red);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        // The z of the screen point carries the depth, without which there would be no way back to
        // the same world point.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-4f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Holds only if the ray passes through the point and its direction has length one.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(Rendering, TexturesSurvivePngAndShowLaterChangesTheRightWayUp) {
    Bitmap pixels({2, 2}, Green);
    pixels.At(0, 0) = {255, 0, 0, 128};
    const auto texture = std::make_shared<Texture>(Bitmap(), TextureFilter::Point);
    texture->OnLoaded(pixels.ToPng());
    // Equality includes alpha, so the half-transparent red must not have been changed on the way.
    EXPECT_EQ(texture->ReadPixels(), pixels);
    EXPECT_THROW(Bitmap::FromPng(AsBytes("no picture")), FormatError);

    // At half a pixel per unit each pixel is 2 units wide, with centres at -1 and 1.
    SceneObject::Create("s").AddComponent<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(texture, Rect{0, 0, 2, 2}, Vec2(0.5f), 0.5f));
    // Pixel (0, 0) is the bottom left one. Its alpha of 128 over black gives half red.
    EXPECT_THAT(Seen({-1, -1, 0}), IsAbout({128, 0, 0}));
    for (const Color32 color : {White, Blue}) {
        // Reaches beyond the texture and is cut to the one pixel at the top right; the one below
        // it must stay green.
        texture->Paste(Bitmap({5, 5}, color), {1, 1});
        EXPECT_EQ(Seen({1, 1, 0}), color);
        EXPECT_EQ(Seen({1, -1, 0}), Green);
    }
}

TEST(Bitmaps, APngReadInBandsIsTheWholePictureTopBandFirst) {
    // An odd size, so that bands of 8 rows do not divide it evenly.
    Bitmap pattern({37, 23});
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            // The first two channels make every pixel distinct: 36 * 7 = 252 and 22 * 11 = 242
            // still fit a byte. The product goes past 255 and wraps, which does no harm here.
            pattern.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                static_cast<std::uint8_t>((x + y) * 3), static_cast<std::uint8_t>(x * y)};
        }
    }
    for (const bool withAlpha : {true, false}) {
        const Bytes png = pattern.ToPng(withAlpha);
        for (const int rows : {1, 8, 23, 100}) {
            Bitmap assembled(pattern.Size());
            std::vector<int> firstRows;
            Bitmap::ReadPngBands(png, rows, [&](Bitmap& band, int firstRow) {
                EXPECT_LE(band.Size().y, rows);
                firstRows.push_back(firstRow);
                assembled.Paste(band, {0, firstRow});
            });
            // Compared with the decoded file rather than the pattern, as alpha is lost when it is
            // not written.
            EXPECT_EQ(assembled, Bitmap::FromPng(png)) << withAlpha << rows;
            // Row 0 is at the bottom, so a picture read from the top gives falling first rows.
            EXPECT_TRUE(std::ranges::is_sorted(firstRows, std::greater())) << rows;
            // Rounded up: 23 rows in bands of 8 make (23 + 7) / 8 = 3 bands, and in bands of 100 a
            // single one.
            EXPECT_EQ(firstRows.size(), static_cast<std::size_t>((23 + rows - 1) / rows));
        }
        const auto ignore = [](Bitmap&, int) {};
        // A file cut in half must throw and not pass for a shorter picture.
        EXPECT_THROW(Bitmap::ReadPngBands(ByteSpan(png).first(png.size() / 2), 8, ignore), FormatError);
        EXPECT_THROW(Bitmap::ReadPngBands(AsBytes("no picture"), 8, ignore), FormatError);
    }
}

TEST_F(Rendering, APackedPictureTallerThanABandArrivesWholeAndTheRightWayUp) {
    Bitmap pixels({150, 150}, Green);
    // Rows count from the bottom, so this is the upper half.
    pixels.Paste(Bitmap({150, 75}, Red), {0, 75});
    const auto texture = std::make_shared<Texture>(Bitmap(), TextureFilter::Point);
    texture->OnLoaded(pixels.ToPng());
    SceneObject::Create("s").AddComponent<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(texture, Rect{0, 0, 150, 150}, Vec2(0.5f), 25.0f));
    // At 25 pixels per unit the sprite reaches from -3 to 3. The four points lie near its ends and
    // on both sides of the seam, so a band that is misplaced or upside down would show.
    EXPECT_EQ(Seen({0, 2.5f, 0}), Red);
    EXPECT_EQ(Seen({0, 0.5f, 0}), Red);
    EXPECT_EQ(Seen({0, -0.5f, 0}), Green);
    EXPECT_EQ(Seen({0, -2.5f, 0}), Green);
}

TEST_F(Rendering, ALightTextureMultipliesItsRenderer) {
    auto& wall = Place("[box 2 glow mid]");
    wall.lightMapIndex = 0;
    // The index points at a set that does not exist yet, and the wall is drawn as without one.
    EXPECT_EQ(Seen({}), White);
    LightMapSets().push_back({std::make_shared<Texture>(Bitmap({1, 1}, {128, 64, 0}))});
    // The light counts double: 128 becomes 256 and is cut to 255, and 64 becomes 128.
    EXPECT_THAT(Seen({}), IsAbout({255, 128, 0}));
}

TEST_F(Rendering, SkinnedPartsFollowTheBonesOfTheirOwnCopy) {
    const auto mesh = Model("[box 1 green glow mid, box 1 red glow mid at 2 1 0 bone arm]", {{"arm", {0, 1, 0}}});
    Resources().AddBundle(std::make_shared<AssetBundle>(
        "models", std::vector<AssetRecord>{{"body", "Mesh", support::Yaml("bones: [{}, {name: arm, at: [0, 1, 0]}]"),
                                            Mesh::Encode(mesh->GetGeometry(), {})}}));
    auto& original =
        Spawn("{name: a, SkinnedMeshRenderer: {mesh: body}, children: [{name: arm, position: [0, 1, 0]}]}");
    EXPECT_EQ(Seen({2, 1, 0}), Red);

    auto& copy = SceneObject::Instantiate(original, {-2, -3, 0}, NoRotation);
    copy.Child(0).GetTransform().SetLocalRotation(FromEuler({0, 0, 90}));
    // The copy's arm is at (-2, -2), and the quarter turn takes the red box from 2 to its right to
    // 2 above it.
    EXPECT_EQ(Seen({-2, 0, 0}), Red);
    EXPECT_EQ(Seen({-2, -3, 0}), Green);
    // Where the red box would be if the copy's arm had not turned.
    EXPECT_EQ(Seen({0, -2, 0}), Black);
    // The original keeps its own bones and does not follow the copy's.
    EXPECT_EQ(Seen({2, 1, 0}), Red);
}

TEST_F(Rendering, AMeshBelowASkinnedOneIsDrawnInItsCallAndTakesItsTintAndItsFarForm) {
    // The body spans 3 units, and so is drawn in its far form below a scale of about 2; the tool alone always would be.
    const auto body = Model("[box 1 green glow mid, box 1 green glow mid at 2 1 0 bone arm]", {{"arm", {0, 1, 0}}});
    const auto tool = Model("[box .5 blue glow mid]");
    const auto toolFar = Model("[box .5 red glow mid]");
    const Value bones = support::Yaml("bones: [{}, {name: arm, at: [0, 1, 0]}]");
    // The body's two forms are equal, so only the tool's colour tells which form was taken: blue
    // near, red far.
    Resources().AddBundle(std::make_shared<AssetBundle>(
        "models",
        std::vector<AssetRecord>{
            {"body", "Mesh", bones, Mesh::Encode(body->GetGeometry(), {}, Mesh::Encode(body->GetGeometry(), {}))},
            {"tool", "Mesh", Value::Map(),
             Mesh::Encode(tool->GetGeometry(), {}, Mesh::Encode(toolFar->GetGeometry(), {}))}}));
    auto& fighter = Spawn(
        "{name: a, SkinnedMeshRenderer: {mesh: body, shadow: 'Off'}, children: [{name: arm, position: [0, 1, 0], "
        "children: [{name: hand, position: [-1, 0, -1], MeshRenderer: {mesh: tool, shadow: 'Off'}}]}]}");
    auto& skin = fighter.Require<SkinnedMeshRenderer>();
    auto& arm = *fighter.Find("arm");
    auto& held = fighter.Find("arm/hand")->Require<MeshRenderer>();
    // One call for body and tool together. Shadows are off, so they cannot add any.
    EXPECT_EQ(DrawCallsOfAPicture(), 1);
    EXPECT_EQ(Seen({-1, 1, 0}), Red);
    EXPECT_EQ(Seen({0, 0, 0}), Green);

    arm.GetTransform().SetLocalRotation(FromEuler({0, 0, 90}));
    // The turn swings the hand from (-1, 1) to the origin, and its z of -1 keeps it in front of
    // the green box.
    EXPECT_EQ(Seen({0, 0, 0}), Red);
    EXPECT_EQ(Seen({-1, 1, 0}), Black);
    fighter.GetTransform().SetLocalScale(Vec3(2.5f));
    // The body now spans 7.5 units and is past the limit. The tool, at 1.25 units, goes by the
    // body's size and not by its own.
    EXPECT_EQ(Seen({0, 0, 0}), Blue);
    fighter.GetTransform().SetLocalScale(Vec3(1));
    camera->kind = CameraKind::Preview;
    // A preview shows the near form whatever the size.
    EXPECT_EQ(Seen({0, 0, 0}), Blue);
    camera->kind = CameraKind::Game;
    skin.overrides.SetColor("_Flash", Colors::White);
    // Set on the body's renderer only, and seen on the tool.
    EXPECT_EQ(Seen({0, 0, 0}), White);
    skin.overrides = {};

    // Drawn otherwise, or mirrored against it, it is drawn on its own, in its own far form.
    held.overrides.SetColor(BaseColorId, Colors::White);
    // An override on the tool alone is enough to part them.
    EXPECT_EQ(DrawCallsOfAPicture(), 2);
    held.overrides = {};
    held.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(DrawCallsOfAPicture(), 2);
    EXPECT_EQ(Seen({0, 0, 0}), Red);
    held.GetTransform().SetLocalScale(Vec3(1));
    // With no body to join, the tool is drawn alone and needs its single call.
    skin.SetEnabled(false);
    EXPECT_EQ(DrawCallsOfAPicture(), 1);
    EXPECT_EQ(Seen({0, 0, 0}), Red);
    skin.SetEnabled(true);
    held.Owner().SetParent(nullptr);
    EXPECT_EQ(DrawCallsOfAPicture(), 2);
    held.Owner().SetParent(&arm);
    EXPECT_EQ(DrawCallsOfAPicture(), 1);
    // Back under the arm it shares the call again, in the place it had before.
    EXPECT_EQ(Seen({0, 0, 0}), Red);
}

TEST_F(Rendering, AMeshThatLooksSmallIsDrawnInItsFarForm) {
    // The screen is 128 pixels for 8 units: the far form starts below 100 pixels, at 6.25 units.
    const auto far = Model("[box 1 green glow mid]");
    const auto near = Model("[box 1 red glow mid]");
    Resources().AddBundle(std::make_shared<AssetBundle>(
        "models",
        std::vector<AssetRecord>{{"thing", "Mesh", Value::Map(),
                                  Mesh::Encode(near->GetGeometry(), {}, Mesh::Encode(far->GetGeometry(), {}))}}));
    auto& thing = Spawn("{name: a, MeshRenderer: {mesh: thing}}");
    ASSERT_NE(thing.Require<MeshRenderer>().mesh->FarForm(), nullptr);
    // At 16 pixels per unit, 6 units are 96 pixels and 6.5 are 104. Going back to 1 shows that the
    // choice is made anew for each picture.
    for (const auto& [size, seen] : {std::pair{6.0f, Green}, {6.5f, Red}, {1.0f, Green}}) {
        thing.GetTransform().SetLocalScale(Vec3(size));
        EXPECT_EQ(Seen({}), seen) << size;
    }
    // In the earlier view 5 units were 80 pixels and far. The narrower view lifts them over 100,
    // so what counts is the size on screen.
    camera->orthographicSize = 3;
    thing.GetTransform().SetLocalScale(Vec3(5));
    EXPECT_EQ(Seen({}), Red);
    thing.GetTransform().SetLocalScale(Vec3(1));
    EXPECT_EQ(Seen({}), Green);
    camera->kind = CameraKind::Preview;
    EXPECT_EQ(Seen({}), Red);
}

TEST_F(Rendering, WhatIsOutOfViewIsSkippedAndWhatIsInViewNever) {
    auto& street = Place("[ball .5 red glow repeat 200 1 0 0]");
    // The mesh must consist of many clusters, or there would be nothing to skip within it.
    ASSERT_GT(street.mesh->Clusters().size(), 10);
    // The 200 balls start at the given x, so the view lies near the start, the middle and the end
    // of the street; at -194 the last ball is at 5.
    for (const float x : {-10.0f, -99.0f, -194.0f}) {
        street.GetTransform().SetPosition({x, 0, 0});
        EXPECT_EQ(DrawCallsOfAPicture(), 1);
        // The points close to both edges would turn black if a cluster that is partly in view were
        // dropped.
        for (const float seen : {-3.9f, 0.0f, 3.9f}) EXPECT_EQ(Seen({seen, 0, 0}), Red);
    }
    street.GetTransform().SetPosition({10, 0, 0});
    // The first ball is at 10 and the view ends at 4, so not a single call is made.
    EXPECT_EQ(DrawCallsOfAPicture(), 0);
}

TEST_F(Rendering, ParticlesFlyEndAndPlayAgainWithoutTouchingTheGamesRandomNumbers) {
    SeedRandom(1);
    auto& sparks = Spawn("{name: p, ParticleSystem: {burst: 5, spread: 0, speed: 4, size: 1, colors: [red]}}")
                       .Require<ParticleSystem>();
    auto& smoke = Spawn("{name: s, position: 50, ParticleSystem: {rate: 10, loop: true, prewarm: true, lifetime: 2}}")
                      .Require<ParticleSystem>();
    // Prewarmed, it begins as if it had long been running: 10 a second living 2 seconds make 20.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 2);
    TickFor(0.5f);
    // Speed 4 for half a second, straight up as there is no spread.
    EXPECT_EQ(Seen({0, 2, 0}), Red);
    EXPECT_EQ(Seen({0, 0, 0}), Black);
    TickFor(3);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_NEAR(smoke.ParticleCount(), 20, 2);

    sparks.Owner().SetActive(false);
    // Being switched on again starts the burst afresh.
    sparks.Owner().SetActive(true);
    Tick();
    EXPECT_EQ(sparks.ParticleCount(), 5);
    // A fresh generator with the same seed gives the same number only if the particles took none
    // from the shared one.
    EXPECT_EQ(Random().Next(), RandomGenerator(1).Next());
}

TEST_F(Rendering, SeeThroughNeighboursThatAreDrawnAlikeShareADrawAndStillBlendInOrder) {
    // Spawns a single still particle that lives through the test. The colour is quoted in the text
    // because a bare # would start a comment.
    const auto square = [this](std::string_view color, float z) {
        Spawn(
            fmt::format("{{name: p, position: [0, 0, {}], ParticleSystem: {{burst: 1, speed: 0, lifetime: 100, "
                        "size: 2, figure: Square, colors: ['{}']}}}}",
                        z, color));
    };
    square("#ff000080", 2);
    square("#0000ff80", 0);
    Tick();
    EXPECT_EQ(DrawCallsOfAPicture(), 1);
    // Red is farther and goes first: half red over black is 128, and half blue over that leaves 64
    // red and 128 blue. The other order would swap the two.
    EXPECT_THAT(Seen({}), IsAbout({64, 0, 128}));

    // Drawn otherwise, it parts them; the three still blend from far to near.
    auto& pane = Place("[pane 1 green glow]", {0, 0, 1}, "Sprite");
    pane.overrides.SetColor(BaseColorId, Colors::White.WithAlpha(0.5f));
    EXPECT_EQ(DrawCallsOfAPicture(), 3);
    // Half green at z = 1 comes between: red 128, 64, 32, then green 128, 64, and blue 128 on top.
    EXPECT_THAT(Seen({}), IsAbout({32, 64, 128}));
    square("#00ff0080", 3);
    Tick();
    // The new square is the farthest and next to the red one, so it joins that draw and the count
    // stays the same.
    EXPECT_EQ(DrawCallsOfAPicture(), 3);
}

}  // namespace
}  // namespace engine
