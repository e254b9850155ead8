#include "native/services/native_notifications.hpp"

#include <chrono>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK {

using namespace OVNativeAction;

void NativeNotifications::RegisterNotification() {
    CallAction_Void(ACTION_VOID_REGISTER_NOFITIFCATION);
}

void NativeNotifications::ClearAllLocalNotifications() {
    CallAction_Void(ACTION_VOID_LOCAL_NOTIFI_CLEARALL);
}

void NativeNotifications::AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                                      std::string_view day468Msg) {
    using namespace std::chrono;
    const engine::CalendarTime now = engine::Time::LocalNow();
    const auto add = [&](std::string_view message, engine::CalendarTime when) {
        const auto wait = static_cast<float>(duration_cast<seconds>(when - now).count());
        AddLocalNotification(getRandomString(message), wait, false, "notifi.mp3");
    };

    // The small hours still belong to the day before, and nobody is reminded at night.
    const sys_days today = floor<days>(now - 6h);
    const bool isNight = now - today >= 23h;
    add(morrowMsg, isNight ? today + days(1) + 22h : now + days(1));
    for (const int day : {2, 4, 6}) add(day357Msg, today + days(day) + 12h);
    for (const int day : {3, 5, 7}) add(day468Msg, today + days(day) + 18h);
}

std::string NativeNotifications::getRandomString(std::string_view str) {
    const auto variants = engine::Split(str, "|||");
    return std::string(variants[engine::Random().Range(0, static_cast<int>(variants.size()))]);
}

}  // namespace ORVIK
