/*
 * Holds the default answers for banners, interstitials, rewarded videos and purchases, built on
 * the `CallAction` methods that each back end supplies. Readiness is the host's answer "1";
 * anything else means not ready.
 */
#include "native/backends/native_back_end.hpp"

#include "native/native_constants.hpp"

namespace ORVIK {
namespace {

using namespace OVNativeAction;

/// The channel of store reviewers, who must always reach the video.
constexpr std::string_view AuditChannel = "AUDIT";
// The reasons handed to `OnRewardedVideoNotReady`.
constexpr int NoNetwork = 1;
constexpr int NoVideo = 2;

}  // namespace

engine::Vec2 NativeBackEnd::GetBannerRealSize(char adSize) {
    switch (adSize) {
        case OVNativeConstants::ADSIZE_BANNER: return {320, 50};
        case OVNativeConstants::ADSIZE_IAB_MRECT: return {300, 250};
        case OVNativeConstants::ADSIZE_IAB_BANNER: return {468, 60};
        case OVNativeConstants::ADSIZE_IAB_LEADERBOARD: return {728, 90};
        default: return {0, 0};
    }
}

bool NativeBackEnd::IsInterstitialReady() {
    return !IsAdsRemoved() && CallAction_Retstr(ACTION_RETSTR_INTERSTITIAL_READY) == "1";
}

bool NativeBackEnd::IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, std::string_view rvLockKey) {
    // With false as the first argument, removed ads don't block the video.
    if (removeRewardedVideoByAdsRemoved && IsAdsRemoved()) return false;
    return CallAction_Retstr(ACTION_RETSTR_REWARDEDVIDEO_IS_READY, rvLockKey) == "1";
}

void NativeBackEnd::ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked) {
    // The checks run only when someone listens for the refusal. Without a listener, or on the
    // audit channel, the request goes to the host unchecked.
    if (CachedChannelName() != AuditChannel && OnRewardedVideoNotReady) {
        if (!IsNetworkAvailable()) return OnRewardedVideoNotReady(NoNetwork);
        if (!IsRewardedVideoReady(false, "")) return OnRewardedVideoNotReady(NoVideo);
    }
    // The key is noted and the item locked before the host is asked, so that a reward arriving
    // during the call isn't locked again afterwards.
    s_lastRewardedVideoKey = rvLockKey;
    if (resetItemLocked) SetRewardItemUnlocked(rvLockKey, false);
    CallAction_Void(ACTION_VOID_REWARDEDVIDEO_PLAY, rvLockKey);
}

void NativeBackEnd::InAppPurchase(int callbackTag, std::string_view iapId, NativeCallback callback) {
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_INAPP_PURCHASE, callbackTag, iapId, std::move(callback));
}

}  // namespace ORVIK
