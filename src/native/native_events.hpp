#pragma once

#include <functional>
#include <string>

#include "engine/core/listeners.hpp"

namespace ORVIK {

/// What the bridge announces, on the main thread. A lone text is the value of the host's message. An event may have
/// many listeners; a hook holds one callback, and setting it again replaces the one before.
struct NativeEvents {
    using Notice = engine::Listeners<>;
    using TextNotice = engine::Listeners<std::string>;
    using Hook = std::function<void()>;
    using TextHook = std::function<void(const std::string&)>;

    /// The lock key of the latest request, and the message's tag and value.
    using RewardedVideoCallbackDelegate = std::function<void(const std::string&, int, const std::string&)>;
    /// The format, the revenue, its currency, the network and an extra text.
    using AdRevenueCallbackDelegate =
        std::function<void(int, double, const std::string&, const std::string&, const std::string&)>;
    /// Whether the share went through, and a message.
    using ShareResultCallbackDelegate = std::function<void(bool, const std::string&)>;
    using HuaWeiGiftCodeDelegate = std::function<void()>;
    using MoreGameButtonClickedCallbackDelegate = std::function<void()>;
    using MoreGameDialogClickedCallbackDelegate = std::function<void()>;

    using RewardedVideoNotice = engine::Listeners<std::string, int, std::string>;

    // Events.
    TextNotice OnBannerShow, OnBannerHide;
    TextNotice OnInterstitialStart, OnInterstitialClose;
    RewardedVideoNotice OnRewardedVideoStart, OnRewardedVideoReward, OnRewardedVideoClose;
    Notice OnFeedListShow, OnFeedListHide;
    /// The kind of ad and its network.
    engine::Listeners<int, std::string> OnAdsClick;
    engine::Listeners<int, double, std::string, std::string, std::string> OnAdRevenue;
    /// A purchase that no callback waited for.
    TextNotice OnInAppPurchaseRetrySuccess;
    TextNotice OnSubscription, OnIapFail;
    Notice OnShowGDPRDialog;
    Notice OnRealNameAuthenticationSuceess, OnRealNameAuthenticationUIClose;
    Notice OnMoreGameShow, OnMoreGameHide;

    // No message of the host raises these events.
    TextNotice OnInterstitialFail;
    Notice OnChartboostParentControlCallback, OnRateClickedCallback;
    Notice OnMoreGameButtonClickedCallback, OnMoreGameDialogClickedCallback;
    engine::Listeners<bool, std::string> OnShareResultCallback;

    // Hooks.
    TextHook OnBannerLoaded, OnBannerLoadFail, OnInterstitialLoaded, OnInterstitialLoadFail;
    TextHook OnRewardedVideoLoaded, OnRewardedVideoLoadFail, OnFeedListLoaded, OnFeedListLoadFail;
    HuaWeiGiftCodeDelegate OnHuaWeiGiftCodeSuccessed;
    TextHook onTrimMemory;
    /// Just before the application quits.
    Hook OnUserConfirmQuit;
    /// 1 for no network, 2 for no video. While it is unset, a video is requested regardless.
    std::function<void(int reason)> OnRewardedVideoNotReady;
    /// At the start of the request.
    Hook onCallShowBanner, onCallHideBanner, onCallShowInterstitial, onCallShowRewardedVideo;
    /// No message of the host calls these.
    TextHook OnMtLogTracked, OnPromoteLogTracked;
    /// The action and the whole text of every up-message that the bridge has not consumed.
    std::function<void(int action, const std::string& message)> handleMessageExtra;
};

}  // namespace ORVIK
