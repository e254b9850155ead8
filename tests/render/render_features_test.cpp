/*
 * Renders small scenes through renderer features and checks single pixels, the orders of the
 * passes and the textures that stay behind. Use builds a renderer around one feature and hands
 * that feature back, so a test can change its settings between frames. Watch then appends a Probe,
 * which copies a global texture while the frame is still running. Seen reads a pixel of the screen
 * and At one of a picture, both at a point given in world space.
 */
#include <fmt/format.h>

#include "engine/graphics/texture_pool.hpp"
#include "engine/platform/screen.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/destruction.hpp"
#include "render/fog/depth_fog.hpp"
#include "render/glow/out_glow_object.hpp"
#include "render/grab/grab_pass.hpp"
#include "render/reflections/planar_reflections.hpp"
#include "render/scan_line/scaning_line_render.hpp"
#include "support/graphics_test.hpp"
#include "support/project_folders.hpp"

namespace torvane {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes the orders of the passes of the features before it, and copies a global texture after the transparents.
struct Probe final : RenderFeature, RenderPass {
    explicit Probe(const char* watched) : RenderPass(PassOrder::AfterTransparents), watched(watched) {}

    void Create() override {}
    // Sees only the passes enqueued so far, so the probe has to be the last feature. The orders
    // are taken before its own pass goes in, and cleared first because this runs for every frame.
    void AddRenderPasses(RenderContext& context) override {
        orders.clear();
        for (const RenderPass* pass : context.Passes()) orders.push_back(pass->order);
        context.Enqueue(*this);
    }
    void Execute(RenderContext&) override {
        const auto texture = GlobalProperties().GetTexture(watched);
        // A texture that isn't set leaves the picture as it was, which is empty on a first frame.
        if (!texture) return;
        const RenderTexture copy(texture->Size(), 0);
        CommandList("Probe").Blit(*texture, &copy, *Material::Default("Hidden/Copy"), 0);
        picture = copy.ReadPixels();
    }

    ShaderId watched;
    std::vector<int> orders;
    Bitmap picture;
};

class Features : public support::GraphicsTest {
protected:
    // The doubled braces come out as single ones: "type: GrabPass" gives "{samples: 1, features:
    // [{type: GrabPass}]}". Asking for a Feature of another type than the text names throws
    // std::bad_cast.
    template <class Feature = RenderFeature>
    Feature& Use(std::string_view feature, std::string_view renderer = "samples: 1") {
        UseRenderer(fmt::format("{{{}, features: [{{{}}}]}}", renderer, feature));
        return dynamic_cast<Feature&>(*camera->renderer->Features().front());
    }

    // Renders one frame and returns a copy of the probe. The probe itself stays in the renderer,
    // so the orders of a second Watch without a new Use would include the first probe's pass.
    Probe Watch(const char* texture = "") {
        const auto probe = std::make_shared<Probe>(texture);
        camera->renderer->Add(probe);
        CaptureScreen();
        return *probe;
    }

    ScreenSpacePlanarReflections& UseReflections(std::string_view renderer) {
        return Use<ScreenSpacePlanarReflections>(
            "type: ScreenSpacePlanarReflections, settings: {reflectionCS: RenderFeature/ReflectionKernels, "
            "reflectionShader: RenderFeature/Reflection, PlaneRotation: 0, ReflectiveSurfaceLayer: [4]}",
            renderer);
    }

