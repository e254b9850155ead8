#pragma once

#include <string>
#include <string_view>

#include "base/settings/language.hpp"
#include "native/services/native_core.hpp"

namespace ORVIK {

/// The game's language for a code such as "zh-Hans-CN" or "pt_BR"; English for one that it doesn't know.
OVLanguage LanguageOfCode(std::string_view code);

/// Facts about the device, the build and its store channel.
class NativeDevice : public virtual NativeCore {
public:
    std::string GetChannelName() override = 0;
    /// Asks until the answer isn't empty.
    const std::string& CachedChannelName() override;
    std::string GetPlatformStoreName() override = 0;
    std::string GetPackageName() override;
    std::string GetAppBundleID() override { return GetPackageName(); }
    std::string GetThisAppVerName() const override;
    ReviewStatus IsInReviewStatus() const override { return ReviewStatus::NotInReview; }
    int GetUserLevel() override { return 0; }

    std::string GetDeviceUID() override = 0;
    bool HasIDFA() override { return false; }
    /// Without a back end to ask, the type isn't known.
    std::string GetDeviceType() override { return "unknown"; }
    /// The device type as an analytics service wants it.
    std::string GetAzimexStyleDeviceType() override { return ""; }
    std::string GetDeviceOSFullname() override = 0;
    std::string GetDeviceModel() override;

    std::string GetLocaleCountryCode() override;
    std::string GetSystemLanguage() override;
    OVLanguage GetOVSystemLanguage() override;

    bool IsNetworkAvailable() const override;
    bool IsWifiNetworkAvailable() const override;
    /// Whether the screen is taller than 9:16.
    bool IsAndroidNotchSupport() const override;

    // No back end of this build runs on such a device.
    bool IsIPhone() const override { return false; }
    bool IsIPad() const override { return false; }
    bool IsIphoneXSeries() const override { return false; }
    bool IsIPhone5() const override { return false; }
    bool IsIosLowPerformanceDevice() const override { return false; }
    bool IsIosLowPerformanceDeviceIPad2() const override { return false; }
    bool IsIosLowPerformanceDeviceIPad2Mini1() const override { return false; }
    bool IsIosRetina() const override { return false; }
    float getIOSDisplayScaleTimes() const override { return 1; }
    float GetDeviceOSVersion() const override { return 0; }

private:
    std::string _mCachedChannelName;
};

}  // namespace ORVIK
