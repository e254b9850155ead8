#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// Names are known for the enumerators from -1 up to this value. Specialise it for an enumeration that goes higher.
template <class Enum>
inline constexpr int LargestNamedValue = 47;

namespace detail {

/// The compiler spells the argument out as "...Type::Name]", or as a cast where no enumerator has the value.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Index - 1)>()...};
}
(std::make_integer_sequence<int, LargestNamedValue<Enum> + 2>());

}  // namespace detail

/// The enumerator as the source names it; empty for a value without a name. For `enum class` only.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) + 1);
    return index < detail::EnumeratorNames<Enum>.size() ? detail::EnumeratorNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    int value = -1;
    for (const std::string_view known : detail::EnumeratorNames<Enum>) {
        if (!known.empty() && known == name) return static_cast<Enum>(value);
        ++value;
    }
    return std::nullopt;
}

}  // namespace engine
