/*
 * Takes screenshots by rendering a camera into an off-screen target, keeps the last one, and cuts,
 * saves or watermarks it. All state is shared through `Captures()`, so clipping and watermarking
 * need an earlier `CaptureScreen`. A watermark is spread over frames: `AppendWatermarkTemplate`
 * shows the template and changes the camera's depth, and `LateUpdateAppendWatermark` must then be
 * called repeatedly until it renders, pastes and reports. A picture loaded from a file has no
 * render target, so it can be saved but not clipped or watermarked.
 */
#include "native/capture/capture_helper.hpp"

#include "base/io/io_error.hpp"
#include "base/io/text_files.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/raw_image.hpp"
#include "engine/core/global.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/graphics/display.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"

namespace ORVIK {
namespace {

using Screenshot = OVCaptureHelper::Screenshot;
using EventAppendWatermarkOver = OVCaptureHelper::EventAppendWatermarkOver;

const engine::RegisterComponents<OVCaptureHelper> registration;

constexpr int DepthBits = 24;
constexpr float LoadSeconds = 3;

/// The watermark pass: after the wait, the main camera draws the screen once more with the template shown.
struct AppendWatermarkInfo {
    // True from the start of a pass until it renders or is ended; while it is true,
    // `UICameraDepth` holds a depth still to be given back.
    bool NeedAppendWatermark = false;
    float WaitTime = 1;
    engine::Ref<engine::SceneObject> CurWatermarkTemp;
    /// The main camera's depth before the pass.
    float UICameraDepth = 0;
    EventAppendWatermarkOver OnAppendWatermarkOver;
};

/// The last screenshot, and how the next one is to be taken.
struct State {
    // The whole capture as rendered. It outlives a cut, which replaces only `s_lastCSTexture`.
    std::shared_ptr<engine::RenderTexture> s_lastCSRender;
    Screenshot s_lastCSTexture;
    /// Whether the last screenshot keeps its alpha, which its file then keeps too.
    bool isTransparent = false;
    /// The file that the last screenshot was loaded from, if it was; kept also when the load failed.
    std::optional<std::string> s_lastCSFromFileName;
    AppendWatermarkInfo s_watermarkInfo;
    bool isCapFullScreen = true;
    /// In pixels, when not the full screen.
    engine::Vec2 capSize{0};
};

State& Captures() {
    return engine::Global<State>();
}

// Both parts are needed: a screenshot loaded from a file sets the texture but leaves the render
// target null.
bool RequireCapture() {
    const bool hasCapture = Captures().s_lastCSRender && Captures().s_lastCSTexture;
    if (!hasCapture) engine::LogError("Please use CaptureScreen before call me!");
    return hasCapture;
}

Screenshot KeepAsLast(engine::Bitmap pixels, bool isTransparent) {
    if (!isTransparent) {
        // Cameras can leave alpha below 255 in the target, which would show as holes in an opaque
        // picture.
        for (engine::Color32& pixel : pixels.Pixels()) pixel.a = 255;
    }
    Captures().isTransparent = isTransparent;
    // Makes a new texture, so one handed out earlier keeps its own pixels.
    return Captures().s_lastCSTexture = std::make_shared<engine::Texture>(std::move(pixels));
}

/// Renders the camera once into the render target and reads its whole area.
engine::Bitmap RenderPixels(engine::Camera& camera, bool isTransparent) {
    auto ownTarget = std::exchange(camera.targetTexture, Captures().s_lastCSRender);
    // Gives the camera its own target back however the function is left, also when reading the
    // pixels throws.
    const engine::ScopeExit restore([&] { camera.targetTexture = std::move(ownTarget); });
    engine::RenderCamera(camera);
    engine::Bitmap pixels = Captures().s_lastCSRender->ReadPixels();
    if (!isTransparent) {
        for (engine::Color32& pixel : pixels.Pixels()) pixel.a = 255;
    }
    Captures().isTransparent = isTransparent;
    return pixels;
}

Screenshot Render(engine::Camera& camera, bool isTransparent) {
    engine::Bitmap pixels = RenderPixels(camera, isTransparent);
    // A screenshot of the screen's size takes the new pixels; one of another size makes way for a new one.
    const Screenshot& last = Captures().s_lastCSTexture;
    if (!last || engine::Vec2i(last->Width(), last->Height()) != engine::Screen().Size()) {
        return Captures().s_lastCSTexture = std::make_shared<engine::Texture>(std::move(pixels));
    }
    // Written into the existing texture, so whoever still holds the previous screenshot sees the
    // new picture in it.
    last->SetPixels(std::move(pixels));
    return last;
}

/// Hides the template and forgets the pass. A pass that is still pending gives the main camera its depth back.
void EndWatermarkPass() {
    AppendWatermarkInfo& pass = Captures().s_watermarkInfo;
    engine::Camera* camera = engine::Camera::Main();
    // The flag is cleared in the same step, so a second call can't put an old depth back over a
    // newer one.
    if (std::exchange(pass.NeedAppendWatermark, false) && camera) camera->depth = pass.UICameraDepth;
    // The reference is emptied before the template is hidden, so the pass has already let go of it
    // by then.
    if (pass.CurWatermarkTemp) std::exchange(pass.CurWatermarkTemp, {})->SetActive(false);
    pass.OnAppendWatermarkOver = nullptr;
}

void Write(const std::string& path, engine::ByteSpan bytes) {
    // A failed write throws, unlike a missing screenshot, which the save methods report by their
    // result.
    IO::ThrowIfFailed(engine::WriteFileAtomically(path, bytes), path);
}

engine::Camera* RequireMainCamera() {
    if (!engine::Camera::Main()) engine::LogError("RZUtils CaptureScreen: not found the mainCamera.");
    return engine::Camera::Main();
}

}  // namespace

Screenshot OVCaptureHelper::CaptureScreen(bool isTransparent, int cullingMask) {
    engine::Camera* camera = RequireMainCamera();
    return camera ? CaptureScreen(*camera, isTransparent, cullingMask) : nullptr;
}

Screenshot OVCaptureHelper::CaptureScreen(engine::Camera& camera, bool isTransparent, int cullingMask) {
    const State& state = Captures();
    const engine::Vec2i size = state.isCapFullScreen
                                   ? engine::Screen().Size()
                                   : engine::Vec2i(engine::ToInt(state.capSize.x), engine::ToInt(state.capSize.y));
    // Checked before anything is changed, so a refused size leaves the last screenshot and its
    // file name as they were.
    if (size.x <= 0 || size.y <= 0) {
        engine::LogError("A capture must be at least one pixel wide and high.");
        return nullptr;
    }
    // From here on the last screenshot comes from a camera; a file name left behind would make
    // `SaveLastScreenshot` copy that old file instead.
    Captures().s_lastCSFromFileName.reset();
    if (!Captures().s_lastCSRender)
        Captures().s_lastCSRender = std::make_shared<engine::RenderTexture>(size, DepthBits);
    const engine::LayerMask ownMask = camera.cullingMask;
    // -1 keeps the camera's own mask. Other values are taken as layer bits: 32, which is 1 << 5,
    // draws layer 5 alone.
    if (cullingMask != -1) camera.cullingMask = {static_cast<std::uint32_t>(cullingMask)};
    // Puts the mask back after rendering, on every way out.
    const engine::ScopeExit restore([&] { camera.cullingMask = ownMask; });
    return Render(camera, isTransparent);
}

// Only stores the choice; the size is checked when a capture is taken.
void OVCaptureHelper::SetCaptureScreenParm(bool isfullscreen, engine::Vec2 size) {
    Captures().isCapFullScreen = isfullscreen;
    Captures().capSize = size;
}

Screenshot OVCaptureHelper::ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
    if (!RequireCapture()) return nullptr;
    // Worked out in 64 bits, so that x + w can't overflow before it is clamped.
    const glm::i64vec2 limit = Captures().s_lastCSRender->Size();
    const engine::Vec2i from = glm::clamp(glm::i64vec2(x, y), {}, limit);
    // Both corners are clamped, not the width: with a capture 100 wide, x = -10 and w = 30 give 0
    // to 20, a cut 20 pixels wide.
    const engine::Vec2i to = glm::clamp(glm::i64vec2(x, y) + glm::i64vec2(w, h), {}, limit);
    if (to.x <= from.x || to.y <= from.y) {
        engine::LogError("The region to cut out holds no pixel of the capture.");
        return nullptr;
    }
    // Cut from the render target, not from the last texture, so a second cut again counts from the
    // corner of the whole capture.
    return KeepAsLast(Captures().s_lastCSRender->ReadPixels().Cut(from, to - from), isTransparent);
}

