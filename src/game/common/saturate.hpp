#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// Counts stop at the ends of their type, so that a hoard never wraps round into a debt.
namespace torvane {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

constexpr int SaturatingMultiply(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} * b, Limits::min(), Limits::max()));
}

}  // namespace torvane
