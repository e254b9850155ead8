#include "game/common/giant_num.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/math.hpp"
#include "engine/core/strings.hpp"

namespace torvane {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
/// A smaller operand further away than this is ignored.
constexpr int WidestUnitGap = 4;
constexpr int LargestDoubleExponent = 100;

/// A number as "d.ddde+xx", on the stack.
class ScientificText {
public:
    template <std::floating_point Real>
    ScientificText(Real value, int digits) {
        const char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, digits - 1).ptr;
        size = static_cast<std::size_t>(end - text.data());
    }

    std::string_view View() const { return {text.data(), size}; }

private:
    std::array<char, 32> text;
    std::size_t size;
};

float PowerOf1000(int exponent) {
    constexpr std::array<float, WidestUnitGap + 1> Powers = {1, 1e3f, 1e6f, 1e9f, 1e12f};
    if (exponent >= 0 && exponent <= WidestUnitGap) return Powers[static_cast<std::size_t>(exponent)];
    return static_cast<float>(std::pow(1000.0, exponent));
}

float ParseMantissa(std::string_view text);

/// A number as its text to seven digits gives it: `digits` from 1000000 to 9999999, times ten to `exponent` - 6, or
/// all zero. The sign is left out.
///
/// Between a millionth and ten million, the product of a float and the power of ten that brings it to seven digits
/// before the point is exact in a double, so rounding that, ties to even as the text does, gives the same digits
/// without the text. Elsewhere the text is made.
struct SevenDigits {
    /// Powers of ten up to 10^12, each exact in a double.
    static constexpr int FastestPowers = 13;
    static constexpr std::array<double, FastestPowers> Powers = [] {
        std::array<double, FastestPowers> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();

    explicit SevenDigits(float value) {
        const double magnitude = std::abs(double{value});
        if (magnitude == 0) return;
        if (magnitude >= 1e-6 && magnitude < 1e7) {
            // floor(log10(2) * binary exponent) is the decimal exponent or one below it.
            const int estimate = std::ilogb(magnitude) * 1233 >> 12;
            int shift = std::clamp(6 - estimate, 0, FastestPowers - 1);
            double scaled = magnitude * Powers[static_cast<std::size_t>(shift)];
            if (scaled >= 1e7 && shift > 0) scaled = magnitude * Powers[static_cast<std::size_t>(--shift)];
            if (scaled >= 1e6 && scaled < 1e7) {
                const double rounded = std::nearbyint(scaled);
                digits = static_cast<std::int32_t>(rounded);
                exponent = 6 - shift;
                if (digits == 10'000'000) {
                    digits = 1'000'000;
                    ++exponent;
                }
                return;
            }
        }
        const ScientificText scientific(static_cast<float>(magnitude), FloatDigits);
        const std::string_view text = scientific.View();
        const std::size_t mark = text.find('e');
        exponent = *engine::ParseNumber<int>(text.substr(mark + 1));
        for (const char digit : text.substr(0, mark)) {
            if (digit != '.') digits = digits * 10 + (digit - '0');
        }
    }

    /// The float nearest to the digits, as reading their text back would give it.
    float Value() const {
        if (digits == 0) return 0;
        if (exponent >= 6 && exponent - 6 < FastestPowers) {
            // Exact, since the digits have no more than 24 bits, so this is the only rounding.
            return static_cast<float>(digits * Powers[static_cast<std::size_t>(exponent - 6)]);
        }
        if (exponent < 6 && 6 - exponent < FastestPowers) {
            // A division rounds once, so the float it rounds to again is the nearest one unless the double has landed
            // exactly half-way between two floats.
            const double quotient = digits / Powers[static_cast<std::size_t>(6 - exponent)];
            constexpr int DroppedBits = std::numeric_limits<double>::digits - std::numeric_limits<float>::digits;
            constexpr std::uint64_t DroppedMask = (std::uint64_t{1} << DroppedBits) - 1;
            constexpr std::uint64_t HalfWay = std::uint64_t{1} << (DroppedBits - 1);
            if ((std::bit_cast<std::uint64_t>(quotient) & DroppedMask) != HalfWay) return static_cast<float>(quotient);
        }
        std::array<char, 32> text{};
        const char* end = fmt::format_to(text.data(), "{}e{}", digits, exponent - 6);
        return ParseMantissa({text.data(), end});
    }

    std::int32_t digits = 0;
    int exponent = 0;
};

/// The float that the text of `value` to seven digits reads back as.
float ToSevenDigits(float value) {
    return std::copysign(SevenDigits(value).Value(), value);
}

/// Rounds the seven decimal digits, ties to even, so that 1.015 gives 1.02 although its float lies just below.
float RoundToHundredths(float value) {
    const SevenDigits seven(value);
    const int dropped = FloatDigits - 3 - seven.exponent;
    if (dropped <= 0) return value;
    if (dropped > FloatDigits) return 0;

    int divisor = 1;
    for (int i = 0; i < dropped; ++i) divisor *= 10;
    int hundredths = seven.digits / divisor;
    const int twiceRest = seven.digits % divisor * 2;
    if (twiceRest > divisor || (twiceRest == divisor && hundredths % 2 == 1)) ++hundredths;
    return std::copysign(static_cast<float>(hundredths / 100.0), value);
}

/// For a number that even a double can't hold: whether it is too large, as "1e400" is, rather than too small.
std::optional<bool> BeyondDouble(std::string_view text) {
    text = engine::Trim(text);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    double ignored = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), ignored);
    if (error != std::errc::result_out_of_range || stop != text.data() + text.size()) return std::nullopt;
    const std::size_t exponent = text.find_first_of("eE");
    return exponent == std::string_view::npos || text.substr(exponent + 1, 1) != "-";
}