Screenshot OVCaptureHelper::CaptureScreenFromFile(const std::string& fullPath) {
    // Cleared first, so that a failed load returns null and not the screenshot before it. This
    // also ends a pending watermark pass.
    ReleaseLastScreenshot();
    Captures().s_lastCSFromFileName = fullPath;
    const bool isUrl = AssetBundleBrowser::FileHelper::IsUrl(fullPath);
    engine::WebRequest request(isUrl ? fullPath : engine::FileUrl(fullPath), LoadSeconds);
    // Blocks the caller until the request is over.
    request.Wait();
    if (!request.Succeeded()) return nullptr;
    try {
        // Alpha is kept as the file has it. When the data is no PNG, decoding throws before
        // `KeepAsLast` runs, and the last screenshot stays null.
        KeepAsLast(engine::Bitmap::FromPng(request.Body()), true);
    } catch (const engine::FormatError& error) {
        engine::LogError(fmt::format("{} is no picture: {}", fullPath, error.what()));
    }
    return Captures().s_lastCSTexture;
}

Screenshot OVCaptureHelper::GetLastScreenshotTexture2D() {
    return Captures().s_lastCSTexture;
}

void OVCaptureHelper::ReleaseLastScreenshot() {
    // Comes first, so that the main camera has its depth back and no pass is left waiting for the
    // pictures dropped below.
    EndWatermarkPass();
    Captures().s_lastCSRender = nullptr;
    Captures().s_lastCSTexture = nullptr;
}

