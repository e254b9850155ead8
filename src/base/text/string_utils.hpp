#pragma once

#include <optional>
#include <string_view>

namespace ORVIK::StringUtils {

/// These take a number in any style, whatever the locale: with white space, a sign before or after, parentheses for a
/// negative one, commas between thousands, an exponent and the currency sign "¤". An integer's fraction must be zero.
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);

constexpr bool CustomStartsWith(std::string_view a, std::string_view b) {
    return a.starts_with(b);
}

constexpr bool CustomEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b);
}

}  // namespace ORVIK::StringUtils
