/*
 * Prepares the texts for dialogs and rating prompts. Message boxes all end in the virtual
 * `RequestDialog`, whose default does nothing, so a back end must override it before a box appears
 * or a callback can run. Rating, award and parent prompts go straight to the host through
 * `CallAction_Void`. The overloads with a separate title and message only join the two and call
 * the other overload.
 */
#include "native/services/native_dialogs.hpp"

#include <fmt/format.h>

namespace ORVIK {

using namespace OVNativeAction;

void NativeDialogs::ShowMessageBox(std::string_view titleAndMessage) {
    // A plain message has nobody to tell of its closing, hence the tag -1 and the null callback.
    RequestDialog(ACTION_VOID_CALLBACK_DIALOG_OK, -1, titleAndMessage, nullptr);
}

void NativeDialogs::ShowMessageBox(std::string_view title, std::string_view message) {
    ShowMessageBox(fmt::format("{}|{}", title, message));
}

void NativeDialogs::ShowMessageBoxYesNo(std::string_view titleAndMessage, int callbackTag, NativeCallback callback) {
    RequestDialog(ACTION_VOID_CALLBACK_DIALOG_YESNO, callbackTag, titleAndMessage, std::move(callback));
}

void NativeDialogs::ShowMessageBoxYesNo(std::string_view title, std::string_view message, int callbackTag,
                                        NativeCallback callback) {
    // "Quit?" and "Sure?" become "Quit?|Sure?". The callback is moved on at each step, so it must
    // not be used here afterwards.
    ShowMessageBoxYesNo(fmt::format("{}|{}", title, message), callbackTag, std::move(callback));
}

void NativeDialogs::ShowMessageBoxCustomYes(std::string_view json, int callbackTag, NativeCallback callback) {
    // The text is passed on as it is, with no "|" added.
    RequestDialog(ACTION_VOID_CALLBACK_DIALOG_CUSTOM_YES, callbackTag, json, std::move(callback));
}

void NativeDialogs::CallRating(bool prompt, std::string_view title, std::string_view msg, std::string_view rateUrl,
                               bool bnewVersionRateAgain) {
    // Both actions carry the same four fields; `prompt` chooses only the action code.
    // `CheckRatingOnStartup` passes false and `PromptForRating` true.
    CallAction_Void(prompt ? ACTION_VOID_RATE_PROMPT : ACTION_VOID_RATE_CHECK_ONSTARTUP,
                    fmt::format("{},{},{},{}", title, msg, rateUrl, Flag(bnewVersionRateAgain)));
}

void NativeDialogs::CheckRatingOnStartup(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                         bool bnewVersionRateAgain) {
    CallRating(false, title, msg, rateUrl, bnewVersionRateAgain);
}

void NativeDialogs::PromptForRating(std::string_view title, std::string_view msg, std::string_view rateUrl,
                                    bool bnewVersionRateAgain) {
    CallRating(true, title, msg, rateUrl, bnewVersionRateAgain);
}

void NativeDialogs::SetRateClickCallbackEnabled(bool enabled) {
    CallAction_Void(ACTION_VOID_RATE_SET_CLICK_CALLBACK, Flag(enabled));
}

void NativeDialogs::RateDoRating(std::string_view rateUrl) {
    // The two leading commas leave the title and the message empty, which keeps the address in the
    // third place, as in `CallRating`.
    CallAction_Void(ACTION_VOID_RATE_DO_RATING, fmt::format(",,{}", rateUrl));
}

void NativeDialogs::ShowAwardDialog(std::string_view thisAppId, std::string_view url) {
    // Joined by "|", unlike the commas of the rating requests.
    CallAction_Void(ACTION_VOID_AWARD_SHOW_DIALOG, fmt::format("{}|{}", thisAppId, url));
}

void NativeDialogs::ShowForParentDialog(std::string_view thisAppId, std::string_view url) {
    CallAction_Void(ACTION_VOID_FORPARENTS_SHOW_DIALOG, fmt::format("{}|{}", thisAppId, url));
}

}  // namespace ORVIK
