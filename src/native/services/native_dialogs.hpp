#pragma once

#include <string_view>

#include "native/services/native_core.hpp"

namespace ORVIK {

enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

/// The questions and prompts that the host puts to the player in screens of its own. A callback is given one of the
/// `ACTION_RESULT` texts. What is empty here exists on phones only.
class NativeDialogs : public virtual NativeCore {
public:
    /// The title and the message are joined by "|".
    void ShowMessageBox(std::string_view titleAndMessage);
    void ShowMessageBox(std::string_view title, std::string_view message);
    void ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag, NativeCallback callback);
    void ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                             NativeCallback callback);
    void ShowMessageBoxCustomYes(std::string_view json, int callbackTag, NativeCallback callback);

    void CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                    bool bnewVersionRateAgain);
    void CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                              bool bnewVersionRateAgain);
    void PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                         bool bnewVersionRateAgain);
    virtual void FirstTimeRating(std::string_view /*title*/, std::string_view /*msg*/, std::string_view /*rateUrl*/) {}
    void SetRateClickCallbackEnabled(bool enabled);
    void RateDoRating(std::string_view rateUrl);
    void ShowAwardDialog(std::string_view thisAppId, std::string_view url);
    void ShowForParentDialog(std::string_view thisAppId, std::string_view url);

    virtual void SetGDPRAdsConsent(bool /*consent*/) {}
    virtual GDPRConsentStatus GetGDPRAdsConsent() { return GDPRConsentStatus::HAS_USER_CONSENT; }
    virtual bool CheckPermission(std::string_view /*permission*/) { return false; }
    virtual void RequestCameraPermission() {}
    virtual void PlayUIImpactFeedback(int /*type*/) {}

private:
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the back ends that show a dialog keep the callback.
    virtual void RequestDialog(int /*action*/, int /*tag*/, std::string_view /*text*/, NativeCallback /*callback*/) {}
};

}  // namespace ORVIK
