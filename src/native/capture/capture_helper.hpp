#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/camera.hpp"
#include "engine/scene/component.hpp"

namespace ORVIK {

/// Screenshots for the album and for sharing. There is one last screenshot for the whole process, and a render target
/// that keeps the size of the first capture until it is released. A file that can't be written throws.
/// It is a component type that nothing needs to be added to: every member is the process's.
class OVCaptureHelper final : public engine::Component {
public:
    using Screenshot = std::shared_ptr<engine::Texture>;
    using EventAppendWatermarkOver = std::function<void(const Screenshot&)>;

    /// Of the main camera; null without one. A culling mask of -1 leaves the camera's own; any other is the camera's
    /// for this capture only.
    static Screenshot CaptureScreen(bool isTransparent, int cullingMask);
    /// Null for a capture size of nothing.
    static Screenshot CaptureScreen(engine::Camera& camera, bool isTransparent, int cullingMask);
    static void SetCaptureScreenParm(bool isfullscreen, engine::Vec2 size);

    /// Makes a region of the last capture, from its bottom left, the last screenshot. It is clamped to the capture;
    /// null when nothing is left of it.
    static Screenshot ClipCaptureScreenTexture(int x, int y, int w, int h, bool isTransparent);
    /// Takes a path or a URL, and waits up to 3 s for it. The name is kept even when the load fails, and a later save
    /// copies what it names.
    static Screenshot CaptureScreenFromFile(const std::string& fullPath);
    static Screenshot GetLastScreenshotTexture2D();
    /// Also calls a pending watermark pass off.
    static void ReleaseLastScreenshot();

    /// A screenshot that came from a file is copied byte for byte. False when there is none. A screenshot keeps the
    /// alpha it was taken with, whatever `isTransparent` says.
    static bool SaveLastScreenshot(const std::string& toFileNameFullPath, bool isTransparent);
    /// Into the temporary folder; answers the path.
    static std::optional<std::string> SaveLastScreenshot(bool isTransparent);
    static std::string GetTemporaryFolderPath();
    static std::string SaveTextureToTemporaryFolderPath(const engine::Texture& texture);
    static std::string SaveTextureToDisk(const engine::Texture& texture, const std::string& fileNameFullPath);

    /// Shows the template and gives the main camera that depth. After the wait, the last capture is taken again with
    /// the watermark in it, both are put back, and the callback gets the picture. A pass that is pending is replaced.
    static void AppendWatermarkTemplate(engine::SceneObject& watermarkTemplate, EventAppendWatermarkOver callback,
                                        float waitTime, float cameraDepth);
    /// Whoever arms a pass calls this once a frame, after the updates.
    static void LateUpdateAppendWatermark();
    /// The first child that shows a picture; null when there is none.
    static engine::SceneObject* GetWatermarkTemplateTexture(const engine::SceneObject* watermarkTemplate);
};

}  // namespace ORVIK
