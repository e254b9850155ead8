/*
 * Checks whether an ad can be shown, and brings its outcome back to the caller. The Show methods
 * store the caller's callbacks in static handles and ask for the ad; the native start and close
 * events, connected in Init, then run those handles and keep the playing flags. A shared timer
 * spaces the interstitials.
 */
#include "game/flow/shell/ads_manager.hpp"

#include <fmt/format.h>

#include "engine/scene/scenes.hpp"
#include "game/flow/shell/common.hpp"
#include "native/ov_native.hpp"

namespace torvane {
namespace {

using ORVIK::OVNative;

void LogInRed(std::string_view message) {
    engine::LogInfo(fmt::format("<color=red>{}</color>", message));
}

/// Cleared first, since the callback may ask for the next ad.
template <class... Args>
void CallOnce(std::function<void(Args...)>& handle, Args... args) {
    // An empty handle is skipped, so a repeated event calls nothing.
    if (const auto callback = std::exchange(handle, nullptr)) callback(args...);
}

}  // namespace

void AdsManager::Init() {
    // The gap counts from here too, so no interstitial is shown in the first 30 seconds.
    ResetInterstitialTimer();
    OVNative& native = OVNative::Instance();
    native.OnInterstitialStart.Add(&AdsManager::OnInterstitialStart);
    native.OnInterstitialClose.Add(&AdsManager::OnInterstitialClose);
    native.OnRewardedVideoStart.Add(&AdsManager::OnRewardedVideoStart);
    native.OnRewardedVideoClose.Add(&AdsManager::OnRewardedVideoClose);
    native.OnRewardedVideoLoaded = &AdsManager::OnRewardedVideoLoaded;
    native.OnRewardedVideoLoadFail = &AdsManager::OnRewardedVideoLoadFail;
    native.OnAdsClick.Add(&AdsManager::OnAdsClick);
    if (!Common::IsAdsRemoved()) native.StartBanner();
}

void AdsManager::ShowInterstitial(EInterstitialType from, std::function<void()> onStart,
                                  std::function<void()> onClose) {
    if (Common::IsAdsRemoved() || engine::Scenes().Active().Name() == "GDPR") return;
    if (const std::string_view obstacle = InterstitialObstacle(from); !obstacle.empty()) {
        LogInRed(obstacle);
        // Runs the parameter and not the stored handle, which may belong to an ad that is still
        // playing.
        return CallOnce(onClose);
    }
    InterstitialStartHandle = std::move(onStart);
    InterstitialCloseHandle = std::move(onClose);
    // Reset at the request already, so a second request is held back even before the start event
    // arrives.
    ResetInterstitialTimer();
    LogInRed("插屏广告播放成功");
    Common::ShowInterstitial();
}

// The first check that fails gives the reason. The type is recorded only after the playing check,
// so a request during an ad leaves that ad's type alone.
std::string_view AdsManager::InterstitialObstacle(EInterstitialType from) {
    if (IsPlayingInterstitial || IsPlayingRewardedVideo) return "插屏广告播放失败-插屏广告或激励视频广告播放中";
    InterstitialType = from;
    if (!OVNative::Instance().IsNetworkAvailable()) return "插屏广告播放失败—网络未连接";
    // The limit itself still refuses: with a gap of 30, a request at exactly 30 seconds fails and
    // one just after it passes.
    if (engine::Time::UtcNow() - LastInterstitialTime <= std::chrono::seconds(InterstitialGapTime))
        return "插屏广告播放失败—广告太频繁";
    if (!OVNative::Instance().IsInterstitialReady()) return "插屏广告播放失败—广告未缓存成功";
    return {};
}

void AdsManager::OnInterstitialStart(const std::string& /*adNetwork*/) {
    CallOnce(InterstitialStartHandle);
    ResetInterstitialTimer();
    IsPlayingInterstitial = true;
}

void AdsManager::OnInterstitialClose(const std::string& /*adNetwork*/) {
    // The playing flag is still set during this callback, so an interstitial requested from inside
    // it is refused.
    CallOnce(InterstitialCloseHandle);
    ResetInterstitialTimer();
    IsPlayingInterstitial = false;
}

bool AdsManager::ShowRewardedVideo(ERewardVideoType from, std::function<void()> onStart,
                                   std::function<void(bool)> onClose) {
    RewardVideoType = from;
    RewardedVideoStartHandle = std::move(onStart);
    RewardedVideoCloseHandle = std::move(onClose);
    OVNative& native = OVNative::Instance();
    if (!native.IsNetworkAvailable() || !native.IsRewardedVideoReady(false, "")) return false;
    // The reason travels as its number in text, so a type with the value 4 is sent as "4".
    native.ShowRewardedVideo(std::to_string(static_cast<int>(from)), true);
    return true;
}

void AdsManager::OnRewardedVideoStart(const std::string& /*key*/, int /*rewarded*/, const std::string& /*adNetwork*/) {
    IsPlayingRewardedVideo = true;
    LogInRed("开始播放激励视频");
    CallOnce(RewardedVideoStartHandle);
}

void AdsManager::OnRewardedVideoClose(const std::string& key, int, const std::string&) {
    // Cleared before the callback, unlike for interstitials, so that the callback can already ask
    // for an interstitial without meeting this flag.
    IsPlayingRewardedVideo = false;
    // Whether the reward was earned is looked up by key; the number that comes with the event is
    // ignored.
    CallOnce(RewardedVideoCloseHandle, OVNative::Instance().IsRewardItemUnlocked(key));
    LogInRed("激励视频播放完毕");
}

// The actions 1, 2 and 3 mean a click on a banner, an interstitial and a rewarded video. This
// isn't the order of EAdsType, and other values log nothing.
void AdsManager::OnAdsClick(int action, const std::string&) {
    if (action == 1) LogInRed("点击Banner广告");
    if (action == 2) LogInRed("点击插屏广告");
    if (action == 3) LogInRed("点击激励视频广告");
}

// The flag alone is not relied on to clear the screen: a banner started in Init is removed
// explicitly.
void AdsManager::BuyNoAds() {
    OVNative::Instance().SetAdsRemoved(true);
    RemoveBanner();
}

void AdsManager::ShowBanner() {
    Common::ShowBanner(Common::AdsPosition::Bottom);
}

void AdsManager::HideBanner() {
    OVNative::Instance().HideBanner();
}

void AdsManager::RemoveBanner() {
    OVNative::Instance().RemoveBanner();
}

}  // namespace torvane
