/*
 * Keeps a clock that follows a time service. `FetchNow` polls its request once a frame and passes
 * a valid answer to `Adopt`, which works out what the server's clock showed at the start of the
 * application. `Now` adds the engine's running time to that, or reads the device's clock while
 * `isFetched` is false.
 */
#include "base/time/server_time.hpp"

#include <fmt/chrono.h>

#include "base/net/service_addresses.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Time::ServerTime {

bool isCACertificateError = false;
engine::CalendarTime gameStartLocalTime;
engine::CalendarTime gameStartUtcTime;

namespace {

// Each new game starts without a fetched time, as the private state below does.
[[maybe_unused]] const bool resets = engine::ResetsWithGlobals(isCACertificateError) &&
                                     engine::ResetsWithGlobals(gameStartLocalTime) &&
                                     engine::ResetsWithGlobals(gameStartUtcTime);

using engine::CalendarTime;

/// The end of the year 9999, in Unix seconds.
constexpr double LatestTime = 253'402'300'799;

/// What the last successful fetch of the server's time established.
struct State {
    bool isFetched = false;
    /// The server's times when its answer arrived.
    CalendarTime _serverLocalTime;
    CalendarTime _serverUtcTime;
};

State& Current() {
    return engine::Global<State>();
}

std::chrono::milliseconds Span(double seconds) {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

std::string Text(CalendarTime time) {
    // The time is formatted with `gmtime` because local times already contain their offset; a
    // local conversion would add it twice.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

/// `arrived` is the real time at which the answer came.
void Adopt(double serverTime, float arrived) {
    State& state = Current();
    state._serverLocalTime = ParseToLocalTime(serverTime);
    state._serverUtcTime = ParseToUtcTime(serverTime);
    const auto sinceStart = Span(arrived);
    state.isFetched = true;
    isCACertificateError = false;
    // Takes the running time off, so that `Now` need only add the current one. An answer of
    // 12:00:00 that arrives after 30 s stores 11:59:30, and 10 s later `Now` gives 12:00:10.
    gameStartLocalTime = state._serverLocalTime - sinceStart;
    gameStartUtcTime = state._serverUtcTime - sinceStart;
    engine::LogInfo("[Time]获取到服务器本地区时间：" + Text(state._serverLocalTime));
    engine::LogInfo("[Time]获取到服务器UTC时间：" + Text(state._serverUtcTime));
}

void ReportFailure(const std::string& error) {
    engine::LogError("[Time]TIME_SYNC_FAILED");
    if (error.empty()) return;
    engine::LogError("[Time]Error: " + error);
    if (error.find("certificate") == std::string::npos) return;
    engine::LogError("[Time]检测到证书错误");
    isCACertificateError = true;
}

}  // namespace

CalendarTime Now() {
    return IsFetchedServerTime() ? gameStartLocalTime + Span(engine::Time::RealTime()) : engine::Time::LocalNow();
}

engine::Routine FetchNow() {
    // From here until an answer is adopted, `Now` reads the device's clock, even if an earlier
    // fetch had succeeded.
    Current().isFetched = false;
    const std::string url = ServiceAddresses::Instance().timeUrl;
    if (url.empty()) co_return;

    const auto asked = static_cast<float>(engine::Time::RealTime());
    engine::WebRequest request(url);
    while (!request.IsDone()) co_await engine::NextFrame();
    const auto arrived = static_cast<float>(engine::Time::RealTime());
    if (!request.Succeeded()) co_return ReportFailure(request.Error());

    const std::optional answer = engine::ParseNumber<double>(request.Text());
    // The range is tested in the positive and then negated, so that NaN, which fails both
    // comparisons, is refused too.
    if (!answer || !(*answer >= 0 && *answer <= LatestTime)) co_return ReportFailure("the answer is no time");
    // The duration of the request is added to the answer: asked at 10 s and answered at 10.5 s,
    // 1000 becomes 1000.5.
    Adopt(*answer + (arrived - asked), arrived);
}

bool IsFetchedServerTime() {
    return Current().isFetched;
}

CalendarTime ParseToLocalTime(double time) {
    const CalendarTime utc = ParseToUtcTime(time);
    // The offset is asked for at the given moment, not the present one, since daylight saving can
    // change it.
    return utc + engine::Time::UtcOffset(utc);
}

CalendarTime ParseToUtcTime(double time) {
    return CalendarTime(Span(time));
}

}  // namespace ORVIK::Time::ServerTime
