#pragma once

#include <string_view>

namespace ORVIK::StringUtils {

/// These take a number in any style, whatever the locale: with white space, a sign before or after, parentheses for a
/// negative one, commas between thousands, an exponent and the currency sign "¤". An integer's fraction must be zero.
/// A text that is no number gives false, and 0.
bool TryParseDouble(std::string_view str, double& v);
bool TryParseFloat(std::string_view str, float& v);
bool TryParseInt(std::string_view str, int& v);

constexpr bool CustomStartsWith(std::string_view a, std::string_view b) {
    return a.starts_with(b);
}

constexpr bool CustomEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b);
}

}  // namespace ORVIK::StringUtils
