#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "native/services/native_device.hpp"
#include "native/util/click_throttle.hpp"

namespace ORVIK {

enum class InterstitialLocation { Default, Startup, HomeScreen, LevelComplete };

/// Asks the host's ad networks for ads. What becomes of them is announced through `NativeEvents`.
class NativeAds : public virtual NativeDevice {
public:
    bool IsAdsRemoved() const;
    void SetAdsRemoved(bool value);
    /// Remembers whether the host runs that version, for `IsUseNewAndroidAdRule`.
    virtual void SetOrvikNativeAndroidVersion(int /*version*/) {}
    virtual bool IsUseNewAndroidAdRule() const { return false; }
    void SetMaxUserID(std::string_view userID);

    virtual void StartBanner() = 0;
    /// The size and the place are `OVNativeConstants`.
    virtual void ShowBanner(std::string_view adsId, char adSize, int x, int y) = 0;
    void HideBanner();
    void RemoveBanner();
    bool IsBannerVisible();
    bool IsBannerReallyVisible();
    virtual engine::Vec2 GetBannerRealSize(char adSize);

    bool IsInterstitialReady();
    void ShowInterstitial(InterstitialLocation location);
    /// At most one in a run, and none for the first press after installation.
    virtual void ShowInterstitialOnPlayButton() = 0;
    void PrepareAdsFullScreen(std::string_view interstitialId);
    void ShowAdsFullScreen();
    void ShowOrvikCrossInterstitial();
    void ChartboostParentControlPass(bool didPass);

    bool IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, std::string_view rvLockKey);
    /// The reward unlocks the key of the latest request, for this run.
    virtual void ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked);
    bool IsRewardItemUnlocked(std::string_view rvLockKey) const;
    void SetRewardItemUnlocked(std::string_view rvLockKey, bool value);
    void ClearAllRewardItemUnlocked() { s_rewardItemUnlockedMap.clear(); }
    const std::string& GetLastRewardedVideoLockKey() const { return s_lastRewardedVideoKey; }

    void StartFeedList();
    void ShowFeedList(float x, float y, float width, float height);
    void HideFeedList();
    void ShowFloatAds(float x, float y);
    void HideFloaterAds();
    std::string GetNativeAdInfo();
    void TryGetNativeAdInfo();
    void ReportNativeAdClick(std::string_view nativeAdId);
    void ReportNativeAdShow(std::string_view nativeAdId);

    bool CanClick(std::string_view key, float t) { return s_canClickLastTimeMap.CanClick(key, t); }
    bool CanClick(float t) { return CanClick(ClickThrottle::DefaultKey, t); }

protected:
    static constexpr std::string_view PlayClickKey = "playClick";
    static constexpr float PlayClickGap = 3;

    void RequestBanner(std::string_view adsId, char adSize, int x, int y);
    /// Counts an accepted press of the play button, and says whether an interstitial is due for it.
    bool CountPlayPress();

    /// Set by a back end that shows its banners itself, once it has asked for one.
    bool s_adIsVisible = false;

private:
    ClickThrottle s_canClickLastTimeMap;
    std::string s_lastRewardedVideoKey;
    engine::StringMap<bool> s_rewardItemUnlockedMap;
    bool mIsShowChartboostOnPlayButtonPlayed = false;
};

}  // namespace ORVIK
