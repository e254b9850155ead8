#pragma once

#include <string_view>

#include "native/services/native_core.hpp"

namespace engine {
class Texture;
}

namespace ORVIK {

/// Hands links, mail and pictures to the device's other applications.
class NativeSharing : public virtual NativeCore {
public:
    void OpenURL(std::string_view url, bool openInApp = false) override;
    void SendEMail(std::string_view toAddress, std::string_view subject, std::string_view content,
                   std::string_view attachment) override;
    /// The same four, joined by "|".
    void SendEMail(std::string_view allInOne) override;

    void FacebookUploadPhoto(std::string_view photoFileName, std::string_view description,
                             std::string_view facebookId) override;
    void SharePhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId) override;
    void RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                        std::string_view hashTag) override;

    void SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view folderName) override = 0;
    /// That of `OVCaptureHelper`. Without one, nothing is sent.
    void SaveLastScreenshotToSystemAlbum(std::string_view folderName) override = 0;

    void ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                      bool bgTouchAble, bool bgFullscreen, NativeCallback callback, bool cameraFrame,
                      std::string_view otherParams) override;
};

}  // namespace ORVIK
