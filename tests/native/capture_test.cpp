/*
 * Checks taking screenshots, cutting them, adding a watermark and saving them. OVCaptureHelper
 * keeps the last screenshot and the file it came from as shared state, which the clip, watermark
 * and save calls work on, so a capture has to come first. A watermark pass is armed by
 * AppendWatermarkTemplate and then carried on, frame by frame, by LateUpdateAppendWatermark, which
 * RunPass calls. The scene has known colours in known places, so a few pixels tell what was drawn
 * and which way up.
 */
#include "engine/graphics/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/destruction.hpp"
#include "native/capture/capture_helper.hpp"
#include "scripted_host.hpp"
#include "support/graphics_test.hpp"

namespace ORVIK {
namespace {

using Screenshot = OVCaptureHelper::Screenshot;

using support::IsAbout;

class Capture : public support::GraphicsTest {
protected:
    // Pixels count from the bottom left of a 128 by 128 screen. The red band fills the top 32
    // rows, so (64, 120) is red, and the blue logo fills the bottom left 32 by 32, so (8, 8) is
    // blue once the mark is shown. The mark starts inactive, and the frame at the end lets the
    // scene settle before a capture.
    Capture() {
        camera->main = true;
        Spawn(
            "{name: canvas, Canvas: {}, children: [{name: sky, UiRect: {anchor: stretchTop, size: 32}, Image: {color: "
            "red}}, "
            "{name: mark, active: false, UiRect: {anchor: stretch}, children: [{name: empty}, "
            "{name: logo, UiRect: {anchor: bottomLeft, size: 32}, Image: {color: blue}}]}]}",
            &camera->Owner());
        watermark = camera->Owner().Find("canvas/mark");
        Tick();
    }

    void RunPass(int frames) {
        for (int i = 0; i < frames; ++i) {
            Tick();
            OVCaptureHelper::LateUpdateAppendWatermark();
        }
    }

    static engine::Bitmap Load(const engine::Path& file) {
        return engine::Bitmap::FromPng(engine::AsBytes(support::ReadText(file)));
    }

