#pragma once

#include "native/analytics/vantrel_event.hpp"

namespace ORVIK {

struct VantrelIapEvent : VantrelEvent {
    static constexpr std::string_view IAP = VantrelActionDefine::IAP;
    using VantrelEvent::VantrelEvent;
};

struct VantrelPayEvent : VantrelEvent {
    static constexpr std::string_view Pay = VantrelActionDefine::Pay;
    using VantrelEvent::VantrelEvent;
};

/// A payment's increment of the player's profile, and the profile values that a payment sets only once.
struct VantrelIncPaymentProfileEvent : VantrelEvent {
    using VantrelEvent::VantrelEvent;
};

struct VantrelSetPaymentProfileOnceEvent : VantrelEvent {
    using VantrelEvent::VantrelEvent;
};

}  // namespace ORVIK
