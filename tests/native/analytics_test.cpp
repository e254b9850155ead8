/*
 * Checks the JSON text of analytics events and the sequence number that they carry. An event joins
 * its fixed fields, the values of the registered delegates, its numbered values and its props, in
 * that order.
 */
#include <nlohmann/json.hpp>

#include "engine/core/preferences.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/scene/application.hpp"
#include "native/purchases/payment_events.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {
namespace {

using Analytics = support::EngineTest;

TEST_F(Analytics, AnEventIsOneFlatObjectInOrder) {
    engine::SystemInfo().SetReachability(engine::NetworkReachability::NotReachable);
    // 2500 ms is written as 2, in whole seconds.
    clock->SetUtcNow(engine::CalendarTime(std::chrono::milliseconds(2500)));
    auto& extras = VantrelEventParamCustomDelegate::Instance();
    extras.SetDelegate("zone", [] { return 3; });
    extras.SetDelegate("absent", nullptr);
    extras.SetDelegate("paying", [] { return false; });

    // Values become text named by their position, and null becomes an empty string. Of the
    // delegates, the null one is left out, while one that returns false is kept.
    const VantrelValue values[] = {5, "a", nullptr};
    VantrelPayEvent event(values);
    event.SetActionName(VantrelPayEvent::Pay);
    event.Props["price"] = 0.5;
    const std::string expected = fmt::format(
        R"({{"$action":"$pay","$time":2,"$seq":1,"$network_type":"4G","$app_version":"{}","zone":3,"paying":false,)"
        R"("v1":"5","v2":"a","v3":"","$props":{{"price":0.5}}}})",
        engine::Application::Version());
    EXPECT_EQ(event.ToJsonObject().dump(), expected);
    // The object is built once: a later name has no effect, and asking again doesn't use up
    // another sequence number.
    event.SetActionName("later");
    EXPECT_EQ(event.ToJsonObject().dump(), expected);

    // An extra field may not take the name of a fixed one.
    extras.SetDelegate("$time", [] { return 0; });
    EXPECT_THROW(VantrelEvent(values).ToJsonObject(), std::invalid_argument);
}

TEST_F(Analytics, SequenceNumbersGoOnAcrossRunsAndWrap) {
    // GetSeq returns the stored number and moves on to the next. After 999,999 comes 1, not 0, and
    // the restart shows that the step was stored.
    engine::Preferences().SetInt("VantrelSeq", 999'999);
    EXPECT_EQ(VantrelEvent::GetSeq(), 999'999);
    Restart();
    EXPECT_EQ(VantrelEvent::GetSeq(), 1);
    EXPECT_EQ(VantrelEvent::GetSeq(), 2);
}

}  // namespace
}  // namespace ORVIK
