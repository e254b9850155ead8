#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace engine {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A map by text that is searched with a `string_view` without allocating.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

std::string_view Trim(std::string_view text);
/// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These three know the ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Every cased letter of a UTF-8 text in lower case, each by itself as the Unicode character tables map it, whatever
/// the script: "Écho" gives "écho" and "ЖУК" "жук". A malformed byte stays as it is.
std::string FoldCase(std::string_view text);

/// Removes the first character from a UTF-8 text that isn't empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

/// The whole text as a number; white space round it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

/// Seven significant digits without trailing zeros, and an exponent only for the very large and the very small:
/// "0.1", "1234567", "1.5E+07".
std::string FloatText(float number);

/// Fills "{0}", "{1}"... in a pattern that comes from data; "{{" and "}}" are braces. A placeholder that has no
/// argument stays as it is written.
std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    const auto toText = []<class T>(const T& argument) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatText(argument);
        } else {
            return fmt::to_string(argument);
        }
    };
    const std::array<std::string, sizeof...(Args)> texts = {toText(arguments)...};
    return FillPattern(pattern, texts);
}

}  // namespace engine