bool OVCaptureHelper::SaveLastScreenshot(const std::string& toFileNameFullPath, bool /*isTransparent*/) {
    const State& state = Captures();
    // A picture that came from a file is copied byte for byte and not encoded again. The source is
    // read now, so it must still be there; if it can't be read, the result is false.
    if (const auto& from = state.s_lastCSFromFileName) {
        engine::Bytes content;
        if (const std::error_code error = engine::Files().Read(*from, content)) {
            engine::LogError(fmt::format("can't copy {}: {}", *from, error.message()));
            return false;
        }
        Write(toFileNameFullPath, content);
        return true;
    }
    if (!state.s_lastCSTexture) return false;
    Write(toFileNameFullPath, state.s_lastCSTexture->ReadPixels().ToPng(state.isTransparent));
    return true;
}

std::optional<std::string> OVCaptureHelper::SaveLastScreenshot(bool /*isTransparent*/) {
    // The name is fixed, so each call replaces the file of the call before.
    const std::string path = GetTemporaryFolderPath() + "screenshot.png";
    return SaveLastScreenshot(path, false) ? std::optional(path) : std::nullopt;
}

std::string OVCaptureHelper::GetTemporaryFolderPath() {
    const engine::Path& folder = engine::AppFolders().temporary;
    IO::ThrowIfFailed(engine::Files().CreateFolders(folder), folder);
    // Joining an empty name ends the path with a separator, so callers can append a file name
    // directly.
    return folder / "";
}

std::string OVCaptureHelper::SaveTextureToTemporaryFolderPath(const engine::Texture& texture) {
    return SaveTextureToDisk(texture, GetTemporaryFolderPath() + "temptexture.png");
}

std::string OVCaptureHelper::SaveTextureToDisk(const engine::Texture& texture, const std::string& fileNameFullPath) {
    Write(fileNameFullPath, texture.ReadPixels().ToPng());
    return fileNameFullPath;
}

void OVCaptureHelper::AppendWatermarkTemplate(engine::SceneObject& watermarkTemplate, EventAppendWatermarkOver callback,
                                              float waitTime, float cameraDepth) {
    // Must come before the depth is read below. If a pending pass had raised it from 0 to 10, the
    // new pass would otherwise remember 10 as the camera's own depth.
    EndWatermarkPass();
    AppendWatermarkInfo& pass = Captures().s_watermarkInfo;
    engine::Camera* camera = RequireCapture() ? RequireMainCamera() : nullptr;
    // The capture is checked first, then the camera. If either is missing, the template isn't
    // shown and the callback is dropped without being called.
    if (!camera) {
        pass.WaitTime = 0;
        return;
    }
    pass.OnAppendWatermarkOver = std::move(callback);
    pass.CurWatermarkTemp = watermarkTemplate;
    pass.WaitTime = waitTime;
    pass.NeedAppendWatermark = true;
    // Remembers the old depth and sets the new one in one step; it stays changed until the pass
    // renders or is ended.
    pass.UICameraDepth = std::exchange(camera->depth, cameraDepth);
    watermarkTemplate.SetActive(true);
}

void OVCaptureHelper::LateUpdateAppendWatermark() {
    AppendWatermarkInfo& pass = Captures().s_watermarkInfo;
    if (!pass.NeedAppendWatermark) return;
    // Even a wait of 0 lets one call go by: 0 passes this test, a frame of 0.02 seconds makes it
    // -0.02, and the next call renders.
    if (pass.WaitTime >= 0) {
        pass.WaitTime -= engine::Time::DeltaTime();
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    // Without the camera there is nothing to draw the watermark with.
    if (!camera) return EndWatermarkPass();
    pass.NeedAppendWatermark = false;
    // Taken out before `EndWatermarkPass` clears it, so that it can still be called at the end.
    const EventAppendWatermarkOver onOver = std::exchange(pass.OnAppendWatermarkOver, nullptr);
    // Drawn with the transparency of the last screenshot, into the same render target, so a later
    // cut contains the watermark too.
    engine::Bitmap pixels = RenderPixels(*camera, Captures().isTransparent);
    // Given back by hand, because `EndWatermarkPass` does so only while the pass is still pending.
    camera->depth = pass.UICameraDepth;
    // Into the last screenshot as it stands, whatever its size.
    const Screenshot picture = Captures().s_lastCSTexture;
    picture->Paste(pixels, {0, 0});
    EndWatermarkPass();
    // Called last, when the pass is fully closed, so the callback may start another pass without
    // having it wiped out.
    if (onOver) onOver(picture);
}

engine::SceneObject* OVCaptureHelper::GetWatermarkTemplateTexture(const engine::SceneObject* watermarkTemplate) {
    if (!watermarkTemplate) return nullptr;
    for (engine::SceneObject* child : watermarkTemplate->Children()) {
        // The first child that shows a picture of either kind wins; null when there is none.
        if (child->GetComponent<engine::Image>() || child->GetComponent<engine::RawImage>()) return child;
    }
    return nullptr;
}

}  // namespace ORVIK
