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
#include "engine/scene/scene_object.hpp"

namespace ORVIK::OVCaptureHelper {
namespace {

constexpr int DepthBits = 24;
constexpr float LoadSeconds = 3;

/// A screenshot waiting for its watermark to be drawn.
struct AppendWatermarkInfo {
    engine::Ref<engine::SceneObject> watermark;
    engine::Ref<engine::Camera> camera;
    float depthBefore = 0;
    float waitTime = 0;
    EventAppendWatermarkOver onOver;
};

/// The last screenshot, and how the next one is to be taken.
struct State {
    std::shared_ptr<engine::RenderTexture> target;
    Screenshot last;
    bool isTransparent = false;
    /// The file that the last screenshot was loaded from, if it was; kept also when the load failed.
    std::optional<std::string> lastCSFromFileName;
    /// What was loaded from it.
    engine::Bytes loadedFile;
    std::optional<AppendWatermarkInfo> pendingPass;
    /// Nothing for the screen's size.
    std::optional<engine::Vec2i> captureSize;
};

State& Captures() {
    return engine::Global<State>();
}

bool RequireCapture() {
    const bool hasCapture = Captures().target && Captures().last;
    if (!hasCapture) engine::LogError("Please use CaptureScreen before call me!");
    return hasCapture;
}

Screenshot KeepAsLast(engine::Bitmap pixels, bool isTransparent) {
    if (!isTransparent) {
        for (engine::Color32& pixel : pixels.Pixels()) pixel.a = 255;
    }
    Captures().isTransparent = isTransparent;
    return Captures().last = std::make_shared<engine::Texture>(std::move(pixels));
}

Screenshot Render(engine::Camera& camera, bool isTransparent) {
    auto ownTarget = std::exchange(camera.targetTexture, Captures().target);
    const engine::ScopeExit restore([&] { camera.targetTexture = std::move(ownTarget); });
    engine::RenderCamera(camera);
    return KeepAsLast(Captures().target->ReadPixels(), isTransparent);
}

void EndWatermarkPass() {
    const auto pass = std::exchange(Captures().pendingPass, std::nullopt);
    if (pass && pass->camera) pass->camera->depth = pass->depthBefore;
    if (pass && pass->watermark) pass->watermark->SetActive(false);
}

void Write(const std::string& path, engine::ByteSpan bytes) {
    IO::ThrowIfFailed(engine::WriteFileAtomically(path, bytes), path);
}

engine::Camera* RequireMainCamera() {
    if (!engine::Camera::Main()) engine::LogError("RZUtils CaptureScreen: not found the mainCamera.");
    return engine::Camera::Main();
}

}  // namespace

Screenshot CaptureScreen(bool isTransparent, std::optional<engine::LayerMask> cullingMask) {
    engine::Camera* camera = RequireMainCamera();
    return camera ? CaptureScreen(*camera, isTransparent, cullingMask) : nullptr;
}

Screenshot CaptureScreen(engine::Camera& camera, bool isTransparent, std::optional<engine::LayerMask> cullingMask) {
    const engine::Vec2i size = Captures().captureSize.value_or(engine::Screen().Size());
    if (size.x <= 0 || size.y <= 0) {
        engine::LogError("A capture must be at least one pixel wide and high.");
        return nullptr;
    }
    Captures().lastCSFromFileName.reset();
    Captures().loadedFile.clear();
    if (!Captures().target) Captures().target = std::make_shared<engine::RenderTexture>(size, DepthBits);
    const auto ownMask = std::exchange(camera.cullingMask, cullingMask.value_or(camera.cullingMask));
    const engine::ScopeExit restore([&] { camera.cullingMask = ownMask; });
    return Render(camera, isTransparent);
}

void SetCaptureScreenParm(bool isfullscreen, engine::Vec2 size) {
    Captures().captureSize.reset();
    if (!isfullscreen) Captures().captureSize.emplace(engine::ToInt(size.x), engine::ToInt(size.y));
}

Screenshot ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent) {
    if (!RequireCapture()) return nullptr;
    const glm::i64vec2 limit = Captures().target->Size();
    const engine::Vec2i from = glm::clamp(glm::i64vec2(x, y), {}, limit);
    const engine::Vec2i to = glm::clamp(glm::i64vec2(x, y) + glm::i64vec2(w, h), {}, limit);
    if (to.x <= from.x || to.y <= from.y) {
        engine::LogError("The region to cut out holds no pixel of the capture.");
        return nullptr;
    }
    return KeepAsLast(Captures().target->ReadPixels().Cut(from, to - from), isTransparent);
}

