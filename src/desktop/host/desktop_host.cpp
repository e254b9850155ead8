/*
 * Answers the requests that the game makes of its host, each known by an action code. Some get a
 * string back at once. The others start something whose result goes up later through `messages`,
 * under the tag that came with the request, so the game can match the two. The store is built on
 * the same `messages` and `dialogs`, so its questions wait in one queue with those asked here.
 */
#include "desktop/host/desktop_host.hpp"

#include <nlohmann/json.hpp>

#include "base/settings/setting_asset.hpp"
#include "desktop/host/host_settings.hpp"
#include "engine/core/guid.hpp"
#include "engine/core/preferences.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/scene/application.hpp"
#include "native/channel_utils.hpp"
#include "native/native_action.hpp"
#include "native/services/native_files.hpp"

namespace torvane {
namespace {

using namespace ORVIK::OVNativeAction;

constexpr std::string_view DeviceIdKey = "desktopDeviceId";

std::string DeviceId() {
    // A development build takes its id from the settings asset and leaves the preferences
    // untouched.
    if (engine::App().IsDevelopment()) return ORVIK::SettingReader::AssetObject().developerDeviceId;
    auto& preferences = engine::Preferences();
    // An empty value counts as no id yet. The new one is saved at once, so that later runs return
    // the same.
    if (preferences.GetString(DeviceIdKey).empty()) {
        preferences.SetString(DeviceIdKey, engine::Guid::New().ToString());
        preferences.Save();
    }
    return preferences.GetString(DeviceIdKey);
}

std::string CountryCode() {
    const std::string locale = engine::SystemInfo().Locale();
    // The part after the last separator counts: "en_US" gives "US". A locale without a separator
    // gives an empty string.
    const auto separator = locale.find_last_of("_-");
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

std::string AlbumFolder() {
    return ORVIK::PersistentFiles::GetWritableFolderPath("album");
}

}  // namespace

void DesktopHost::android_callaction_void(int action, std::string_view /*param*/) {
    // A request to quit takes the back key's way, so while a dialog is open it declines that
    // dialog and doesn't ask about quitting.
    if (action == ACTION_VOID_CONFIRM_QUIT) OnBackKey();
}

void DesktopHost::android_callaction_void_callback(int action, int tag, std::string_view param) {
    switch (action) {
        case ACTION_VOID_CALLBACK_DIALOG_YESNO:
        case ACTION_VOID_CALLBACK_DIALOG_OK: return AskDialog(action, tag, param);
        case ACTION_VOID_CALLBACK_DIALOG_CUSTOM_YES: return AskCustomYes(tag, param);
        case ACTION_VOID_CALLBACK_INAPP_PURCHASE: return store->PurchaseThroughBridge(tag, param);
        // What the bridge buys is recorded by the game alone, so a restore has nothing to bring back.
        case ACTION_VOID_CALLBACK_INAPP_RESTORE: return messages.PostUp(action, tag, ACTION_RESULT_IAP_RESTORE_SUCCESS);
        // There is no camera here.
        case ACTION_VOID_CALLBACK_ARCAMERA: return messages.PostUp(action, tag, ACTION_RESULT_NO);
        default: return;
    }
}

// The parameter is "title|message", split at the first bar, so further bars stay in the message:
// "Shop|A|B" has the title "Shop" and the message "A|B". Without a bar the title is empty and `bar
// + 1` wraps round from npos to 0, which makes the whole parameter the message.
void DesktopHost::AskDialog(int action, int tag, std::string_view param) {
    const bool canDecline = action == ACTION_VOID_CALLBACK_DIALOG_YESNO;
    const auto bar = param.find('|');
    const std::string_view title = bar == std::string_view::npos ? "" : param.substr(0, bar);
    // The answer comes after this call has returned, so the callback holds copies of the action
    // and the tag. With a single button it reports an OK, whatever `yes` is.
    const auto onAnswer = [=, this](bool yes) {
        messages.PostUp(action, tag, !canDecline ? ACTION_RESULT_OK : yes ? ACTION_RESULT_YES : ACTION_RESULT_NO);
    };
    dialogs.Ask({std::string(title), std::string(param.substr(bar + 1)), canDecline, onAnswer});
}

void DesktopHost::AskCustomYes(int tag, std::string_view json) {
    // With exceptions off, malformed JSON gives a discarded value, which is no object. Both texts
    // are then empty, but the dialog still opens and the game still gets its answer.
    const nlohmann::json layout = nlohmann::json::parse(json, nullptr, false);
    const auto text = [&](const char* name) {
        return layout.is_object() && layout.contains(name) && layout[name].is_string() ? layout[name].get<std::string>()
                                                                                       : std::string();
    };
    const auto onAnswer = [this, tag](bool) {
        messages.PostUp(ACTION_VOID_CALLBACK_DIALOG_CUSTOM_YES, tag, ACTION_RESULT_YES);
    };
    dialogs.Ask({text("title"), text("message"), false, onAnswer});
}

std::string DesktopHost::android_callaction_retstring(int action, std::string_view /*param*/) {
    switch (action) {
        case ACTION_RETSTR_GET_SYSTEM_LANGUAGE: return engine::SystemInfo().Locale();
        case ACTION_RETSTR_LOCALE_COUNTRY_CODE: return CountryCode();
        case ACTION_RETSTR_GET_ORVIK_CHANNEL_NAME:
        case ACTION_RETSTR_GET_PLATFORM_STORE_NAME: return HostSettings::Instance().channel;
        case ACTION_RETSTR_GET_IDFA_ORIGINAL:
        case ACTION_RETSTR_GET_IDFV_ORIGINAL: return DeviceId();
        case ACTION_RETSTR_GET_ALBUM_PATH: return AlbumFolder();
        case ACTION_RETSTR_MAX_SDK_INITED: return "1";
        case ACTION_RETSTR_INTERSTITIAL_READY:
        case ACTION_RETSTR_REWARDEDVIDEO_IS_READY:
        case ACTION_RETSTR_GET_MOREGAME_ENABLED: return "0";
        default: return "";
    }
}

std::string DesktopHost::android_call_action_return_string(int action, std::string_view /*param*/) {
    using Channel = ORVIK::RZChannelUtils;
    const bool isAllowed = action == Channel::ACTION_RETURN_STR_IS_ALLOW_STORE ||
                           action == Channel::ACTION_RETURN_STR_IS_ALLOW_IAP_REMOVE_ADS;
    return std::string(isAllowed ? ACTION_RESULT_YES : ACTION_RESULT_NO);
}

void DesktopHost::OnBackKey() {
    if (dialogs.IsOpen()) return dialogs.Decline();
    const HostTexts& texts = HostSettings::Instance().Texts();
    const auto onAnswer = [this](bool yes) {
        // Only a yes is sent up. After a no the game hears nothing and simply goes on.
        if (yes) messages.PostUp(ACTION_VOID_CONFIRM_QUIT, 0, "");
    };
    dialogs.Ask({texts.quitTitle, texts.quitQuestion, true, onAnswer});
}

}  // namespace torvane
