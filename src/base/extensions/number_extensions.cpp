#include "base/extensions/number_extensions.hpp"

#include "engine/core/bytes.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK::Extensions {
namespace {

template <class Number>
Number Parse(std::string_view part) {
    const auto number = engine::ParseNumber<Number>(part);
    if (!number) throw engine::FormatError(fmt::format("'{}' is no number", part));
    return *number;
}

}  // namespace

std::string GetOrvikDateString(engine::CalendarTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::vector<float> ToFloatArray(std::string_view text, char delimiter) {
    std::vector<float> numbers;
    for (const std::string_view part : engine::Split(text, {&delimiter, 1})) numbers.push_back(Parse<float>(part));
    return numbers;
}

std::vector<int> ToIntArray(std::string_view text, char delimiter) {
    std::vector<int> numbers;
    for (const std::string_view part : engine::Split(text, {&delimiter, 1})) {
        engine::LogInfo(fmt::format("===>{}    with {}", part, delimiter));
        numbers.push_back(Parse<int>(part));
    }
    return numbers;
}

}  // namespace ORVIK::Extensions
