#pragma once

#include <string>
#include <string_view>

#include "native/services/native_core.hpp"

namespace ORVIK {

/// Reminders that the host shows while the game isn't running.
class NativeNotifications : public virtual NativeCore {
public:
    void RegisterNotification() override;
    void ClearAllLocalNotifications() override;
    void AddLocalNotification(std::string_view notifiText, float waitSecond, bool clearAllNotifi,
                              std::string_view soundFileName) override = 0;

    /// Seven reminders, counting today as day 1: one for tomorrow, one at noon of days 3, 5 and 7, and one in the
    /// evening of days 4, 6 and 8. Each message may hold variants joined by "|||".
    void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                     std::string_view day468Msg) override;

    /// One of the variants joined by "|||".
    static std::string getRandomString(std::string_view str);
};

}  // namespace ORVIK
