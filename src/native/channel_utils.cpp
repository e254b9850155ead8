/*
 * Carries the questions and requests of these two classes to the installed host and turns the text
 * that comes back into a yes or no, a number or a language. Nothing is kept between calls.
 */
#include "native/channel_utils.hpp"

#include "engine/core/strings.hpp"
#include "engine/platform/system_info.hpp"
#include "native/host_application.hpp"
#include "native/native_action.hpp"

namespace ORVIK {

std::string RZChannelUtils::CallAction_RetStr(int actiontype, std::string_view param) {
    return Host() ? Host()->android_call_action_return_string(actiontype, param) : "";
}

// An exact match with the yes text; any other answer counts as no.
bool RZChannelUtils::CallAction_RetBool(int actiontype, std::string_view /*param*/) {
    return CallAction_RetStr(actiontype) == OVNativeAction::ACTION_RESULT_YES;
}

// The host gets the second question only when the first answer is no.
bool RZChannelUtils::IsForceGetFreeItem() {
    return !IsAllowStore() && CallAction_RetBool(ACTION_RETURN_STR_IS_FORCE_GETFREE_ITEM);
}

OVLanguage RZChannelUtils::GetLanguageByChannel() {
    const std::string answer = CallAction_RetStr(ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE);
    // The channel's word wins: `english` on a `zh-CN` device gives English. Any other text leaves
    // it to the locale, so `fr` gives English.
    const bool isChinese =
        answer == "chinese" || (answer != "english" && engine::SystemInfo().Locale().starts_with("zh"));
    return isChinese ? OVLanguage::Chinese : OVLanguage::English;
}

int RZChannelUtils::GetNotchWidth() {
    return engine::ParseNumber<int>(CallAction_RetStr(ACTION_RETURN_STR_GET_NOTCH_WIDTH)).value_or(0);
}

void RZAdUtils::CallAction_Void(int actiontype, std::string_view param) {
    if (Host()) Host()->android_call_action_void(actiontype, param);
}

void RZAdUtils::ShowChartboost(ChartboostLevel location) {
    // Travels as decimal text: `LEVEL_PICTURE` goes out as "3".
    CallAction_Void(ACTION_VOID_SHOW_CHARTBOOST, fmt::to_string(static_cast<int>(location)));
}

}  // namespace ORVIK
