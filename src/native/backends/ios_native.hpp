#pragma once

#include "native/backends/phone_native.hpp"

namespace ORVIK {

/// The back end for iOS. This build has no such host, so nothing is sent and every answer is "unknown"; a port
/// overrides the three native entry points.
class OVNative_IOS : public PhoneNative {
public:
    void CallAction_Void(int actiontype, std::string_view param = {}) final { ios_callaction_void(actiontype, param); }
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  NativeCallback callbackDelegate) final;
    std::string CallAction_Retstr(int actiontype, std::string_view param = {}) final {
        return ios_callaction_retstr(actiontype, param);
    }

    std::string GetChannelName() override { return "APP_STORE"; }
    std::string GetPlatformStoreName() override { return "iOS"; }
    bool HasIDFA() override;

    /// The sound is left out unless the application has brought that file along.
    void AddLocalNotification(std::string_view notifiText, float waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override;

    void SaveTextureToSystemAlbum(const engine::Texture& texture, std::string_view folderName) override;
    void SaveLastScreenshotToSystemAlbum(std::string_view folderName) override;

protected:
    virtual void ios_callaction_void(int /*action*/, std::string_view /*param*/) {}
    virtual void ios_callaction_void_callback(int /*action*/, int /*tag*/, std::string_view /*param*/) {}
    virtual std::string ios_callaction_retstr(int /*action*/, std::string_view /*param*/) { return "unknown"; }
};

}  // namespace ORVIK
