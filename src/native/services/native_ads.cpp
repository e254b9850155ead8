/*
 * Turns calls about ads into host requests, each an action code with its arguments packed into one
 * text, and keeps the little state that the game needs itself. The removal of ads and the first
 * press of the play button are kept in the preferences and outlast the run, while the unlocked
 * items and the once-only flag live in the object. Questions about the banner read the host's text
 * reply; the interstitial question is answered from the preferences alone.
 */
#include "native/services/native_ads.hpp"

#include "engine/core/preferences.hpp"
#include "native/util/click_gap.hpp"

namespace ORVIK {
namespace {

using namespace OVNativeAction;

constexpr std::string_view AdsRemovedKey = "isRemovedAds";
constexpr std::string_view FirstPlayKey = "isFirstPlay";

}  // namespace

bool NativeAds::IsAdsRemoved() const {
    return engine::Preferences().GetInt(AdsRemovedKey) == 1;
}

void NativeAds::SetAdsRemoved(bool value) {
    // The bool is stored as 1 or 0, and `IsAdsRemoved` accepts nothing but 1.
    engine::Preferences().SetInt(AdsRemovedKey, value);
    engine::Preferences().Save();
}

void NativeAds::SetMaxUserID(std::string_view userID) {
    CallAction_Void(ACTION_VOID_SET_MAX_USERID, userID);
}

bool NativeAds::CanClick(std::string_view key, float t) {
    return PassesClickGap(s_canClickLastTimeMap, key, t);
}

void NativeAds::RequestBanner(std::string_view adsId, char adSize, int x, int y) {
    // Field order is size, x, y, two zeros, the ad id, two zeros. A char prints as a character, so
    // 'a', 1, 2 and "id" give "a,1,2,0,0,id,0,0".
    CallAction_Void(ACTION_VOID_SHOW_BANNER, fmt::format("{},{},{},0,0,{},0,0", adSize, x, y, adsId));
}

void NativeAds::HideBanner() {
    // The hook is optional, and runs before the host gets the request.
    if (onCallHideBanner) onCallHideBanner();
    CallAction_Void(ACTION_VOID_HIDE_BANNER);
}

void NativeAds::RemoveBanner() {
    CallAction_Void(ACTION_VOID_REMOVE_BANNER);
}

bool NativeAds::IsBannerVisible() {
    return AnswersYes(ACTION_RETSTR_BANNER_VISIBLE);
}

bool NativeAds::IsBannerReallyVisible() {
    return AnswersYes(ACTION_RETSTR_BANNER_REALLY_VISIBLE);
}

bool NativeAds::IsInterstitialReady() {
    return !IsAdsRemoved();
}

void NativeAds::ShowInterstitial(InterstitialLocation location) {
    if (onCallShowInterstitial) onCallShowInterstitial();
    // The location travels as its number in decimal. Readiness isn't checked here, so that is left
    // to the caller.
    CallAction_Void(ACTION_VOID_INTERSTITIAL, fmt::to_string(static_cast<int>(location)));
}

bool NativeAds::CountPlayPress() {
    auto& preferences = engine::Preferences();
    // Right after installation the key is absent and reads as 1: press one clears it and returns
    // false, press two finds the flag unset and returns true, press three returns false. In a
    // later run the key is 0, so the first press already returns true.
    if (preferences.GetInt(FirstPlayKey, 1) != 1) return !std::exchange(mIsShowChartboostOnPlayButtonPlayed, true);
    preferences.SetInt(FirstPlayKey, 0);
    preferences.Save();
    return false;
}

void NativeAds::PrepareAdsFullScreen(std::string_view interstitialId) {
    CallAction_Void(ACTION_VOID_PREPARE_ADS_FULLSCREEN, interstitialId);
}

void NativeAds::ShowAdsFullScreen() {
    CallAction_Void(ACTION_VOID_SHOW_ADS_FULLSCREEN);
}

void NativeAds::ShowOrvikCrossInterstitial() {
    CallAction_Void(ACTION_VOID_ORVIK_CROSS_INTERSTITIAL);
}

void NativeAds::ChartboostParentControlPass(bool didPass) {
    CallAction_Void(ACTION_VOID_CB_PARENTCONTROL_RESULT, Flag(didPass));
}

bool NativeAds::IsRewardItemUnlocked(std::string_view rvLockKey) const {
    const auto found = s_rewardItemUnlockedMap.find(rvLockKey);
    // A key that was never set counts as locked, and asking about it adds no entry to the map.
    return found != s_rewardItemUnlockedMap.end() && found->second;
}

void NativeAds::SetRewardItemUnlocked(std::string_view rvLockKey, bool value) {
    s_rewardItemUnlockedMap[std::string(rvLockKey)] = value;
}

void NativeAds::StartFeedList() {
    CallAction_Void(ACTION_VOID_START_FEEDLIST);
}

void NativeAds::ShowFeedList(float x, float y, float width, float height) {
    // Two decimals each, with "|||" between them: 0, 10.5, 320 and 50 travel as
    // "0.00|||10.50|||320.00|||50.00". `ShowFloatAds` separates its pair with a comma instead.
    CallAction_Void(ACTION_VOID_SHOW_FEEDLIST, fmt::format("{:.2f}|||{:.2f}|||{:.2f}|||{:.2f}", x, y, width, height));
}

void NativeAds::HideFeedList() {
    CallAction_Void(ACTION_VOID_HIDE_FEEDLIST);
}

void NativeAds::ShowFloatAds(float x, float y) {
    CallAction_Void(ACTION_VOID_SHOW_FLOATER_ADS, fmt::format("{:.2f},{:.2f}", x, y));
}

void NativeAds::HideFloaterAds() {
    CallAction_Void(ACTION_VOID_HIDE_FLOATER_ADS);
}

std::string NativeAds::GetNativeAdInfo() {
    return CallAction_Retstr(ACTION_RETSTR_GET_NATIVE_AD_INFO);
}

void NativeAds::TryGetNativeAdInfo() {
    // Returns nothing itself, unlike `GetNativeAdInfo`, which hands back the host's text directly.
    CallAction_Void(ACTION_VOID_CALLBACK_GET_NATIVE_AD_INFO);
}

void NativeAds::ReportNativeAdClick(std::string_view nativeAdId) {
    CallAction_Void(ACTION_VOID_REPORT_NATIVE_AD_CLICK, nativeAdId);
}

void NativeAds::ReportNativeAdShow(std::string_view nativeAdId) {
    CallAction_Void(ACTION_VOID_REPORT_NATIVE_AD_SHOW, nativeAdId);
}

}  // namespace ORVIK
