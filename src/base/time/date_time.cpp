/*
 * Gives the game's time as the server clock plus an optional offset, with both the switch and the
 * offset kept in the preferences. The startup hook only starts the fetch as a routine, so `Now`
 * can be called before the server has answered.
 */
#include "base/time/date_time.hpp"

#include "base/routines/routine_manager.hpp"
#include "base/time/server_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK::Time::DateTime {
namespace {

constexpr std::string_view OffsetKey = "OVTimeOffset";
constexpr std::string_view EnableKey = "OVEnableCheatTime";

void InitLoader() {
    SetEnableCheatTime(false);
    engine::LogInfo(fmt::format("[Time]是否启用作弊时间：{}", EnableCheatTime() ? "True" : "False"));
    RoutineManager::Instance()->DoAction(ServerTime::FetchNow());
}

const engine::StartupHook hook(engine::StartupHook::When::AfterFirstScene, InitLoader);
const engine::RegisterComponents<TimePanel> registration;

}  // namespace

engine::CalendarTime Now() {
    const engine::CalendarTime now = ServerTime::Now();
    // The offset is read only while the cheat is on, so a malformed one can't throw otherwise. It
    // rounds down to milliseconds: 15,000 ticks add 1 ms, and -15,000 take off 2.
    return EnableCheatTime() ? now + std::chrono::floor<std::chrono::milliseconds>(TimeTickOffset()) : now;
}

bool EnableCheatTime() {
    return engine::Preferences().GetInt(EnableKey) == 1;
}

void SetEnableCheatTime(bool enabled) {
    engine::Preferences().SetInt(EnableKey, enabled ? 1 : 0);
}

Ticks TimeTickOffset() {
    const std::string stored = engine::Preferences().GetString(OffsetKey, "0");
    const auto ticks = engine::ParseNumber<std::int64_t>(stored);
    if (!ticks) throw std::invalid_argument(fmt::format("{} is no integer: {}", OffsetKey, stored));
    return Ticks(*ticks);
}

}  // namespace ORVIK::Time::DateTime
