#pragma once

#include <optional>

#include "engine/core/global.hpp"
#include "engine/core/listeners.hpp"
#include "native/backends/phone_native.hpp"

namespace ORVIK {

/// The back end in use. It reaches the installed `HostApplication`.
class OVNative_Android final : public PhoneNative {
public:
    void CallAction_Void(int actiontype, std::string_view param = {}) override;
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  NativeCallback callbackDelegate) override;
    std::string CallAction_Retstr(int actiontype, std::string_view param = {}) override;

    void Start() override;

    std::string GetChannelName() override;
    std::string GetPlatformStoreName() override;
    int GetUserLevel() override;

    void SetOrvikNativeAndroidVersion(int version) override;
    bool IsUseNewAndroidAdRule() const override;
    engine::Vec2 GetBannerRealSize(char adSize) override;

    bool CheckPermission(std::string_view permission) override;
    void RequestCameraPermission() override;
    /// Whether the camera may be used. The host's answer is not heard yet, so nothing raises it.
    static inline engine::Listeners<bool> OnRequestCameraPermissionCallback;

    void SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view folderName) override;
    void SaveLastScreenshotToSystemAlbum(std::string_view folderName) override;

private:
    std::string NewAlbumFile(std::string_view folderName);
    void AnnounceAlbumFile(std::string_view file);

    /// The store's name once read, for every back end of the process.
    static inline std::optional<std::string> s_storeName;
    static inline const bool storeNameResets = engine::ResetsWithGlobals(s_storeName);
    static inline const bool cameraPermissionResets = engine::ResetsWithGlobals(OnRequestCameraPermissionCallback);
};

}  // namespace ORVIK
