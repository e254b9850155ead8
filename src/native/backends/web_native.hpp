#pragma once

#include <cstdint>

#include "native/backends/native_back_end.hpp"

namespace ORVIK {

/// The back end for web builds. This build has no page to talk to, so nothing is sent and every answer is "unknown";
/// a port overrides the page's entry points.
class OVNative_H5 : public NativeBackEnd {
public:
    OVNative_H5();

    void CallAction_Void(int actiontype, std::string_view param = {}) override {
        h5_callaction_void(actiontype, param);
    }
    void CallAction_Void_Callback(int actiontype, int callbackTag, std::string_view param,
                                  NativeCallback callbackDelegate) override;
    /// A page's answer would come from `h5_callaction_retstr`; without one the answer is "unknown".
    std::string CallAction_Retstr(int /*actiontype*/, std::string_view /*param*/ = {}) override { return "unknown"; }

    std::string GetChannelName() override;
    std::string GetPlatformStoreName() override { return "H5"; }
    /// Made up on first use, and kept in the preferences.
    std::string GetDeviceUID() override;
    /// Guessed from the shape of the screen.
    std::string GetDeviceType() override;
    std::string GetDeviceOSFullname() override { return ""; }

    void ShowBanner(std::string_view adsId, char adSize, int x, int y) override;
    void ShowInterstitialOnPlayButton() override;
    void CheckIapPurchaseFinish() override {}
    void AddLocalNotification(std::string_view, float, bool, std::string_view) override {}
    void FirstTimeRating(std::string_view, std::string_view, std::string_view) override {}
    void SaveTextureToSystemAlbum(const engine::Texture&, std::string_view) override {}

    /// These two throw: a page has neither.
    void StartBanner() override;
    void SaveLastScreenshotToSystemAlbum(std::string_view folderName) override;

    // The page's memory, in bytes.
    static std::uint32_t GetUsedMemorySize() { return 0; }
    static std::uint32_t GetTotalStackSize() { return 0; }
    static std::uint32_t GetStaticMemorySize() { return 0; }
    static std::uint32_t GetDynamicMemorySize() { return 0; }
    static std::uint32_t GetTotalMemorySize() { return 0; }
    static std::uint32_t GetFreeMemorySize() { return GetTotalMemorySize() - GetUsedMemorySize(); }
    static std::string GetUsedMemoryInfoStr();

    /// The portal that shows the page, in lower case; the last back end made sets it.
    static inline std::string WebGL_Platform = "browser";

protected:
    // The page's entry points: there is no page in this build, so they do nothing and answer "", 0 or nothing.
    virtual void h5_callaction_void(int /*action*/, std::string_view /*param*/) {}
    virtual void h5_callaction_void_callback(int /*action*/, int /*tag*/, std::string_view /*param*/) {}
    virtual std::string h5_callaction_retstr(int /*action*/, std::string_view /*param*/) { return {}; }
    virtual void h5_writefile(std::string_view /*path*/, std::string_view /*text*/) {}
    virtual std::string h5_readfile(std::string_view /*path*/) { return {}; }
    virtual int h5_readfileSize(std::string_view /*path*/) { return 0; }
    virtual void h5_quitApplication() {}

private:
    NativeCallback lastPageCallback;
};

}  // namespace ORVIK
