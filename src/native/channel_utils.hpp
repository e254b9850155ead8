/*
 * Wraps the channel questions and the ad requests as static functions over an action code and a
 * text. The yes-or-no questions run through `CallAction_RetBool`, which itself uses
 * `CallAction_RetStr`; the language and the notch width read the text directly. Ad requests go one
 * way, through `RZAdUtils::CallAction_Void`, and report nothing back. Neither class holds state,
 * so a question asked twice goes to the host twice.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/settings/language.hpp"

namespace ORVIK {

/// Asks the host what the build's store channel allows.
class RZChannelUtils {
public:
    // Unscoped, so a code passes as `int actiontype` without a cast. The host tells the questions
    // apart by these numbers, so changing one asks it something else.
    enum Code : int {
        ACTION_RETURN_STR_IS_ALLOW_STORE = 1000,
        ACTION_RETURN_STR_IS_OPEN_STORE_ON_NETWORK_ERROR = 1001,
        ACTION_RETURN_STR_IS_ALLOW_IAP_REMOVE_ADS = 1002,
        ACTION_RETURN_STR_IS_ALLOW_INFO = 1101,
        ACTION_RETURN_STR_IS_ALLOW_LIKEUS = 1102,
        ACTION_RETURN_STR_IS_ALLOW_CONTACTUS = 1103,
        ACTION_RETURN_STR_IS_ALLOW_RATEUS = 1104,
        ACTION_RETURN_STR_IS_ITEM_SWITCH_REDEEMCODE = 1105,
        ACTION_RETURN_STR_IS_ALLOW_READ_BTN = 1106,
        ACTION_RETURN_STR_IS_ALLOW_MOREGAME = 1107,
        ACTION_RETURN_STR_IS_ALLOW_FORPARENT = 1108,
        ACTION_RETURN_STR_IS_ALL_ITEM_CAN_GETFREE_UNLOCK = 1301,
        ACTION_RETURN_STR_IS_ENABLE_GETFREE_UNLOCK_GAME = 1302,
        ACTION_RETURN_STR_IS_FORCE_GETFREE_ITEM = 1303,
        // Answered with a word, `chinese` or `english`, and not with yes or no.
        ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE = 1402,
        ACTION_RETURN_STR_IS_NOTCHSCREEN = 1501,
        // Answered with a number written as text.
        ACTION_RETURN_STR_GET_NOTCH_WIDTH = 1502,
    };

    static std::string CallAction_RetStr(int actiontype, std::string_view param = {});
    /// The parameter isn't sent: the host answers these questions by their code alone.
    static bool CallAction_RetBool(int actiontype, std::string_view param = {});

    static bool IsAllowStore() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_STORE); }
    static bool IsOpenStoreOnNetWorkError() {
        return CallAction_RetBool(ACTION_RETURN_STR_IS_OPEN_STORE_ON_NETWORK_ERROR);
    }
    static bool IsAllowIapRemoveAds() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_IAP_REMOVE_ADS); }
    static bool IsAllowInfo() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_INFO); }
    static bool IsAllowLikeUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_LIKEUS); }
    static bool IsAllowContactUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_CONTACTUS); }
    static bool IsAllowRateUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_RATEUS); }
    static bool IsItemSwitchRedeemCode() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ITEM_SWITCH_REDEEMCODE); }
    static bool IsAllowReadBtn() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_READ_BTN); }
    static bool IsAllowForParent() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_FORPARENT); }
    static bool IsAllItemCanGetFreeUnlock() {
        return CallAction_RetBool(ACTION_RETURN_STR_IS_ALL_ITEM_CAN_GETFREE_UNLOCK);
    }
    static bool IsEnableGetFreeUnlockGame() {
        return CallAction_RetBool(ACTION_RETURN_STR_IS_ENABLE_GETFREE_UNLOCK_GAME);
    }
    static bool IsNotchScreen() { return CallAction_RetBool(ACTION_RETURN_STR_IS_NOTCHSCREEN); }

    /// Never where there is a store.
    static bool IsForceGetFreeItem();
    /// `Chinese` or `English`; the system's language decides when the channel doesn't.
    static OVLanguage GetLanguageByChannel();
    // 0 also when the answer isn't a number, so 0 doesn't prove that there is no notch.
    static int GetNotchWidth();
};

// The host receives the position in this list, from 0 for `LEVEL_START_UP` to 5 for
// `LEVEL_LOADING_OUT_GAME`. Add new levels at the end, or the later ones change their number.
enum class ChartboostLevel {
    LEVEL_START_UP,
    LEVEL_CLICK_PLAY_BUTTON,
    LEVEL_RESUME,
    LEVEL_PICTURE,
    LEVEL_LOADING_IN_GAME,
    LEVEL_LOADING_OUT_GAME,
};

/// Sets the ad switches of the store channel.
class RZAdUtils {
public:
    static constexpr int ACTION_VOID_SHOW_CHARTBOOST = 2000;
    static constexpr int ACTION_VOID_SET_AD_SWITCH = 2100;

    // Without a host the request is dropped, and the caller isn't told.
    static void CallAction_Void(int actiontype, std::string_view param);
    static void ShowChartboost(ChartboostLevel location);
    static void SetAdSwitch(std::string_view switchTag) { CallAction_Void(ACTION_VOID_SET_AD_SWITCH, switchTag); }
};

}  // namespace ORVIK
