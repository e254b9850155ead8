/*
 * Keeps the start of the bridge, the first-run marks in the preferences, and small helpers that
 * the services share.
 */
#include "native/services/native_core.hpp"

#include "engine/core/preferences.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK {
namespace {

constexpr std::string_view FirstRunKey = "isFirstRunAfterInstall";
/// Cleared one start ahead of the other, which thus lasts through the first run.
constexpr std::string_view NeverStartedKey = "isFirstRunAfterInstall2";

}  // namespace

void NativeCore::Start() {
    s_started = true;
    auto& preferences = engine::Preferences();
    // A missing key reads as 1. The first start clears only `NeverStartedKey`, so
    // `IsFirstRunAfterInstall` stays true; the second start clears `FirstRunKey`. Calling this
    // twice in the first run would therefore end it early.
    preferences.SetInt(preferences.GetInt(NeverStartedKey, 1) == 1 ? NeverStartedKey : FirstRunKey, 0);
    preferences.Save();
}

bool NativeCore::IsFirstRunAfterInstall() const {
    return engine::Preferences().GetInt(FirstRunKey, 1) == 1;
}

void NativeCore::QuitApplication() const {
    engine::App().Quit();
}

bool NativeCore::AnswersYes(int actiontype, std::string_view param) {
    return CallAction_Retstr(actiontype, param) == OVNativeAction::ACTION_RESULT_YES;
}

bool NativeCore::RequireStarted() const {
    if (!s_started) {
        engine::LogError("RZUtils not started, quiting!");
        QuitApplication();
    }
    return s_started;
}

}  // namespace ORVIK