Screenshot CaptureScreenFromFile(const std::string& fullPath) {
    ReleaseLastScreenshot();
    Captures().lastCSFromFileName = fullPath;
    const bool isUrl = AssetBundleBrowser::FileHelper::IsUrl(fullPath);
    engine::WebRequest request(isUrl ? fullPath : engine::FileUrl(fullPath), LoadSeconds);
    request.Wait();
    if (!request.Succeeded()) return nullptr;
    try {
        KeepAsLast(engine::Bitmap::FromPng(request.Body()), true);
        Captures().loadedFile = engine::ToBytes(request.Body());
    } catch (const engine::FormatError& error) {
        engine::LogError(fmt::format("{} is no picture: {}", fullPath, error.what()));
    }
    return Captures().last;
}

Screenshot GetLastScreenshotTexture2D() {
    return Captures().last;
}

void ReleaseLastScreenshot() {
    EndWatermarkPass();
    Captures().target = nullptr;
    Captures().last = nullptr;
    Captures().lastCSFromFileName.reset();
    Captures().loadedFile.clear();
}

bool SaveLastScreenshot(const std::string& toFileNameFullPath) {
    const State& state = Captures();
    if (const auto& from = state.lastCSFromFileName) {
        // A load that failed left only the file's name.
        engine::Bytes content = state.loadedFile;
        const std::error_code error = content.empty() ? engine::Files().Read(*from, content) : std::error_code();
        if (error) {
            engine::LogError(fmt::format("can't copy {}: {}", *from, error.message()));
            return false;
        }
        Write(toFileNameFullPath, content);
        return true;
    }
    if (!state.last) return false;
    Write(toFileNameFullPath, state.last->ReadPixels().ToPng(state.isTransparent));
    return true;
}

std::optional<std::string> SaveLastScreenshot() {
    const std::string path = GetTemporaryFolderPath() + "screenshot.png";
    return SaveLastScreenshot(path) ? std::optional(path) : std::nullopt;
}

std::string GetTemporaryFolderPath() {
    const engine::Path& folder = engine::AppFolders().temporary;
    IO::ThrowIfFailed(engine::Files().CreateFolders(folder), folder);
    return folder / "";
}

std::string SaveTextureToTemporaryFolderPath(const engine::Texture& texture) {
    return SaveTextureToDisk(texture, GetTemporaryFolderPath() + "temptexture.png");
}

std::string SaveTextureToDisk(const engine::Texture& texture, const std::string& fileNameFullPath) {
    Write(fileNameFullPath, texture.ReadPixels().ToPng());
    return fileNameFullPath;
}

void AppendWatermarkTemplate(engine::SceneObject& watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                             float cameraDepth) {
    EndWatermarkPass();
    engine::Camera* camera = RequireCapture() ? RequireMainCamera() : nullptr;
    if (!camera) return;
    Captures().pendingPass = {watermarkTemplate, camera, std::exchange(camera->depth, cameraDepth), waitTime,
                              std::move(callback)};
    watermarkTemplate.SetActive(true);
}

void LateUpdateAppendWatermark() {
    auto& pass = Captures().pendingPass;
    if (!pass) return;
    if (!pass->camera) return EndWatermarkPass();
    if (pass->waitTime >= 0) {
        pass->waitTime -= engine::Time::DeltaTime();
        return;
    }
    const EventAppendWatermarkOver onOver = std::move(pass->onOver);
    const Screenshot picture = Render(*pass->camera, Captures().isTransparent);
    EndWatermarkPass();
    if (onOver) onOver(picture);
}

engine::SceneObject* GetWatermarkTemplateTexture(const engine::SceneObject* watermarkTemplate) {
    if (!watermarkTemplate) return nullptr;
    for (engine::SceneObject* child : watermarkTemplate->Children()) {
        if (child->GetComponent<engine::Image>() || child->GetComponent<engine::RawImage>()) return child;
    }
    return nullptr;
}

}  // namespace ORVIK::OVCaptureHelper
