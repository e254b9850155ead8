#pragma once

#include "native/ov_native.hpp"

namespace ORVIK {

/// What every back end does alike, where the facade leaves the answer to the back end.
class NativeBackEnd : public OVNative {
public:
    /// Only the Android host knows versions.
    void SetOrvikNativeAndroidVersion(int /*version*/) override {}
    bool IsUseNewAndroidAdRule() const override { return false; }
    /// From the standard sizes; the Android host measures its own.
    engine::Vec2 GetBannerRealSize(char adSize) override;
    bool IsInterstitialReady() override;
    bool IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, std::string_view rvLockKey) override;
    void ShowRewardedVideo(std::string_view rvLockKey, bool resetItemLocked) override;

    void InAppPurchase(int callbackTag, std::string_view iapId, NativeCallback callback) override;
    /// No host needs this.
    void SyncHuaWeiStorePlist() override {}
};

}  // namespace ORVIK
