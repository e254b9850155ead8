/*
 * Turns the facade's calls into action numbers with a text parameter, and leaves the sending to
 * the `CallAction` methods of the concrete phone back end. Several values are packed into one
 * text, so the order of the parts and the separators are a contract with the host. The two show
 * hooks run before any check, and so report the call, not that an ad appeared.
 */
#include "native/backends/phone_native.hpp"

#include "engine/core/strings.hpp"

namespace ORVIK {

using namespace OVNativeAction;

std::string PhoneNative::GetDeviceUID() {
    const std::string advertisingId = CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL);
    // The second identifier is asked for only when the first answer is empty.
    return advertisingId.empty() ? CallAction_Retstr(ACTION_RETSTR_GET_IDFV_ORIGINAL) : advertisingId;
}

std::string PhoneNative::GetDeviceType() {
    return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_TYPE);
}

std::string PhoneNative::GetAzimexStyleDeviceType() {
    return CallAction_Retstr(ACTION_RETSTR_GET_AZIMEX_STYLE_DEVICE);
}

std::string PhoneNative::GetDeviceOSFullname() {
    return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_OS_FULLNAME);
}

void PhoneNative::StartBanner() {
    CallAction_Void(ACTION_VOID_START_BANNER);
}

void PhoneNative::ShowBanner(std::string_view adsId, char adSize, int x, int y) {
    if (onCallShowBanner) onCallShowBanner();
    // The hook has already run by now, even if the bridge turns out not to be started and no
    // banner is requested.
    if (RequireStarted()) RequestBanner(adsId, adSize, x, y);
}

void PhoneNative::ShowInterstitialOnPlayButton() {
    // The order matters: a press within the gap fails the first test and so isn't counted by
    // `CountPlayPress`, which then decides whether this press brings an ad.
    if (CanClick(PlayClickKey, PlayClickGap) && CountPlayPress()) ShowInterstitial(InterstitialLocation::Startup);
}

void PhoneNative::ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked) {
    if (onCallShowRewardedVideo) onCallShowRewardedVideo();
    NativeBackEnd::ShowRewardedVideo(rvLockKey, resetItemLocked);
}

void PhoneNative::CheckIapPurchaseFinish() {
    CallAction_Void(ACTION_VOID_CHECK_IAP_PURCHASE_FINISH);
}

void PhoneNative::AddLocalNotification(std::string_view notifiText, float waitSecond, bool clearAllNotifi,
                                       std::string_view soundFileName) {
    // The four parts are text, delay, clear flag and sound. An empty sound still leaves its
    // separator, so the number of parts stays the same.
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_ADD, fmt::format("{}|{}|{}|{}", notifiText, engine::FloatText(waitSecond),
                                                              Flag(clearAllNotifi), soundFileName));
}

void PhoneNative::OpenURL(std::string_view url, bool openInApp) {
    // The marker is added only for opening inside the app: "page" becomes "page|||1", and
    // otherwise stays "page".
    CallAction_Void(ACTION_VOID_OPENURL, fmt::format("{}{}", url, openInApp ? "|||1" : ""));
}

void PhoneNative::FirstTimeRating(std::string_view title, std::string_view msg, std::string_view rateUrl) {
    CallAction_Void(ACTION_VOID_FIRST_TIME_RATE, fmt::format("{},{},{}", title, msg, rateUrl));
}

void PhoneNative::SetGDPRAdsConsent(bool consent) {
    CallAction_Void(ACTION_VOID_SET_GDPR_CONSENT, Flag(consent));
}

GDPRConsentStatus PhoneNative::GetGDPRAdsConsent() {
    const std::string answer = CallAction_Retstr(ACTION_RETSTR_GDPR_CONSENT);
    // The second digit counts only once the first is 1: "00" and "01" both mean not initialized,
    // "10" means no consent and "11" means consent.
    if (answer == "00" || answer == "01") return GDPRConsentStatus::SDK_NOT_INITIALIZED;
    return answer == "10" ? GDPRConsentStatus::NO_USER_CONSENT : GDPRConsentStatus::HAS_USER_CONSENT;
}

void PhoneNative::PlayUIImpactFeedback(int type) {
    CallAction_Void(ACTION_VOID_UI_IMPACT_FEEDBACK, fmt::to_string(type));
}

void PhoneNative::RequestDialog(int action, int tag, std::string_view text, NativeCallback callback) {
    CallAction_Void_Callback(action, tag, text, std::move(callback));
}

}  // namespace ORVIK
