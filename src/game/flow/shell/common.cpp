/*
 * Puts the host application's answers about channel, ads and prompts behind small yes-or-no gates.
 * The removed-ads check stands in front of showing a banner, measuring it and showing an
 * interstitial, so those calls end here when ads are off. The two one-time prompts share a helper
 * that keeps a flag in the preferences. The only state held here is the last banner position.
 */
#include "game/flow/shell/common.hpp"

#include "engine/canvas/text.hpp"
#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"
#include "game/flow/shell/game_setting.hpp"
#include "game/flow/shell/shell_settings.hpp"
#include "native/native_action.hpp"
#include "native/native_constants.hpp"
#include "native/ov_native.hpp"

namespace torvane::Common {
namespace {

using ORVIK::OVNative;
using namespace ORVIK::OVNativeConstants;

/// Where the banner was last asked for.
AdsPosition s_lastAdPos = AdsPosition::Bottom;
[[maybe_unused]] const bool lastAdPosResets = engine::ResetsWithGlobals(s_lastAdPos);

const engine::RegisterAssets<ShellSettings> registration;

bool IsChannelOneOf(std::initializer_list<std::string_view> channels) {
    return std::ranges::count(channels, OVNative::Instance().GetChannelName()) > 0;
}

// The flag is written after the action, so an action that throws leaves it unset and is tried
// again on the next call. With "first_rate_show" missing, the read gives 0, the prompt runs, 1 is
// saved and the result is true; the next call reads 1 and returns false.
template <class Action>
bool Once(std::string_view key, const Action& action) {
    if (GameSetting::GetConfig_Int(key, 0) != 0) return false;
    action();
    GameSetting::SetConfig(key, 1);
    return true;
}

}  // namespace

bool IsNativeSDKInitialized() {
    // The host answers in text, and any reply but exactly "1", an empty one included, means not
    // ready yet.
    return OVNative::Instance().CallAction_Retstr(ORVIK::OVNativeAction::ACTION_RETSTR_MAX_SDK_INITED) == "1";
}

bool IsAuditPackage() {
    return IsChannelOneOf({"TELECOM", "AUDIT"});
}

bool IsAdsRemoved() {
    // The audit channels count as ad-free without the host being asked.
    return IsAuditPackage() || OVNative::Instance().IsAdsRemoved();
}

bool IsIapDisabled() {
    // This is a list of what is allowed, so a new or empty channel name has purchases switched off
    // until it is added here.
    return !IsChannelOneOf({"APP_STORE", "GOOGLE_PLAY", "HUAWEI"});
}

void ShowBanner(AdsPosition adPos) {
    if (IsAdsRemoved()) return;
    // Stored after the check, so a call refused because ads are removed leaves the earlier
    // position in place.
    s_lastAdPos = adPos;
    OVNative::Instance().ShowBanner("", ADSIZE_BANNER_AUTO, ADPOS_X_CENTER,
                                    adPos == AdsPosition::Top ? ADPOS_Y_TOP : ADPOS_Y_BOTTOM);
}

AdsPosition GetAdsLastPos() {
    return s_lastAdPos;
}

engine::Vec2 GetAdsRealSize() {
    return IsAdsRemoved() ? engine::Vec2(0) : OVNative::Instance().GetBannerRealSize(ADSIZE_BANNER_AUTO);
}

bool IsAdsReallyVisible() {
    return OVNative::Instance().IsBannerReallyVisible();
}

void ShowInterstitial() {
    if (IsAdsRemoved() || !OVNative::Instance().IsInterstitialReady()) return;
    OVNative::Instance().ShowInterstitial(ORVIK::InterstitialLocation::Default);
}

engine::SceneObject* InstantiateDump(std::string_view path, engine::SceneObject* parent) {
    const auto source = engine::Resources().Load<engine::ObjectTemplate>(path);
    // A path that loads no template gives null, so the result needs a check before use.
    if (!source) return nullptr;
    engine::SceneObject& object = source->Instantiate(parent);
    for (engine::Text* text : object.GetComponentsInChildren<engine::Text>(engine::Inactive::Include)) {
        // Inactive children are searched too, so panels that start hidden get their texts as well.
        // The key is the whole object name, with its "@".
        if (text->Owner().Name().starts_with('@')) text->SetText(GetString(text->Owner().Name()));
    }
    return &object;
}

bool ShowFirstTimeRate() {
    return Once("first_rate_show",
                [] { OVNative::Instance().FirstTimeRating("", RATE_MESSAGE, ShellSettings::Instance().storePageUrl); });
}

bool RegisterNotification() {
    return Once("register_notification", [] { OVNative::Instance().RegisterNotification(); });
}

}  // namespace torvane::Common
