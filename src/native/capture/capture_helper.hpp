#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/camera.hpp"

/// Screenshots for the album and for sharing. There is one last screenshot for the whole process, and a render target
/// that keeps the size of the first capture until it is released. A file that can't be written throws.
namespace ORVIK::OVCaptureHelper {

using Screenshot = std::shared_ptr<engine::Texture>;
using EventAppendWatermarkOver = std::function<void(const Screenshot&)>;

/// Of the main camera; null without one. A culling mask of -1 leaves the camera's own; any other is the camera's for
/// this capture only.
Screenshot CaptureScreen(bool isTransparent, int cullingMask);
/// Null for a capture size of nothing.
Screenshot CaptureScreen(engine::Camera& camera, bool isTransparent, int cullingMask);
void SetCaptureScreenParm(bool isfullscreen, engine::Vec2 size);

/// Makes a region of the last capture, from its bottom left, the last screenshot. It is clamped to the capture; null
/// when nothing is left of it.
Screenshot ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent);
/// Takes a path or a URL, and waits up to 3 s for it. The name is kept even when the load fails, and a later save
/// copies what it names.
Screenshot CaptureScreenFromFile(const std::string& fullPath);
Screenshot GetLastScreenshotTexture2D();
/// Also calls a pending watermark pass off.
void ReleaseLastScreenshot();

/// A screenshot that came from a file is copied byte for byte. False when there is none. A screenshot keeps the alpha
/// it was taken with, whatever `isTransparent` says.
bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
/// Into the temporary folder; answers the path.
std::optional<std::string> SaveLastScreenshot(bool isTransparent);
std::string GetTemporaryFolderPath();
std::string SaveTextureToTemporaryFolderPath(const engine::Texture& texture);
std::string SaveTextureToDisk(const engine::Texture& texture, const std::string& fileNameFullPath);

/// Shows the template and gives the main camera that depth. After the wait, the last capture is taken again with the
/// watermark in it, both are put back, and the callback gets the picture. A pass that is pending is replaced.
void AppendWatermarkTemplate(engine::SceneObject& watermarkTemplate, EventAppendWatermarkOver callback, float waitTime,
                             float cameraDepth);
/// Whoever arms a pass calls this once a frame, after the updates.
void LateUpdateAppendWatermark();
/// The first child that shows a picture; null when there is none.
engine::SceneObject* GetWatermarkTemplateTexture(const engine::SceneObject* watermarkTemplate);

}  // namespace ORVIK::OVCaptureHelper
