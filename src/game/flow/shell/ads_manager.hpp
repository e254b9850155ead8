#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/core/ref.hpp"

namespace torvane {

/// Why an ad is asked for; the callers number their reasons.
enum class EInterstitialType {};
enum class ERewardVideoType {};

enum class EAdsType { interstitial, rewardedVideo, banner };
enum class EActionType { Play = 1, Finish, Fail, Click };

/// Decides whether an ad may be shown now, and tells the caller how it went. Each callback runs at most once.
class AdsManager final : public engine::Referable {
public:
    static AdsManager& Instance() { return engine::Global<AdsManager>(); }

    /// Once, at start-up.
    void Init();

    /// A refusal runs `onClose` at once, except when ads are removed or the consent scene is shown.
    void ShowInterstitial(EInterstitialType from, std::function<void()> onStart, std::function<void()> onClose);
    void ResetInterstitialTimer() { LastInterstitialTime = engine::Time::UtcNow(); }
    /// `onClose` hears whether the reward was earned. A refusal answers false and calls nothing.
    bool ShowRewardedVideo(ERewardVideoType from, std::function<void()> onStart, std::function<void(bool)> onClose);

    void BuyNoAds();
    void ShowBanner();
    void HideBanner();
    void RemoveBanner();

    bool IsPlayingInterstitial = false;
    bool IsPlayingRewardedVideo = false;
    EInterstitialType InterstitialType{};
    ERewardVideoType RewardVideoType{};
    engine::CalendarTime LastInterstitialTime;
    std::chrono::seconds InterstitialGapTime{30};
    std::string RewardedVideoAdNetwork;

private:
    /// Empty when one may be shown.
    std::string_view InterstitialObstacle(EInterstitialType from);
    void OnInterstitialStart();
    void OnInterstitialClose();
    void OnRewardedVideoStart();
    void OnRewardedVideoClose(const std::string& key, int rewarded, const std::string& adNetwork);
    void OnRewardedVideoLoaded(const std::string& adNetwork) { RewardedVideoAdNetwork = adNetwork; }
    /// The next request asks again, so a failed load needs nothing.
    void OnRewardedVideoLoadFail(const std::string& /*errorCode*/) {}
    void OnAdsClick(int action, const std::string& adNetwork);

    std::function<void()> InterstitialStartHandle;
    std::function<void()> InterstitialCloseHandle;
    std::function<void()> RewardedVideoStartHandle;
    std::function<void(bool)> RewardedVideoCloseHandle;
};

}  // namespace torvane
