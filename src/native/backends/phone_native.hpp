/*
 * Sits between the shared defaults and the two phone back ends: it words the requests, while a
 * derived class supplies the `CallAction` methods that carry them.
 */
#pragma once

#include "native/backends/native_back_end.hpp"

namespace ORVIK {

/// What the back ends of the two kinds of phone do alike.
class PhoneNative : public NativeBackEnd {
public:
    std::string GetDeviceUID() override;
    std::string GetDeviceType() override;
    std::string GetAzimexStyleDeviceType() override;
    std::string GetDeviceOSFullname() override;

    void StartBanner() override;
    void ShowBanner(std::string_view adsId, char adSize, int x, int y) override;
    void ShowInterstitialOnPlayButton() override;
    // Runs the show hook, then leaves the checks and the request to `NativeBackEnd`.
    void ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked) override;
    void CheckIapPurchaseFinish() override;
    void AddLocalNotification(std::string_view notifiText, float waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override;

    // A default argument follows the static type, so a call through a base class uses the default
    // declared there.
    void OpenURL(std::string_view url, bool openInApp = false) override;
    void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) override;
    void SetGDPRAdsConsent(bool consent) override;
    GDPRConsentStatus GetGDPRAdsConsent() override;
    void PlayUIImpactFeedback(int type) override;

private:
    // Private here, yet still reached by virtual call from a base class.
    void RequestDialog(int action, int tag, std::string_view text, NativeCallback callback) override;
};

}  // namespace ORVIK
