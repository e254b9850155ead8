#pragma once

#include <string>

#include "engine/core/listeners.hpp"

namespace ORVIK {

/// What the bridge announces, on the main thread. A lone text is the value of the host's message.
struct NativeEvents {
    using Notice = engine::Listeners<>;
    using TextNotice = engine::Listeners<std::string>;
    /// The lock key of the latest request, and the message's tag and value.
    using RewardedVideoCallbackDelegate = engine::Listeners<std::string, int, std::string>;
    /// The format, the revenue, its currency, the network and an extra text.
    using AdRevenueCallbackDelegate = engine::Listeners<int, double, std::string, std::string, std::string>;
    /// Whether the share went through, and a message.
    using ShareResultCallbackDelegate = engine::Listeners<bool, std::string>;
    using HuaWeiGiftCodeDelegate = Notice;
    using MoreGameButtonClickedCallbackDelegate = Notice;
    using MoreGameDialogClickedCallbackDelegate = Notice;

    TextNotice OnBannerShow, OnBannerHide, OnBannerLoaded, OnBannerLoadFail;
    TextNotice OnInterstitialStart, OnInterstitialClose, OnInterstitialLoaded, OnInterstitialLoadFail;
    RewardedVideoCallbackDelegate OnRewardedVideoStart, OnRewardedVideoReward, OnRewardedVideoClose;
    TextNotice OnRewardedVideoLoaded, OnRewardedVideoLoadFail;
    /// 1 for no network, 2 for no video. While nobody listens, a video is requested regardless.
    engine::Listeners<int> OnRewardedVideoNotReady;
    Notice OnFeedListShow, OnFeedListHide;
    TextNotice OnFeedListLoaded, OnFeedListLoadFail;
    /// The kind of ad and its network.
    engine::Listeners<int, std::string> OnAdsClick;
    AdRevenueCallbackDelegate OnAdRevenue;
    /// At the start of the request.
    Notice onCallShowBanner, onCallHideBanner, onCallShowInterstitial, onCallShowRewardedVideo;

    /// A purchase that no callback waited for.
    TextNotice OnInAppPurchaseRetrySuccess;
    TextNotice OnSubscription, OnIapFail;

    Notice OnShowGDPRDialog;
    HuaWeiGiftCodeDelegate OnHuaWeiGiftCodeSuccessed;
    Notice OnRealNameAuthenticationSuceess, OnRealNameAuthenticationUIClose;
    Notice OnMoreGameShow, OnMoreGameHide;
    TextNotice onTrimMemory;
    /// Just before the application quits.
    Notice OnUserConfirmQuit;

    /// The action and the whole text of every up-message that the bridge has not consumed.
    engine::Listeners<int, std::string> handleMessageExtra;

    // No message of the host raises these.
    TextNotice OnInterstitialFail, OnMtLogTracked, OnPromoteLogTracked;
    Notice OnChartboostParentControlCallback, OnRateClickedCallback;
    MoreGameButtonClickedCallbackDelegate OnMoreGameButtonClickedCallback;
    MoreGameDialogClickedCallbackDelegate OnMoreGameDialogClickedCallback;
    ShareResultCallbackDelegate OnShareResultCallback;
    engine::Listeners<bool> OnRequestCameraPermissionCallback;
};

}  // namespace ORVIK