float ParseMantissa(std::string_view text) {
    if (const auto number = engine::ParseNumber<float>(text); number && std::isfinite(*number)) return *number;
    const auto wide = engine::ParseNumber<double>(text);
    const std::optional<bool> tooLarge =
        wide ? std::optional(std::isfinite(*wide) && std::abs(*wide) > 1) : BeyondDouble(text);
    if (!tooLarge || (wide && !std::isfinite(*wide))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    if (*tooLarge) throw std::overflow_error(fmt::format("{} is too large for an amount", text));
    return 0;
}

/// Squares the power of half the exponent, so that it takes as many steps as the exponent has bits.
template <class T>
T QuickMulOf(const T& x, std::int64_t n, const T& one) {
    if (n == 0) return one;
    const T half = QuickMulOf(x, n / 2, one);
    return n % 2 == 1 ? half * half * x : half * half;
}

}  // namespace

std::string_view NameOf(DigitsUnit unit) {
    constexpr std::string_view Single = "NKMBT";
    constexpr std::string_view Doubled =
        "aabbccddeeffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzzAABBCCDDEEFFGGHHIIJJKKLLMMNNOOPPQQRRSSTTUUVVWWXXYYZZ";
    const auto index = static_cast<std::size_t>(unit);
    return index < Single.size() ? Single.substr(index, 1) : Doubled.substr((index - Single.size()) * 2, 2);
}

GiantNum::GiantNum(std::string_view text) {
    text = engine::Trim(text);
    if (text.empty()) return;

    // From the top, so that "MM" is found before "M".
    int suffix = MaxUnit;
    while (suffix >= 0 && !text.ends_with(NameOf(DigitsUnit{suffix}))) --suffix;
    if (suffix >= 0) {
        const char letter = text.back();
        while (text.ends_with(letter)) text.remove_suffix(1);
        while (text.starts_with(letter)) text.remove_prefix(1);
    }
    // Cut like any result, or a mantissa of more digits than a text keeps would print as another amount than it is.
    *this = Result(ParseMantissa(text), std::max(suffix, 0));
}

