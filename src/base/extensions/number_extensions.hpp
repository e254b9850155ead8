#pragma once

#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.hpp"

namespace ORVIK::Extensions {

/// Year, month, day, hour, minute and second run together: "20240201000005".
std::string GetOrvikDateString(engine::CalendarTime time);

/// The powers of two from 2 to 8192, kept for callers that want a table; `IsPowerOfTwo` doesn't need it.
inline constexpr std::array<int, 13> mPowerOfTwo = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192};
inline constexpr int mPowerLength = static_cast<int>(mPowerOfTwo.size());

/// 1 doesn't count.
constexpr bool IsPowerOfTwo(int value) {
    return value > 1 && std::has_single_bit(static_cast<unsigned>(value));
}

/// Despite its name, true for every positive multiple of four.
constexpr bool IsPowerOfFour(int value) {
    return value > 0 && value % 4 == 0;
}

/// These throw `engine::FormatError` at a part that is no number, an empty one too. Of a delimiter that is a text, only
/// the first character counts.
std::vector<float> ToFloatArray(std::string_view text, char delimiter);
std::vector<int> ToIntArray(std::string_view text, char delimiter);

inline std::vector<float> ToFloatArray(std::string_view text, std::string_view delimiter) {
    return ToFloatArray(text, delimiter.at(0));
}

inline std::vector<int> ToIntArray(std::string_view text, std::string_view delimiter) {
    return ToIntArray(text, delimiter.at(0));
}

}  // namespace ORVIK::Extensions
