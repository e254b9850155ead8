#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// The units of an amount, each named by its suffix: `N` is read but never printed, and `ZZ` is beyond every amount.
enum class DigitsUnit {
    N,
    K,
    M,
    B,
    T,
    aa,
    bb,
    cc,
    dd,
    ee,
    ff,
    gg,
    hh,
    ii,
    jj,
    kk,
    ll,
    mm,
    nn,
    oo,
    pp,
    qq,
    rr,
    ss,
    tt,
    uu,
    vv,
    ww,
    xx,
    yy,
    zz,
    AA,
    BB,
    CC,
    DD,
    EE,
    FF,
    GG,
    HH,
    II,
    JJ,
    KK,
    LL,
    MM,
    NN,
    OO,
    PP,
    QQ,
    RR,
    SS,
    TT,
    UU,
    VV,
    WW,
    XX,
    YY,
    ZZ,
};

/// The suffix of the unit.
std::string_view NameOf(DigitsUnit unit);

/// An amount of the economy: a float mantissa times a power of 1000, written "1.5K" or "320aa". Every result is cut to
/// the seven digits of its text, so a game goes the same way whether or not it was saved in between.
///
/// The comparisons ask how a difference would print, so 999 is enough to pay 1K. They are no ordering: never sort with
/// them. There is no equality, which makes a bindable amount notify on every set.
class GiantNum {
public:
    /// "YY". What goes beyond it grows the mantissa, up to the largest float.
    static constexpr int MaxUnit = 55;
    /// The mantissa that the amount's rules first move up a unit from. A mantissa between it and 1000 would come
    /// straight back down, one bit off in the float, and 502, 506 and 511 would print one less; so a mantissa moves up
    /// only from 1000, which gives every amount the unit it would have had, to the last bit.
    static constexpr float MaxNum = 500;

    GiantNum() = default;
    /// An empty text is zero. Throws `invalid_argument` for what is no amount, `overflow_error` beyond a float's range.
    explicit GiantNum(std::string_view text);
    static std::optional<GiantNum> TryParse(std::string_view text);
    static GiantNum FromInteger(std::int64_t value);

    int Unit() const { return unit; }
    float Num() const { return num; }
    /// A whole number at unit 0; above, two decimals at most and the suffix. Screens show it and saves keep it.
    std::string NumText() const;
    std::string ToString() const { return NumText(); }
    /// The nearest whole number, saturating.
    int ToInt() const;

    friend GiantNum operator+(GiantNum a, GiantNum b);
    friend GiantNum operator-(GiantNum a, GiantNum b) { return a + b.Negated(); }
    friend GiantNum operator*(GiantNum a, float b) { return Result(a.num * b, a.unit); }
    friend GiantNum operator*(GiantNum a, GiantNum b) { return Result(a.num * b.num, a.unit + b.unit); }
    /// Dividing by zero throws `domain_error`.
    friend GiantNum operator/(GiantNum a, float b) { return Quotient(a.num, b, a.unit); }
    friend GiantNum operator/(GiantNum a, GiantNum b) { return Quotient(a.num, b.num, a.unit - b.unit); }

    friend bool operator<(GiantNum a, GiantNum b) { return (a - b).ShownNum() < 0; }
    friend bool operator>(GiantNum a, GiantNum b) { return b < a; }
    friend bool operator>=(GiantNum a, GiantNum b) { return !(a < b); }
    friend bool operator<=(GiantNum a, GiantNum b) { return (a - b).ShownNum() <= 0; }

    /// The ratio of `a` to `b`, for a progress bar.
    static float GetPercent(GiantNum a, GiantNum b);
    /// Up to the exponent 100 the power must fit a float, or `overflow_error` is thrown.
    static GiantNum GiantPow(float base, int exponent);
    static GiantNum MyPow(GiantNum x, int n);
    static double MyPow(double x, int n);
    /// `x` to the power `N`, which is not negative.
    static GiantNum QuickMul(GiantNum x, std::int64_t N);
    static double QuickMul(double x, std::int64_t N);

private:
    static GiantNum Normalized(float num, int unit);
    static GiantNum Result(float num, int unit);
    static GiantNum Quotient(float dividend, float divisor, int unit);

    GiantNum Negated() const;
    /// The number in `NumText`.
    float ShownNum() const;

    int unit = 0;
    float num = 0;
    /// The text that `NumText` gave last, which is never longer than "-3.402823E+38YY". Held in place, so that an
    /// amount is still copied as plain bytes and allocates nothing.
    mutable std::array<char, 16> _numText{};
};

}  // namespace torvane
