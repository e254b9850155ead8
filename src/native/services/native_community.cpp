/*
 * Passes requests about other games, leaderboards and channel widgets to the host, each as an
 * action code with at most one text. Several arguments are joined by commas in a fixed order, so
 * the position of a field is its only label. Apart from `IsMoreGameEnabled`, which reads a reply,
 * the calls return nothing to the game. `UpdateMoreGameData` alone insists that the bridge was
 * started.
 */
#include "native/services/native_community.hpp"

#include <fmt/format.h>

namespace ORVIK {

using namespace OVNativeAction;

void NativeCommunity::ShowMoreGameButton(int x, int y, int w, int h, std::string_view thisAppId,
                                         std::string_view defUrl, char textColor, bool clickCallback) {
    // The colour comes before the two texts here, though it follows them in the parameter list.
    // The last field is "1" or "0" for the click callback.
    CallAction_Void(ACTION_VOID_MOREGAME_SHOW_BUTTON, fmt::format("{},{},{},{},{},{},{},{}", x, y, w, h, textColor,
                                                                  thisAppId, defUrl, Flag(clickCallback)));
}

void NativeCommunity::HideMoreGameButton() {
    CallAction_Void(ACTION_VOID_MOREGAME_HIDE_BUTTON);
}

void NativeCommunity::UpdateMoreGameData(std::string_view thisAppId) {
    // Before `Start`, `RequireStarted` logs an error and quits the application, and no request
    // goes out. Otherwise the id is the third field, after an empty one and a 0: "app" travels as
    // ",0,app".
    if (RequireStarted()) CallAction_Void(ACTION_VOID_MOREGAME_UPDATE, fmt::format(",0,{}", thisAppId));
}

void NativeCommunity::ShowMoreGameDialog(std::string_view thisAppId, std::string_view defUrl) {
    CallAction_Void(ACTION_VOID_MOREGAME_SHOW_DIALOG, fmt::format("{},{}", thisAppId, defUrl));
}

bool NativeCommunity::IsMoreGameEnabled() {
    // Anything but "0" counts as enabled, even an empty reply. `IsMoreGameEnable` is a separate
    // question, which a delegate answers without the host.
    return CallAction_Retstr(ACTION_RETSTR_GET_MOREGAME_ENABLED) != "0";
}

void NativeCommunity::RequestMoreGameData() {
    CallAction_Void(ACTION_VOID_CALLBACK_MOREGAME_DATA_READY);
}

void NativeCommunity::ReportMoreGameShow(std::string_view param) {
    CallAction_Void(ACTION_VOID_MOREGAME_BUTTON_SHOW, param);
}

void NativeCommunity::ReportMoreGameClick(std::string_view param) {
    CallAction_Void(ACTION_VOID_MOREGAME_BUTTON_CLICK, param);
}

void NativeCommunity::NavigateToMiniGame(std::string_view packageId) {
    CallAction_Void(ACTION_VOID_TO_MINIGAME, packageId);
}

void NativeCommunity::GameCenterLogin() {
    CallAction_Void(ACTION_VOID_GAMECENTER_LOGIN);
}

void NativeCommunity::GameCenterShowLeaderBoard() {
    CallAction_Void(ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD);
}

void NativeCommunity::GameCenterShowAchievement() {
    CallAction_Void(ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT);
}

void NativeCommunity::GameCenterSubmitScore(std::int64_t score, std::string_view category) {
    CallAction_Void(ACTION_VOID_GAMECENTER_SUBMIT_SCORE, fmt::format("{},{}", score, category));
}

void NativeCommunity::GameCenterSubmitAchievement(float percent, std::string_view achievement) {
    // The percentage comes first and has two decimals: 50 for "first" gives "50.00,first".
    CallAction_Void(ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT, fmt::format("{:.2f},{}", percent, achievement));
}

void NativeCommunity::OpenHuaWeiGiftCode() {
    CallAction_Void(ACTION_VOID_GIFT_CODE_SHOW_DIALOG);
}

void NativeCommunity::ShowHuaweiSignInButton() {
    CallAction_Void(ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON);
}

void NativeCommunity::HideHuaweiSignInButton() {
    CallAction_Void(ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON);
}

void NativeCommunity::UmengEvent(std::string_view eventId, std::span<const std::string> values) {
    std::string request(eventId);
    // Event "buy" with the values "sword" and "2" becomes "buy,sword,2"; without values the id
    // goes alone. Commas within a value aren't escaped, so it would read as two fields.
    for (const std::string& value : values) request += ',' + value;
    CallAction_Void(ACTION_VOID_UMENG, request);
}

}  // namespace ORVIK