    engine::Ref<engine::SceneObject> watermark;
};

TEST_F(Capture, AWatermarkedCaptureGoesUprightIntoTheAlbum) {
    EXPECT_THAT(OVCaptureHelper::CaptureScreen(false, -1)->ReadPixels().At(8, 8), IsAbout(Black));
    // The child without an image is passed over and the logo is found.
    EXPECT_EQ(OVCaptureHelper::GetWatermarkTemplateTexture(watermark.Get())->Name(), "logo");
    int calls = 0;
    OVCaptureHelper::AppendWatermarkTemplate(*watermark, nullptr, 1, 5);
    // Arming again replaces the first request. With 0.04 the callback hasn't come after three
    // frames, while a pass with 0 is through after two. More frames must not call it twice.
    OVCaptureHelper::AppendWatermarkTemplate(
        *watermark, [&](const Screenshot&) { ++calls; }, 0.04f, 7);
    RunPass(3);
    EXPECT_EQ(calls, 0);
    RunPass(3);
    EXPECT_EQ(calls, 1);
    // The pass borrows the camera and the mark, so both must be as before once it ends.
    EXPECT_EQ(camera->depth, 0);
    EXPECT_FALSE(watermark->ActiveSelf());

    const auto host = std::make_shared<ScriptedHost>();
    SetHost(host);
    host->answers[5] = folder.Path();
    OVNative::Instance().SaveLastScreenshotToSystemAlbum("Town");
    const std::string file = folder.Path() / "20250115120001.png";
    EXPECT_THAT(host->Take(), testing::ElementsAre("text 5 Town", "void 17 " + file, "void 34"));
    // Saved upside down, the red band would be at the bottom and the logo at the top.
    EXPECT_THAT(Load(file).At(64, 120), IsAbout(Red));
    EXPECT_THAT(Load(file).At(8, 8), IsAbout(Blue));
}

TEST_F(Capture, AScreenSizedScreenshotTakesTheNextCapturesPixels) {
    // A mask of its own holds for the one capture: without the canvas's layer there is nothing red.
    camera->cullingMask = engine::LayerMask::AllBut(0);
    // The mask 1 is the bit of layer 0, the layer that the camera itself leaves out here.
    EXPECT_THAT(OVCaptureHelper::CaptureScreen(false, 1)->ReadPixels().At(64, 120), IsAbout(Red));
    EXPECT_EQ(camera->cullingMask, engine::LayerMask::AllBut(0));
    camera->cullingMask = engine::LayerMask::All();

    const Screenshot first = OVCaptureHelper::CaptureScreen(false, -1);
    // The pixels are copied now because the next capture of this size draws into the same texture,
    // so whoever holds on to first sees the newer picture.
    const engine::Bitmap before = first->ReadPixels();
    camera->Owner().Find("canvas/sky")->SetActive(false);
    Tick();
    EXPECT_EQ(OVCaptureHelper::CaptureScreen(false, -1), first);
    EXPECT_FALSE(std::ranges::equal(first->ReadPixels().Pixels(), before.Pixels()));

    OVCaptureHelper::ReleaseLastScreenshot();
    OVCaptureHelper::SetCaptureScreenParm(false, {64, 64});
    const Screenshot part = OVCaptureHelper::CaptureScreen(false, -1);
    EXPECT_NE(OVCaptureHelper::CaptureScreen(false, -1), part);
}

TEST_F(Capture, ACameraThatDrawsIntoATextureOfItsOwnKeepsIt) {
    const auto own = std::make_shared<engine::RenderTexture>(engine::Screen().Size(), 24);
    camera->targetTexture = own;
    ASSERT_TRUE(OVCaptureHelper::CaptureScreen(false, -1));
    // The capture has to put the camera's own target back, or later frames would no longer be
    // drawn into it.
    EXPECT_EQ(camera->targetTexture, own);
    engine::RenderCamera(*camera);
    EXPECT_THAT(own->ReadPixels().At(64, 120), IsAbout(Red));
}

TEST_F(Capture, APassIsCalledOffByAReleaseOrALostCamera) {
    // Losing the camera must come second, since the round before it still needs one. Only the
    // component is destroyed, so the mark, which hangs below the same object, is still there to be
    // checked.
    const std::function<void()> mishaps[] = {OVCaptureHelper::ReleaseLastScreenshot,
                                             [this] { engine::DestroyImmediate(*camera); }};
    for (const auto& mishap : mishaps) {
        OVCaptureHelper::CaptureScreen(false, -1);
        OVCaptureHelper::AppendWatermarkTemplate(
            *watermark, [](const Screenshot&) { ADD_FAILURE(); }, 0, 5);
        mishap();
        RunPass(3);
        EXPECT_FALSE(watermark->ActiveSelf());
        EXPECT_TRUE(!camera || camera->depth == 0);
    }
    // With a capture but no camera left, a pass isn't even armed.
    OVCaptureHelper::AppendWatermarkTemplate(
        *watermark, [](const Screenshot&) { ADD_FAILURE(); }, 0, 5);
    RunPass(3);
    EXPECT_FALSE(watermark->ActiveSelf());
    EXPECT_TRUE(log.Contains("RZUtils CaptureScreen: not found the mainCamera."));
}

TEST_F(Capture, CutOutsAreClampedAndEmptySizesRefused) {
    // Nothing has been captured yet, so there is nothing to cut from.
    EXPECT_FALSE(OVCaptureHelper::ClipCaptureScreenTexture(0, 0, 8, 8, false));
    OVCaptureHelper::CaptureScreen(false, -1);
    // The size is cut to what is left of the screen: 128 - 120 = 8 wide and 128 - 112 = 16 high.
    // Adding the start to the largest int would overflow, so the limit can't be found by a plain
    // sum.
    const Screenshot corner =
        OVCaptureHelper::ClipCaptureScreenTexture(120, 112, std::numeric_limits<int>::max(), 100, false);
    EXPECT_EQ(corner->Size(), engine::Vec2i(8, 16));
    EXPECT_THAT(corner->ReadPixels().At(7, 15), IsAbout(Red));
    // A refused cut leaves the last screenshot as it was.
    EXPECT_FALSE(OVCaptureHelper::ClipCaptureScreenTexture(0, 0, -1, 8, false));
    EXPECT_EQ(OVCaptureHelper::GetLastScreenshotTexture2D(), corner);

    // The watermark pass reads into the cut-out as it stands, from the bottom left, where the mark is.
    EXPECT_THAT(corner->ReadPixels().At(0, 0), testing::Not(IsAbout(Blue)));
    Screenshot watermarked;
    OVCaptureHelper::AppendWatermarkTemplate(
        *watermark, [&](const Screenshot& picture) { watermarked = picture; }, 0, 5);
    RunPass(2);
    EXPECT_EQ(watermarked, corner);
    EXPECT_EQ(corner->Size(), engine::Vec2i(8, 16));
    EXPECT_THAT(corner->ReadPixels().At(0, 0), IsAbout(Blue));
    OVCaptureHelper::SetCaptureScreenParm(false, {0, 64});
    EXPECT_FALSE(OVCaptureHelper::CaptureScreen(false, -1));
}

TEST_F(Capture, ALoadedFileIsSavedAsItIsUntilAnotherIsTaken) {
    // A name that a URL would otherwise read as another file.
    const std::string original = OVCaptureHelper::SaveTextureToDisk(*OVCaptureHelper::CaptureScreen(false, -1),
                                                                    folder.Path() / "shot #1 100%.png");
    // The extra bytes after the picture tell a copied file from one that was encoded again, since
    // encoding the pixels would drop them.
    support::WriteText(original, support::ReadText(original) + "trailer");
    ASSERT_TRUE(OVCaptureHelper::CaptureScreenFromFile(original));
    EXPECT_EQ(support::ReadText(OVCaptureHelper::SaveLastScreenshot(true).value()), support::ReadText(original));
    // A release forgets the picture but not the file that it came from.
    OVCaptureHelper::ReleaseLastScreenshot();
    EXPECT_EQ(support::ReadText(OVCaptureHelper::SaveLastScreenshot(true).value()), support::ReadText(original));
    // Unlike a release, a missing file makes the helper forget the earlier one, so nothing is left
    // to save.
    EXPECT_FALSE(OVCaptureHelper::CaptureScreenFromFile(original + ".missing"));
    EXPECT_FALSE(OVCaptureHelper::SaveLastScreenshot(true));

    // A file that doesn't load as a picture is still the one that is saved.
    const std::string notes = folder.Path() / "notes.png";
    support::WriteText(notes, "no picture");
    EXPECT_FALSE(OVCaptureHelper::CaptureScreenFromFile(notes));
    EXPECT_EQ(support::ReadText(OVCaptureHelper::SaveLastScreenshot(true).value()), "no picture");
}

}  // namespace
}  // namespace ORVIK
