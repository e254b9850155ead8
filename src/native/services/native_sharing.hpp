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
    virtual void OpenURL(std::string_view url, bool openInApp = false);
    void SendEMail(std::string_view toAddress, std::string_view subject, std::string_view content,
                   std::string_view attachment);
    /// The same four, joined by "|".
    void SendEMail(std::string_view allInOne);

    void FacebookUploadPhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId);
    void SharePhoto(std::string_view photoFileName, std::string_view description, std::string_view facebookId);
    void RichSharePhoto(std::string_view photoFileName, std::string_view description, std::string_view url,
                        std::string_view hashTag);

    virtual void SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view folderName) = 0;
    /// That of `OVCaptureHelper`. Without one, nothing is sent.
    virtual void SaveLastScreenshotToSystemAlbum(std::string_view folderName) = 0;

    void ShowARCamera(int callbackTag, std::string_view topFileName, bool topTouchAble, bool topFullscreen,
                      bool bgTouchAble, bool bgFullscreen, NativeCallback callback, bool cameraFrame,
                      std::string_view otherParams);
};

}  // namespace ORVIK
