#pragma once

#include <string>
#include <string_view>

#include "base/settings/language.hpp"
#include "native/services/native_core.hpp"

namespace ORVIK {

enum class ReviewStatus { Uninitialized = -1, NotInReview, InReview };

/// The game's language for a code such as "zh-Hans-CN" or "pt_BR"; English for one that it doesn't know.
OVLanguage LanguageOfCode(std::string_view code);

/// Facts about the device, the build and its store channel.
class NativeDevice : public virtual NativeCore {
public:
    virtual std::string GetChannelName() = 0;
    /// Asks until the answer isn't empty.
    const std::string& CachedChannelName();
    virtual std::string GetPlatformStoreName() = 0;
    std::string GetPackageName();
    std::string GetAppBundleID() { return GetPackageName(); }
    std::string GetThisAppVerName() const;
    ReviewStatus IsInReviewStatus() const { return ReviewStatus::NotInReview; }
    virtual int GetUserLevel() { return 0; }

    virtual std::string GetDeviceUID() = 0;
    virtual bool HasIDFA() { return false; }
    virtual std::string GetDeviceType() = 0;
    /// The device type as an analytics service wants it.
    virtual std::string GetAzimexStyleDeviceType() { return ""; }
    virtual std::string GetDeviceOSFullname() { return ""; }
    std::string GetDeviceModel();

    std::string GetLocaleCountryCode();
    std::string GetSystemLanguage();
    OVLanguage GetOVSystemLanguage();

    bool IsNetworkAvailable() const;
    bool IsWifiNetworkAvailable() const;
    /// Whether the screen is taller than 9:16.
    bool IsAndroidNotchSupport() const;

    // No back end of this build runs on such a device.
    bool IsIPhone() const { return false; }
    bool IsIPad() const { return false; }
    bool IsIphoneXSeries() const { return false; }
    bool IsIPhone5() const { return false; }
    bool IsIosLowPerformanceDevice() const { return false; }
    bool IsIosLowPerformanceDeviceIPad2() const { return false; }
    bool IsIosLowPerformanceDeviceIPad2Mini1() const { return false; }
    bool IsIosRetina() const { return false; }
    float getIOSDisplayScaleTimes() const { return 1; }
    float GetDeviceOSVersion() const { return 0; }

private:
    std::string _mCachedChannelName;
};

}  // namespace ORVIK
