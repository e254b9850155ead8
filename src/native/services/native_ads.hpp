#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.hpp"
#include "engine/core/math.hpp"
#include "engine/core/strings.hpp"
#include "native/services/native_device.hpp"

namespace ORVIK {

/// Asks the host's ad networks for ads. What becomes of them is announced through `NativeEvents`.
class NativeAds : public virtual NativeDevice {
public:
    bool IsAdsRemoved() const override;
    void SetAdsRemoved(bool value) override;
    /// Remembers whether the host runs that version, for `IsUseNewAndroidAdRule`.
    void SetOrvikNativeAndroidVersion(int version) override = 0;
    bool IsUseNewAndroidAdRule() const override = 0;
    void SetMaxUserID(std::string_view userID) override;

    void StartBanner() override = 0;
    /// The size and the place are `OVNativeConstants`.
    void ShowBanner(std::string_view adsId, char adSize, int x, int y) override = 0;
    void HideBanner() override;
    void RemoveBanner() override;
    bool IsBannerVisible() override;
    bool IsBannerReallyVisible() override;
    engine::Vec2 GetBannerRealSize(char adSize) override = 0;

    /// Without a back end to ask, an interstitial is ready unless ads are removed.
    bool IsInterstitialReady() override;
    void ShowInterstitial(InterstitialLocation location) override;
    /// At most one in a run, and none for the first press after installation.
    void ShowInterstitialOnPlayButton() override = 0;
    void PrepareAdsFullScreen(std::string_view interstitialId) override;
    void ShowAdsFullScreen() override;
    void ShowOrvikCrossInterstitial() override;
    void ChartboostParentControlPass(bool didPass) override;

    bool IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, std::string_view rvLockKey) override = 0;
    /// The reward unlocks the key of the latest request, for this run.
    void ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked) override = 0;
    bool IsRewardItemUnlocked(std::string_view rvLockKey) const override;
    void SetRewardItemUnlocked(std::string_view rvLockKey, bool value) override;
    void ClearAllRewardItemUnlocked() override { s_rewardItemUnlockedMap.clear(); }
    const std::string& GetLastRewardedVideoLockKey() const override { return s_lastRewardedVideoKey; }

    void StartFeedList() override;
    void ShowFeedList(float x, float y, float width, float height) override;
    void HideFeedList() override;
    void ShowFloatAds(float x, float y) override;
    void HideFloaterAds() override;
    std::string GetNativeAdInfo() override;
    void TryGetNativeAdInfo() override;
    void ReportNativeAdClick(std::string_view nativeAdId) override;
    void ReportNativeAdShow(std::string_view nativeAdId) override;

    /// True when more than `t` seconds of real time passed since the last accepted click of that key.
    static bool CanClick(std::string_view key, float t);
    static bool CanClick(float t) { return CanClick("_default_", t); }

protected:
    static constexpr std::string_view PlayClickKey = "playClick";
    static constexpr float PlayClickGap = 3;

    void RequestBanner(std::string_view adsId, char adSize, int x, int y);
    /// Counts an accepted press of the play button, and says whether an interstitial is due for it.
    bool CountPlayPress();

    /// Set by a back end that shows its banners itself, once it has asked for one.
    bool s_adIsVisible = false;
    std::string s_lastRewardedVideoKey;

private:
    /// Shared by every facade; a new game starts without a click.
    /// Seconds of real time since start-up, of the last accepted click of each key.
    static inline engine::StringMap<float> s_canClickLastTimeMap;
    static inline const bool canClickResets = engine::ResetsWithGlobals(s_canClickLastTimeMap);

    engine::StringMap<bool> s_rewardItemUnlockedMap;
    bool mIsShowChartboostOnPlayButtonPlayed = false;
};

}  // namespace ORVIK
