#pragma once

#include <string_view>

#include "native/services/native_core.hpp"

namespace ORVIK {

/// The questions and prompts that the host puts to the player in screens of its own. A callback is given one of the
/// `ACTION_RESULT` texts. What is empty here exists on phones only.
class NativeDialogs : public virtual NativeCore {
public:
    /// The title and the message are joined by "|".
    void ShowMessageBox(std::string_view titleAndMessage) override;
    void ShowMessageBox(std::string_view title, std::string_view message) override;
    void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag, NativeCallback callback) override;
    void ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                             NativeCallback callback) override;
    void ShowMessageBoxCustomYes(std::string_view json, int callbackTag, NativeCallback callback) override;

    void CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                    bool bnewVersionRateAgain) override;
    void CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                              bool bnewVersionRateAgain) override;
    void PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                         bool bnewVersionRateAgain) override;
    void FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) override = 0;
    void SetRateClickCallbackEnabled(bool enabled) override;
    void RateDoRating(std::string_view rateUrl) override;
    void ShowAwardDialog(std::string_view thisAppId, std::string_view url) override;
    void ShowForParentDialog(std::string_view thisAppId, std::string_view url) override;

    void SetGDPRAdsConsent(bool /*consent*/) override {}
    GDPRConsentStatus GetGDPRAdsConsent() override { return GDPRConsentStatus::HAS_USER_CONSENT; }
    bool CheckPermission(std::string_view /*permission*/) override { return false; }
    void RequestCameraPermission() override {}
    void PlayUIImpactFeedback(int /*type*/) override {}

private:
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the back ends that show a dialog keep the callback.
    virtual void RequestDialog(int /*action*/, int /*tag*/, std::string_view /*text*/, NativeCallback /*callback*/) {}
};

}  // namespace ORVIK
