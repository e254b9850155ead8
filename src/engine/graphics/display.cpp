/*
 * Draws the cameras into the window each frame, or into a pooled texture for a screenshot. Both go
 * through `DrawCameras`, which sorts the cameras, clears the screen if none of them will, and
 * renders each into its own texture or the screen.
 */
#include "engine/graphics/display.hpp"

#include "engine/core/global.hpp"
#include "engine/graphics/render_context.hpp"
#include "engine/graphics/texture_pool.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/application.hpp"

namespace engine {
namespace {

/// The cameras in the order they draw this frame; kept between frames so as not to allocate.
struct CameraOrder : std::vector<Camera*> {};

// False sorts before true, so cameras with a texture go first and the screen's cameras can show
// what they drew.
bool DrawsEarlier(const Camera* a, const Camera* b) {
    return std::pair(!a->targetTexture, a->depth) < std::pair(!b->targetTexture, b->depth);
}

}  // namespace

void DrawCameras(const std::shared_ptr<RenderTexture>& screen) {
    auto& cameras = Global<CameraOrder>();
    cameras.clear();
    // `upper_bound` puts a camera behind those of equal depth, so ties keep the order of
    // `Camera::All`.
    for (Camera* camera : Camera::All())
        cameras.insert(std::ranges::upper_bound(cameras, camera, DrawsEarlier), camera);

    const auto first = std::ranges::find(cameras, nullptr, &Camera::targetTexture);
    if (first == cameras.end() || (*first)->clear != CameraClear::Color) {
        Device().SetTarget(RenderTarget::Of(screen.get()));
        Device().Clear(Colors::Black, true);
    }
    for (Camera* camera : cameras) {
        Global<RenderContext>().Render(*camera, camera->targetTexture ? camera->targetTexture : screen);
    }
    PooledTextures().Trim();
}

void OpenDisplay(const WindowOptions& options) {
    MainWindow().Open(options);
    App().Phase(FramePhase::Draw).Add([] {
        if (!MainWindow().IsShown()) return;
        DrawCameras(nullptr);
        Device().SetTarget({});
        MainWindow().Present();
    });
}

Bitmap CaptureScreen() {
    const auto screen = PooledTextures().Take({.size = Screen().Size(), .depthBits = 24});
    DrawCameras(screen);
    Bitmap picture = Device().ReadPixels(*screen);
    // Alpha left over from blending would make the picture see-through.
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void RenderCamera(Camera& camera) {
    if (!camera.targetTexture) throw std::logic_error("the camera has no target texture");
    Global<RenderContext>().Render(camera, camera.targetTexture);
}

}  // namespace engine
