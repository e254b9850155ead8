/*
 * Turns each text message from the host into notices, hooks or callbacks for the game.
 * Native_Callback splits and parses the message and offers it to HandleActionCallback, which
 * unlocks a rewarded item, searches the route tables and then its switch. What that leaves
 * unconsumed goes on to the callback registered for the action, to handleMessageExtra and, for
 * action -1, to the latest callback.
 */
#include "native/ov_native.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/global.hpp"
#include "engine/scene/scenes.hpp"
#include "native/backends/android_native.hpp"
#include "native/host_application.hpp"
#include "native/rz_application.hpp"

namespace ORVIK {
namespace {

using namespace OVNativeAction;

/// The up-messages that only raise a notice, by the notice's kind.
template <class Notice>
using Route = std::pair<int, Notice NativeEvents::*>;

// Each row pairs an action code with a pointer to the member it raises. The value of these
// messages is dropped, since Raise is called for this table without arguments.
constexpr Route<NativeEvents::Notice> PlainRoutes[] = {
    {ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG, &NativeEvents::OnShowGDPRDialog},
    {ACTION_VOID_CALLBACK_FEEDLIST_SHOW, &NativeEvents::OnFeedListShow},
    {ACTION_VOID_CALLBACK_FEEDLIST_HIDE, &NativeEvents::OnFeedListHide},
    {ACTION_VOID_VERIFIED_REWARD, &NativeEvents::OnRealNameAuthenticationSuceess},
    {ACTION_VOID_VERIFIED_DIALOG_CLOSE, &NativeEvents::OnRealNameAuthenticationUIClose},
};

constexpr Route<NativeEvents::TextNotice> TextRoutes[] = {
    {ACTION_VOID_CALLBACK_INTERSTITIAL_START, &NativeEvents::OnInterstitialStart},
    {ACTION_VOID_CALLBACK_INTERSTITIAL_STOP, &NativeEvents::OnInterstitialClose},
    {ACTION_VOID_CALLBACK_SUBSCRIPTION, &NativeEvents::OnSubscription},
    {ACTION_VOID_CALLBACK_INAPP_PURCHASE_FAIL, &NativeEvents::OnIapFail},
    {ACTION_VOID_CALLBACK_BANNER_START, &NativeEvents::OnBannerShow},
    {ACTION_VOID_CALLBACK_BANNER_STOP, &NativeEvents::OnBannerHide},
};

// These members hold one callback or none. A message with a row here counts as consumed even while
// its hook is unset.
constexpr Route<NativeEvents::TextHook> TextHookRoutes[] = {
    {ACTION_VOID_CALLBACK_BANNER_LOADED, &NativeEvents::OnBannerLoaded},
    {ACTION_VOID_CALLBACK_BANNER_LOAD_FAIL, &NativeEvents::OnBannerLoadFail},
    {ACTION_VOID_CALLBACK_INTERSTITIAL_LOADED, &NativeEvents::OnInterstitialLoaded},
    {ACTION_VOID_CALLBACK_INTERSTITIAL_LOAD_FAIL, &NativeEvents::OnInterstitialLoadFail},
    {ACTION_VOID_CALLBACK_REWARDED_VIDEO_LOADED, &NativeEvents::OnRewardedVideoLoaded},
    {ACTION_VOID_CALLBACK_REWARDED_VIDEO_LOAD_FAIL, &NativeEvents::OnRewardedVideoLoadFail},
    {ACTION_VOID_CALLBACK_FEEDLIST_LOADED, &NativeEvents::OnFeedListLoaded},
    {ACTION_VOID_CALLBACK_FEEDLIST_LOAD_FAIL, &NativeEvents::OnFeedListLoadFail},
    {ACTION_VOID_TRIM_MEMORY, &NativeEvents::onTrimMemory},
};

constexpr Route<NativeEvents::HuaWeiGiftCodeDelegate> HookRoutes[] = {
    {ACTION_VOID_CALLBACK_GIFT_CODE_SUCCESS, &NativeEvents::OnHuaWeiGiftCodeSuccessed},
};

constexpr Route<NativeEvents::RewardedVideoNotice> RewardedVideoRoutes[] = {
    {ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD, &NativeEvents::OnRewardedVideoReward},
    {ACTION_VOID_CALLBACK_REWARDEDVIDEO_START, &NativeEvents::OnRewardedVideoStart},
    {ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP, &NativeEvents::OnRewardedVideoClose},
};

// Looks the action up in one table and calls the matching member with the given arguments. True
// means that the table has a row for the action, not that anyone was listening.
template <class Routes, class... Args>
bool Raise(const NativeEvents& events, const Routes& routes, int action, const Args&... args) {
    const auto route = std::ranges::find(routes, action, [](const auto& entry) { return entry.first; });
    if (route == std::end(routes)) return false;
    const auto& target = events.*route->second;
    // Chosen at compile time: a listener list has Send and takes the first branch. A std::function
    // has none, and is tested first because calling an empty one throws.
    if constexpr (requires { target.Send(args...); }) {
        target.Send(args...);
    } else if (target) {
        target(args...);
    }
    return true;
}

// Without a running application the event is dropped.
void TellMoreGameEvent(MoreGameEvent event) {
    if (RZApplication* application = RZApplication::AppInstance()) application->OnMoreGameEvent(event);
}

/// The one facade, made on first use.
struct State {
    OVNative_Android _native;
};

}  // namespace

OVNative& OVNative::Instance() {
    return engine::Global<State>()._native;
}

// The copy must come before the move, which may leave the parameter empty. A second callback for
// the same action replaces the first.
void OVNative::RegisterCallback(int actiontype, NativeCallback callback) {
    lastCallbackDelegate = callback;
    callbackDelegateDict[actiontype] = std::move(callback);
}

void OVNative::Native_Callback(const std::string& message) {
    const auto parts = engine::Split(message, ACTION_MESSAGE_SEPARATOR);
    // A message without exactly three parts is dropped silently, while a tag or action that is no
    // number is logged.
    if (parts.size() != 3) return;
    const auto tag = engine::ParseNumber<int>(parts[0]);
    const std::string value(parts[1]);
    const auto action = engine::ParseNumber<int>(parts[2]);
    if (!tag || !action) return engine::LogError("The tag or the action of an up-message is no number: " + message);

    // Only the first comma divides: "OnGift,a,b" calls the handlers named OnGift with "a,b". A
    // value without a comma is dropped, and no callback hears of this action either way.
    if (action == ACTION_BACK_WITH_NOTIFICATION) {
        const auto comma = value.find(',');
        if (comma != std::string::npos) Broadcast(value.substr(0, comma), value.substr(comma + 1));
        return;
    }
    if (HandleActionCallback(*tag, value, *action)) return;

    // A callback may make the next request, so each is taken from its place before it runs.
    if (const auto pending = callbackDelegateDict.extract(*action); pending && pending.mapped()) {
        // The entry has already left the map, so a callback answers one message only, and one
        // registered during this call waits for the next.
        pending.mapped()(*tag, value);
    }
    if (handleMessageExtra) handleMessageExtra(*action, message);
    // Action -1 is for the callback that was given last, whatever its code.
    if (action == -1 && lastCallbackDelegate) std::invoke(NativeCallback(lastCallbackDelegate), *tag, value);
}

// The lock key is copied before any listener runs, so a listener that requests another video can't
// change the key that this message reports.
bool OVNative::HandleActionCallback(int tag, const std::string& value, int action) {
    const std::string lockKey = GetLastRewardedVideoLockKey();
    // The unlock comes before the notice, so listeners to the reward run after it.
    if (action == ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD) SetRewardItemUnlocked(lockKey, true);
    // The tables are tried in turn, and the first with a row for the action ends the search.
    if (Raise(*this, PlainRoutes, action) || Raise(*this, HookRoutes, action) ||
        Raise(*this, TextRoutes, action, value) || Raise(*this, TextHookRoutes, action, value) ||
        Raise(*this, RewardedVideoRoutes, action, lockKey, tag, value)) {
        return true;
    }

    switch (action) {
        // The one case that may return false and so let the message go on to the waiting
        // callbacks.
        case ACTION_VOID_CALLBACK_INAPP_PURCHASE: return HandlePurchase(value);
        case ACTION_VOID_CONFIRM_QUIT:
            // The hook must run first, as it is the game's last chance to act before the quit.
            if (OnUserConfirmQuit) OnUserConfirmQuit();
            QuitApplication();
            return true;
        case ACTION_VOID_CALLBACK_MOREGAME_SHOW: TellMoreGameEvent(MoreGameEvent::Show); return true;
        case ACTION_VOID_CALLBACK_MOREGAME_CLOSE: TellMoreGameEvent(MoreGameEvent::Close); return true;
        case ACTION_VOID_CALLBACK_MOREGAME_SELECTED: TellMoreGameEvent(MoreGameEvent::Selected); return true;
        case ACTION_VOID_CALLBACK_ADS_CLICK: HandleAdsClick(value); return true;
        case ACTION_VOID_CALLBACK_AD_REVENUE: HandleAdRevenue(value); return true;
        // Consumed without effect, so neither a waiting callback nor handleMessageExtra sees these
        // four.
        case ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED:
        case ACTION_VOID_CALLBACK_PAUSE_SOUND:
        case ACTION_VOID_CALLBACK_RESUME_SOUND:
        case ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL: return true;
        default: return false;
    }
}

void OVNative::Broadcast(std::string_view funcName, const engine::HandlerArgument& param) {
    // The objects are gathered first and called afterwards, because a handler may create or
    // destroy objects, which would disturb a search still in progress.
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Scenes().Search(engine::Inactive::Skip, [&](engine::SceneObject& object) {
        objects.emplace_back(object);
        return false;
    });
    for (const auto& object : objects) {
        // An earlier handler may have destroyed this object, which leaves its reference empty.
        if (object) object->SendMessage(funcName, param);
    }
}

// Ownership and the removal of ads are settled before anyone is told of the purchase.
bool OVNative::HandlePurchase(const std::string& productId) {
    SetInAppPurchased(productId, true);
    if (s_removeAdsByPurchaseAnything) {
        SetAdsRemoved(true);
        RemoveBanner();
    }
    // With a callback registered, or with nobody listening, the message stays unconsumed and
    // Native_Callback passes it on.
    if (lastCallbackDelegate || OnInAppPurchaseRetrySuccess.Count() == 0) return false;
    OnInAppPurchaseRetrySuccess.Send(productId);
    return true;
}

// The kind is a single digit, and the character after it is skipped whatever it is: "2,abc" gives
// 2 and "abc", and "2" gives 2 and an empty network. An empty value is logged.
void OVNative::HandleAdsClick(std::string_view value) const {
    if (OnAdsClick.Count() == 0) return;
    const auto type = engine::ParseNumber<int>(value.substr(0, 1));
    if (!type) return engine::LogError(fmt::format("The type of an ad click is no number: {}", value));
    OnAdsClick.Send(*type, std::string(value.size() < 2 ? "" : value.substr(2)));
}

void OVNative::HandleAdRevenue(const std::string& value) const {
    if (OnAdRevenue.Count() == 0) return;
    try {
        const auto info = nlohmann::json::parse(value);
        // A missing key takes its default, while a key of the wrong type throws and ends in the
        // log like malformed JSON. The format is read as a floating-point number and then
        // converted, and the extra text is left empty.
        OnAdRevenue.Send(engine::ToInt(info.value("adFormat", 0.0)), info.value("adRevenue", 0.0),
                         info.value("adCurrency", ""), info.value("adNetwork", ""), "");
    } catch (const nlohmann::json::exception& error) {
        engine::LogInfo(fmt::format("Failed To Parse Ad Revenue Info : {}", error.what()));
    }
}

}  // namespace ORVIK