std::optional<GiantNum> GiantNum::TryParse(std::string_view text) {
    try {
        return GiantNum(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

GiantNum GiantNum::FromInteger(std::int64_t value) {
    return Normalized(static_cast<float>(value), 0);
}

std::string GiantNum::NumText() const {
    std::string text =
        unit == 0 ? std::to_string(engine::ToInt(num)) : engine::FloatText(ShownNum()).append(NameOf(DigitsUnit{unit}));
    const std::size_t kept = std::min(text.size(), _numText.size() - 1);
    std::ranges::copy_n(text.begin(), static_cast<std::ptrdiff_t>(kept), _numText.begin());
    _numText[kept] = '\0';
    return text;
}

int GiantNum::ToInt() const {
    return engine::ToInt(std::round(num * std::pow(1000.0, unit)));
}

float GiantNum::ShownNum() const {
    return unit == 0 ? std::trunc(num) : RoundToHundredths(num);
}

GiantNum GiantNum::Normalized(float num, int unit) {
    // Only one of the two ever runs: a mantissa above `MaxNum` that went up and came back down would be off in its last
    // bit, and 511 would print as 510.
    for (; num >= 1000 && unit < MaxUnit; ++unit) num /= 1000;
    for (; num > 0 && num < 1 && unit > 0; --unit) num *= 1000;
    GiantNum amount;
    amount.unit = unit;
    amount.num = num == 0 ? 0 : num;
    return amount;
}

GiantNum GiantNum::Result(float num, int unit) {
    if (std::isnan(num)) throw std::domain_error("the amount is not a number");
    const int kept = std::clamp(unit, 0, MaxUnit);
    constexpr double Largest = std::numeric_limits<float>::max();
    const double folded = unit == kept ? num : num * std::pow(1000.0, unit - kept);
    const auto clamped = static_cast<float>(std::clamp(folded, -Largest, Largest));
    // Beyond a float, the digits read back as a double and throw.
    if (std::abs(clamped) >= 1e38f) return Normalized(ParseMantissa(ScientificText(clamped, FloatDigits).View()), kept);
    return Normalized(ToSevenDigits(clamped), kept);
}

GiantNum GiantNum::Quotient(float dividend, float divisor, int unit) {
    if (divisor == 0) throw std::domain_error("an amount can't be divided by zero");
    return Result(dividend / divisor, unit);
}

GiantNum GiantNum::Negated() const {
    GiantNum negated = *this;
    negated.num = -num;
    return negated;
}

GiantNum operator+(GiantNum a, GiantNum b) {
    if (a.unit < b.unit) std::swap(a, b);
    const int gap = a.unit - b.unit;
    return GiantNum::Result(gap > WidestUnitGap ? a.num : a.num + b.num / PowerOf1000(gap), a.unit);
}

float GiantNum::GetPercent(GiantNum a, GiantNum b) {
    const int gap = b.unit - a.unit;
    return gap > 2 ? 0 : a.num / PowerOf1000(gap) / b.num;
}

GiantNum GiantNum::GiantPow(float base, int exponent) {
    if (exponent > LargestDoubleExponent) return MyPow(Result(base, 0), exponent);
    const double power = MyPow(double{base}, exponent);
    if (std::isinf(power)) throw std::overflow_error("the power is too large for an amount");
    // Read from its fifteen digits once, not cut to seven as well, which would round it twice.
    return Normalized(ParseMantissa(ScientificText(power, DoubleDigits).View()), 0);
}

GiantNum GiantNum::MyPow(GiantNum x, int n) {
    return n < 0 ? FromInteger(1) / QuickMul(x, -std::int64_t{n}) : QuickMul(x, n);
}

double GiantNum::MyPow(double x, int n) {
    return n < 0 ? 1 / QuickMul(x, -std::int64_t{n}) : QuickMul(x, n);
}

GiantNum GiantNum::QuickMul(GiantNum x, std::int64_t N) {
    return QuickMulOf(x, N, FromInteger(1));
}

double GiantNum::QuickMul(double x, std::int64_t N) {
    return QuickMulOf(x, N, 1.0);
}

}  // namespace torvane
