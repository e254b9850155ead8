/*
 * Registers the shell component and lets it act for the host: it takes its fixed name on waking,
 * renews the local notifications when focus changes, and asks the host to confirm quitting when
 * the back key is released.
 */
#include "game/flow/shell/ov_application.hpp"

#include <fmt/chrono.h>

#include "engine/core/clock.hpp"
#include "engine/platform/input.hpp"
#include "game/flow/shell/common.hpp"
#include "native/native_action.hpp"
#include "native/ov_native.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<OVApplication> registration;

}  // namespace

void OVApplication::SuperOnAwake() {
    RZApplication::SuperOnAwake();
    // A second one is on its way out.
    if (AppInstance() != this) return;
    // The name and the instance are set after the check, so a duplicate takes neither.
    Owner().SetName("_OVLibrary_");
    engine::Global<Statics>()._instance = this;
}

void OVApplication::OnApplicationFocus(bool hasFocus) {
    ORVIK::OVNative& native = ORVIK::OVNative::Instance();
    // Clearing comes first on both changes, so repeated losses of focus do not pile up reminders
    // and a return leaves none waiting.
    native.ClearAllLocalNotifications();
    if (!hasFocus) {
        native.AddCommonLocalNotifications(Common::GetString("nextday"), Common::GetString("thirdday"),
                                           Common::GetString("fourthday"));
    }
    // LocalNow already carries the local offset, so gmtime only splits it into fields; localtime
    // would apply the offset twice.
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(engine::Time::LocalNow()));
    engine::LogInfo(fmt::format("ApplicationScene--------{} {:%m/%d/%Y %T}", hasFocus ? "进入前台" : "进入后台", now));
}

void OVApplication::OnLateUpdate() {
    if (engine::Input().WasKeyReleased(engine::Key::Escape) && !engine::Input().WasKeyReleased(engine::Key::Menu)) {
        ORVIK::OVNative::Instance().CallAction_Void(ORVIK::OVNativeAction::ACTION_VOID_CONFIRM_QUIT);
    }
}

}  // namespace torvane