    /// A blue pond left of x = 0 and green land right of it, under a floating red bar.
    void BuildPond() {
        // The camera looks down at 45 degrees. The water is on layer 4, the one UseReflections
        // names as reflective, and the land isn't.
        camera->GetTransform().SetPosition({0, 10, -10});
        camera->GetTransform().LookAt({});
        Place("[quad 4 20 blue at -2 0]", {}, "Water").Owner().SetLayer(4);
        Place("[quad 4 20 green glow at 2 0, box 6 1 1 red glow at 0 2 0]");
    }
};

TEST_F(Features, FogOfEachKindCoversOnlyItsOwnPlaces) {
    // One box for each fog: the first is near and inside the area box, the second lies beyond
    // fogEnd, and the third is below fogDeepStart.
    Place("[box 1 red glow mid at -2 2 -5, box 1 red glow mid at 2 2 20, box 1 red glow mid at -2 -2 -5]");
    const Bitmap clear = CaptureScreen();
    auto& fog = Use<OVLibraryFog::DepthFogRenderFeature>(
        "type: DepthFogRenderFeature, fogDensity: 1, fogStart: 10, fogEnd: 25, fogDeepStart: -1, "
        "areaBoxPositions: [[-2, 2, -7, 0]], areaBoxSizes: [[2, 2, 40, 0]]");
    // Sets the three switches and then looks at the three boxes. Pure red has no green, so a green
    // above 200 can only come from fog.
    const auto fogged = [&](bool far, bool deep, bool volume) {
        std::tie(fog.enableFarFog, fog.enableDeepFog, fog.enableVolumeFog) = std::tie(far, deep, volume);
        return std::array{Seen({-2, 2, 0}).g > 200, Seen({2, 2, 0}).g > 200, Seen({-2, -2, 0}).g > 200};
    };
    EXPECT_THAT(fogged(true, false, false), ElementsAre(false, true, false));
    EXPECT_THAT(fogged(false, true, false), ElementsAre(false, false, true));
    EXPECT_THAT(fogged(false, false, true), ElementsAre(true, false, false));
    // The fog takes its colour from the map, so under a black one no box turns green even with all
    // three kinds on.
    fog.fogMap = std::make_shared<Texture>(Bitmap({1, 1}, Black));
    EXPECT_THAT(fogged(true, true, true), ElementsAre(false, false, false));
    fog.fogMap = nullptr;
    // Called only for its effect, which is to switch all the fogs off. The frame must then equal
    // the one from before the feature existed.
    fogged(false, false, false);
    EXPECT_EQ(CaptureScreen(), clear);
}

TEST_F(Features, GlowSurroundsMarkedObjectsFromTheirSecondFrame) {
    auto& marked = Place("[box 2 red glow mid]", {-2, 0, 0});
    Place("[box 2 red glow mid]", {2, 0, 0});
    auto& marker = marked.Owner().AddComponent<OutGlowObject>();
    marker.SetGlow(Colors::Green);
    camera->Owner().AddComponent<OutGlowObject>().SetGlow(Colors::Green);

    // Runs at full size without multisampling, then with downsampling and four samples. Each round
    // builds a new feature, so each starts again from a first frame.
    for (const auto& [downSampler, renderer] : {std::pair{0, "samples: 1"}, {2, "samples: 4"}}) {
        Use(fmt::format("type: OutGlowRenderFeature, GlowSetting: {{width: 0.01, downSampler: {}}}, setting: {{shader: "
                        "RenderFeature/OutGlow, layer: all, passOrder: 500, passTags: [OutGlow]}}",
                        downSampler),
            renderer);
        // Every Seen renders a frame, so these two equal calls look at the first and the second
        // one. Another capture in front of them would break the first check. The box ends at y =
        // 1, which puts 1.1 just outside it.
        EXPECT_EQ(Seen({-2, 1.1f, 0}), Black);
        EXPECT_GT(Seen({-2, 1.1f, 0}).g, 100);
        EXPECT_EQ(Seen({-2, 0, 0}), Red);
        EXPECT_EQ(Seen({2, 1.1f, 0}), Black);
        EXPECT_EQ(GlobalProperties().GetTexture("_SourceTex")->Name(), "Attachment");
        EXPECT_EQ(GlobalProperties().GetTexture("_GlowTex")->Name(), "OutlineAttachment1");
    }
    // A preview camera draws no glow, although the marker is still there.
    camera->kind = CameraKind::Preview;
    EXPECT_EQ(Seen({-2, 1.1f, 0}), Black);
    DestroyImmediate(marker);
    // The marker's own material goes with it, and only the one the box was placed with is left.
    EXPECT_EQ(marked.SharedMaterials().size(), 1);
}

TEST_F(Features, TheScanBandTravelsOverOpaquesButNotLayerOne) {
    Place("[pane 8 2 red glow]");
    Place("[pane 8 2 red glow at 0 -2 0]").Owner().SetLayer(1);
    auto& scan = Use<ScaningLineRender>("type: ScaningLineRender");
    scan.TriggerScan(1);
    // The feature has no material yet, so a triggered scan must leave the picture alone.
    EXPECT_EQ(Seen({-3, 0.1f, 0}), Red);

    // The material is set by hand, so Create runs again to take it up before the scan is
    // triggered.
    scan.mat = Material::Create("RenderFeature/ScanLine");
    scan.Create();
    ScaningLineRender::instance->TriggerShot({-4, 0, 0});
    // The shot starts at x = -4, so x = -2 is 2 away and x = 2 is 6 away. Extents of 2.3 and 6.3
    // put the band over one point and leave the other red.
    for (const auto& [extent, lit, dark] : {std::array{2.3f, -2.0f, 2.0f}, {6.3f, 2.0f, -2.0f}}) {
        scan.TriggerScan(extent);
        EXPECT_GT(Seen({lit, 0.1f, 0}).g, 200);
        EXPECT_EQ(Seen({dark, 0.1f, 0}), Red);
        // Just below y = 0 lies the pane on layer 1, which stays red right next to the band.
        EXPECT_EQ(Seen({lit, -0.1f, 0}), Red);
    }
    camera->renderer.reset();
    // The static pointer must not outlive the feature, which is destroyed with its renderer.
    EXPECT_EQ(ScaningLineRender::instance, nullptr);
}

TEST_F(Features, TheGrabHoldsOpaquesAndTheDepthOfChosenLayers) {
    Place("[box 2 red glow mid]", {-2, 0, 0}).Owner().SetLayer(2);
    Place("[box 2 green glow mid]", {2, 0, 0}, "Sprite");
    Place("[box 1 mid]", {0, 3, 0});
    Use("type: GrabPass");
    const Probe color = Watch("_GrabPassColorTexture");
    EXPECT_THAT(color.orders, ElementsAre(0, 250, 300, 1000));
    EXPECT_EQ(At(color.picture, {-2, 0, 0}), Red);
    // The green box is drawn with the transparents, after the grab, so its place is still empty.
    EXPECT_EQ(At(color.picture, {2, 0, 0}).a, 0);
    // No layer is chosen yet, so the depth stays at the far value even where the red box is.
    EXPECT_EQ(At(Watch("_GrabPassDepthTexture").picture, {-2, 0, 0}).r, 255);
    // The grabbed texture is global only during the frame, which is why the probe has to copy it
    // from within a pass.
    EXPECT_EQ(GlobalProperties().Find("_GrabPassColorTexture"), nullptr);

    Use("type: GrabPass, enableGrabColorTexture: false, layerMask: [2], otherTags: ['', DepthOnly]");
    const Probe depth = Watch("_GrabPassDepthTexture");
    EXPECT_THAT(depth.orders, ElementsAre(250));
    // The box's front is 9 from the camera, between planes at 0.3 and 50: 255 * 8.7 / 49.7 is
    // about 45.
    EXPECT_NEAR(At(depth.picture, {-2, 0, 0}).r, 255 * (9 - 0.3) / (50 - 0.3), 2);
    // This box isn't on layer 2, so its place keeps the far value.
    EXPECT_EQ(At(depth.picture, {0, 3, 0}).r, 255);

    Screen().SetSize({1081, 1});
    Use("type: GrabPass, renderScale: 0.5", "samples: 4");
    // Half of 1081 is rounded down to 540, and half of 1 is kept at 1, as a texture can't have a
    // side of 0.
    EXPECT_EQ(Watch("_GrabPassColorTexture").picture.Size(), Vec2i(540, 1));
    EXPECT_THAT([&] { Use("type: GrabPass, grabColorTiming: 6"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("grabTiming is out of range: 6")));
}

TEST_F(Features, ThicknessGrowsWithTheObject) {
    Place("[box 2 2 1 mid]", {-2, 0, 0}, "Jelly");
    Place("[box 2 2 3 mid]", {2, 0, 5}, "Jelly");
    Use("type: ThicknessMapRenderFeature");
    const Bitmap map = Watch("_ThicknessMap").picture;
    // Red and green hold two depths whose difference is the thickness, with 255 standing for 8
    // units: a difference of 32 gives 32 * 8 / 255, about 1.
    const auto thickness = [&](float x) { return (At(map, {x, 0, 0}).r - At(map, {x, 0, 0}).g) * 8.0f / 255; };
    EXPECT_NEAR(thickness(-2), 1, 0.1);
    EXPECT_NEAR(thickness(2), 3, 0.1);
    // Where no object is drawn the map keeps this clear colour, so the formula above means nothing
    // there.
    EXPECT_EQ(At(map, {0, 3, 0}), Color32(255, 235, 4));
    Use("type: ThicknessMapRenderFeature, thicknessMapRatio: 0.5");
    EXPECT_EQ(Watch("_ThicknessMap").picture.Size(), Vec2i(64));
}

TEST_F(Features, AnObjectIsMirroredOnlyOnItsPlane) {
    BuildPond();
    // A point on the bar's front, at y = 2.5 and z = -0.5, mirrored in the plane y = 0.
    const Vec3 image(-2, -2.5f, -0.5f);
    // The stencil pass comes at 350 without multisampling and at 200 with four samples.
    for (const auto& [renderer, stencilOrder] :
         {std::pair{"depthTexture: true", 350}, {"depthTexture: true, samples: 4", 200}}) {
        auto& settings = UseReflections(renderer).settings;
        const Probe probe = Watch("_ScreenSpacePlanarReflectionTexture");
        EXPECT_THAT(probe.orders, ElementsAre(stencilOrder, 400, 400));
        EXPECT_EQ(At(probe.picture, image), Red);
        EXPECT_EQ(At(probe.picture, {2, -2.5f, -0.5f}), Black);
        EXPECT_GT(Seen(image).r, 100);
        // The bar ends at x = -3, so at -3.6 the water has nothing to mirror.
        EXPECT_EQ(Seen({-3.6f, -2.5f, -0.5f}).r, 0);
        EXPECT_EQ(Seen({2, -2.5f, -0.5f}), Green);

        // The settings belong to the live feature, so the next frame follows them. Without the
        // stencil the reflection is also written beside the water, and the same point on land
        // turns red.
        settings.StencilOptimization = settings.ApplyBlur = settings.ApplyEdgeStretch = false;
        EXPECT_EQ(At(Watch("_ScreenSpacePlanarReflectionTexture").picture, {2, -2.5f, -0.5f}), Red);
        settings.PlaneRotation = {0, 0, 0, 0};
        EXPECT_EQ(Seen(image).r, 0);
    }
    // The reflections are worked out from the depth texture, and without one no pass is enqueued
    // at all.
    UseReflections("depthTexture: false");
    EXPECT_THAT(Watch().orders, ElementsAre());
}

TEST_F(Features, ReflectionsWithoutEdgeStretchNeedNoStretchingKernel) {
    // The game's kernels, offered without the stretching one.
    const Path shaders = support::SourceFolder() / "content/shaders";
    std::string source = support::ReadText(shaders / "RenderFeature/ReflectionKernels.glsl");
    // The part up to the end of the header comment is cut off, five characters being the length of
    // its closing mark, and the include is pasted in, so the bundle gets one self-contained
    // source.
    source = ReplaceAll(source.substr(source.find("---*/") + 5), "#include \"reflection_buffer\"",
                        support::ReadText(shaders / "include/reflection_buffer.inc"));
    Resources().AddBundle(std::make_shared<AssetBundle>(
        "kernels", std::vector<AssetRecord>{{"RenderFeature/PlainKernels", "ComputeShader",
                                             support::Yaml("kernels: [CSClear, CSMain]"), ToBytes(AsBytes(source)),
                                             "Assets/Game/RenderFeature/PlainKernels.compute"}}));
    BuildPond();
    // ApplyEdgeStretch has to be off here, since the bundle names only CSClear and CSMain.
    Use("type: ScreenSpacePlanarReflections, settings: {reflectionCS: RenderFeature/PlainKernels, reflectionShader: "
        "RenderFeature/Reflection, PlaneRotation: 0, ApplyEdgeStretch: false}",
        "depthTexture: true");
    EXPECT_EQ(At(Watch("_ScreenSpacePlanarReflectionTexture").picture, {-2, -2.5f, -0.5f}), Red);
}

TEST_F(Features, ReflectionsGoThroughABufferOnMetal) {
    GraphicsCapabilities capabilities = Device().Capabilities();
    // Only the reported type changes and the real device stays, so the Metal path can be run on
    // any machine.
    capabilities.type = DeviceType::Metal;
    Device().SetCapabilities(capabilities);
    BuildPond();
    UseReflections("depthTexture: true");
    // Neither size is square, so a mix-up of width and height in the buffer's index would move the
    // image away from the tested points.
    for (const Vec2i& size : {Vec2i(61, 63), Vec2i(130, 127)}) {
        Screen().SetSize(size);
        EXPECT_GT(Seen({-2, -2.5f, -0.5f}).r, 100);
        EXPECT_EQ(Seen({-3.7f, -2.5f, -0.5f}).r, 0);
    }
}

TEST_F(Features, ReflectionsAddNoPassOnOpenGlEs) {
    // Comes before the scene is built, so that what the pond needs on the GPU is made in the new
    // context.
    MainWindow().OpenOffscreen(true);
    BuildPond();
    UseReflections("depthTexture: true");
    EXPECT_THAT(Watch().orders, ElementsAre());
    EXPECT_EQ(Seen({-2, -2.5f, -0.5f}).r, 0);
}

TEST_F(Features, BothScatteringsBlurOnlyInsideTheirMasks) {
    const char* halves = "[pane 4 3 red glow at -2 0 0, pane 4 3 blue glow at 2 0 0]";
    Place(halves).Owner().SetLayer(6);
    Place(halves, {0, -3.5f, 0});
    const Bitmap sharp = CaptureScreen();
    for (const char* feature :
         {"type: ScreenSpaceSubsurfaceScattering, layerMask: [6], iteration: 2",
          "type: SeparableSubsurfaceScattering, layerMask: [6], scaler: 1, strength: [2, 0, 0], falloff: [1, 1, 1]"}) {
        for (const char* renderer : {"samples: 1", "samples: 4"}) {
            Use(feature, renderer);
            const Bitmap soft = CaptureScreen();
            // The halves meet at x = 0. Red has to cross into the blue side, while no blue crosses
            // back.
            EXPECT_GT(At(soft, {0.1f, 1.5f, 0}).r, 40) << feature;
            EXPECT_EQ(At(soft, {-0.1f, 1.5f, 0}).b, 0) << feature;
            // This half of the screen holds the pair outside the mask, which must match the sharp
            // picture exactly.
            EXPECT_EQ(soft.Cut({0, 0}, {128, 64}), sharp.Cut({0, 0}, {128, 64})) << feature;
        }
    }
    // With these settings neither feature may change a single pixel.
    for (const char* idle : {"type: ScreenSpaceSubsurfaceScattering, downSample: 40",
                             "type: SeparableSubsurfaceScattering, layerMask: all, nSamples: 2"}) {
        Use(idle);
        EXPECT_EQ(CaptureScreen(), sharp) << idle;
    }
}

TEST_F(Features, TheSourceOfAFullScreenPassReachesNoLaterDraw) {
    // A see-through sprite without a texture of its own, drawn after the reflections and the scattering.
    Place("[pane 2 2 green glow]", {2, 2, 0}, "Sprite");
    Place("[pane 4 3 red glow at -2 0 0]").Owner().SetLayer(6);
    const Color32 plain = Seen({2, 2, 0});
    ASSERT_EQ(plain, Green);
    UseReflections("depthTexture: true");
    EXPECT_EQ(Seen({2, 2, 0}), plain);
    Use("type: SeparableSubsurfaceScattering, layerMask: [6], scaler: 1, strength: [1, 0, 0], falloff: [1, 1, 1]");
    EXPECT_EQ(Seen({2, 2, 0}), plain);
    // A material without a texture falls back to the global of that name, so one left behind by a
    // full-screen pass would show up in the sprite.
    EXPECT_EQ(GlobalProperties().Find("_MainTex"), nullptr);
}

TEST_F(Features, AMissingShaderSkipsItsPassAndTexturesGoBackToThePool) {
    UseRenderer("features: [{type: ScreenSpaceSubsurfaceScattering}, {type: GrabPass}]");
    CaptureScreen();
    // The count after a first frame is the measure for all that follow.
    const std::size_t inUse = PooledTextures().Count();
    for (int side = 50; side < 60; ++side) {
        Screen().SetSize(Vec2i(side));
        // A new size leaves the old textures idle. They get four frames to be given up, after
        // which the count must be back where it was.
        for (int frame = 0; frame < 4; ++frame) CaptureScreen();
        ASSERT_EQ(PooledTextures().Count(), inUse);
    }

    SetBuiltIn({});
    camera->background = Colors::Blue;
    UseRenderer(
        "features: [{type: DepthFogRenderFeature}, {type: ScreenSpaceSubsurfaceScattering}, "
        "{type: SeparableSubsurfaceScattering}, {type: OutGlowRenderFeature}]");
    // Without their shaders the passes are skipped, and the plain background comes through.
    EXPECT_EQ(Seen({}), Blue);
    EXPECT_TRUE(log.Contains("Missing . FogPass render pass will not execute."));
}

}  // namespace
}  // namespace torvane
