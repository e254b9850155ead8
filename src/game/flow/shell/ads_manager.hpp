#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"

namespace torvane {

/// Why an ad is asked for; the callers number their reasons.
enum class EInterstitialType {};
enum class ERewardVideoType {};

enum class EAdsType { interstitial, rewardedVideo, banner };
enum class EActionType { Play = 1, Finish, Fail, Click };

/// Decides whether an ad may be shown now, and tells the caller how it went. Each callback runs at most once.
class AdsManager final {
public:
    /// Once, at start-up.
    static void Init();

    /// A refusal runs `onClose` at once, except when ads are removed or the consent scene is shown.
    static void ShowInterstitial(EInterstitialType from, std::function<void()> onStart, std::function<void()> onClose);
    static void ResetInterstitialTimer() { LastInterstitialTime = engine::Time::UtcNow(); }
    static void OnInterstitialStart(const std::string& adNetwork);
    static void OnInterstitialClose(const std::string& adNetwork);
    /// `onClose` hears whether the reward was earned. A refusal answers false and calls nothing.
    static bool ShowRewardedVideo(ERewardVideoType from, std::function<void()> onStart,
                                  std::function<void(bool)> onClose);
    static void OnRewardedVideoStart(const std::string& key, int rewarded, const std::string& adNetwork);
    static void OnRewardedVideoClose(const std::string& key, int rewarded, const std::string& adNetwork);
    static void OnRewardedVideoLoaded(const std::string& adNetwork) { RewardedVideoAdNetwork = adNetwork; }
    /// The next request asks again, so a failed load needs nothing.
    static void OnRewardedVideoLoadFail(const std::string& /*errorCode*/) {}
    static void OnAdsClick(int action, const std::string& adNetwork);

    static void BuyNoAds();
    static void ShowBanner();
    static void HideBanner();
    static void RemoveBanner();

    static inline bool IsPlayingInterstitial = false;
    static inline EInterstitialType InterstitialType{};
    static inline engine::CalendarTime LastInterstitialTime;
    /// Seconds.
    static inline int InterstitialGapTime = 30;
    static inline std::function<void()> InterstitialStartHandle;
    static inline std::function<void()> InterstitialCloseHandle;
    static inline bool IsPlayingRewardedVideo = false;
    static inline ERewardVideoType RewardVideoType{};
    static inline std::string RewardedVideoAdNetwork;
    static inline std::function<void()> RewardedVideoStartHandle;
    static inline std::function<void(bool)> RewardedVideoCloseHandle;

private:
    /// Empty when one may be shown.
    static std::string_view InterstitialObstacle(EInterstitialType from);

    [[maybe_unused]] static inline const bool resets =
        engine::ResetsWithGlobals(IsPlayingInterstitial) && engine::ResetsWithGlobals(InterstitialType) &&
        engine::ResetsWithGlobals(LastInterstitialTime) && engine::ResetsWithGlobals(InterstitialGapTime) &&
        engine::ResetsWithGlobals(InterstitialStartHandle) && engine::ResetsWithGlobals(InterstitialCloseHandle) &&
        engine::ResetsWithGlobals(IsPlayingRewardedVideo) && engine::ResetsWithGlobals(RewardVideoType) &&
        engine::ResetsWithGlobals(RewardedVideoAdNetwork) && engine::ResetsWithGlobals(RewardedVideoStartHandle) &&
        engine::ResetsWithGlobals(RewardedVideoCloseHandle);
};

}  // namespace torvane
