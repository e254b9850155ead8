#pragma once

#include "engine/graphics/bitmap.hpp"
#include "engine/platform/window.hpp"

namespace engine {

class Camera;
class RenderTexture;

/// Opens the window, and from then on every frame is drawn in it. Throws `DisplayError`.
void OpenDisplay(const WindowOptions& options);

/// Draws every enabled camera. A texture of the screen's size stands in for the window unless it is null.
void DrawCameras(const std::shared_ptr<RenderTexture>& screen);

/// What the screen would show now. Like all drawing without a window, it opens a context offscreen.
Bitmap CaptureScreen();

/// Draws one camera now, enabled or not, into its target texture, which it must have.
void RenderCamera(Camera& camera);

}  // namespace engine
