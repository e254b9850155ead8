/*
 * Pins how GiantNum, a float mantissa with a unit, reads text, prints, calculates and compares.
 * The rules hang together through the printed text: a result equals what its own seven-digit text
 * reads back as, and two amounts compare by how their difference prints. Most checks therefore
 * look at NumText, and turn to Num and Unit where the text would hide a difference.
 */
#include "game/common/giant_num.hpp"

#include <bit>
#include <charconv>

#include <gtest/gtest.h>

namespace torvane {
namespace {

// Lets the tables below write amounts as literals; a bad text throws here just as it does in the
// constructor.
GiantNum operator""_g(const char* text, std::size_t size) {
    return GiantNum({text, size});
}

TEST(GiantNum, PrintsWithItsUnitSuffix) {
    // Without a unit the fraction is cut off, so 999.9 gives 999 and -0.4 gives 0 without a sign.
    // With a unit there are two decimals and ties go to the even digit: 1.015K and 1.025K both
    // give 1.02K. The unit is chosen before rounding, so 999.996K gives 1000K and not 1M. YY is
    // the last unit, and beyond it the mantissa just grows.
    const std::pair<const char*, const char*> cases[] = {{"", "0"},
                                                         {"  0 ", "0"},
                                                         {"0K", "0K"},
                                                         {"999", "999"},
                                                         {"999.9", "999"},
                                                         {"-0.4", "0"},
                                                         {"-5.7", "-5"},
                                                         {"700", "700"},
                                                         // A mantissa above MaxNum doesn't go up and back.
                                                         {"502", "502"},
                                                         {"506", "506"},
                                                         {"511", "511"},
                                                         {"600511", "600.51K"},
                                                         {"1000", "1K"},
                                                         {"600000", "600K"},
                                                         {"1234567", "1.23M"},
                                                         {"0.5K", "500"},
                                                         {"12.5N", "12"},
                                                         {"5MM", "5MM"},
                                                         {"1.5E+16", "15aa"},
                                                         {"1.005K", "1K"},
                                                         {"1.015K", "1.02K"},
                                                         {"1.025K", "1.02K"},
                                                         {"999.996K", "1000K"},
                                                         {"-0.004K", "0K"},
                                                         {"-2500K", "-2500K"},
                                                         {"2000zz", "2AA"},
                                                         {"15000000YY", "1.5E+07YY"},
                                                         {"1e-60", "0"}};
    for (const auto& [text, printed] : cases) EXPECT_EQ(GiantNum(text).NumText(), printed) << text;
    // Units count up from K as 1 through M, B and T as 4, then aa to zz as 5 to 30, and AA as 31;
    // MM comes twelve later, at 43.
    EXPECT_EQ("5MM"_g.Unit(), 43);
}

TEST(GiantNum, ReadsBackAsItPrints) {
    for (const char* text : {"511", "1023", "0.5115K", "1234.5678", "123456789YY", "-10000002107721077500000210775T"}) {
        const std::string printed = GiantNum(text).NumText();
        // The first printing may lose digits, as 1234.5678 becomes 1.23K, so it is the printed
        // text that must come back unchanged, not the one given.
        EXPECT_EQ(GiantNum(printed).NumText(), printed) << text;
    }
}

TEST(GiantNum, RefusesWhatIsNoAmount) {
    // Units past YY, two units run together and a unit without a number are refused, and so are
    // "inf" and "nan", which float parsers commonly accept.
    for (const char* text : {"5KM", "K", "1ZZ", "abc", "inf", "nan", "1,5"})
        EXPECT_THROW(GiantNum{text}, std::invalid_argument) << text;
    // These are numbers, but larger than a float can hold, so they get an exception of their own;
    // TryParse reports the same without throwing.
    for (const char* text : {"4e38", "1e400", "-1e400"}) {
        EXPECT_THROW(GiantNum{text}, std::overflow_error) << text;
        EXPECT_FALSE(GiantNum::TryParse(text));
    }
    // Too small is no error: the amount becomes 0.
    EXPECT_EQ("1e-400"_g.NumText(), "0");
    EXPECT_THROW("1"_g / 0.0f, std::domain_error);
    // A zero with a unit is still a zero divisor, and throws instead of giving infinity.
    EXPECT_THROW("1"_g / "0K"_g, std::domain_error);
}

TEST(GiantNum, Calculates) {
    // An operand that is far smaller is lost: 1K disappears beside 1aa, and so does 5 even beside
    // 0aa, while 300K is near enough to count. Small results go down a unit, as 1M - 999.5K gives
    // 500. A product past the last unit stops at the largest float and doesn't throw.
    const std::pair<GiantNum, const char*> cases[] = {{"1.5K"_g + "600"_g, "2.1K"},
                                                      {"1K"_g + "1aa"_g, "1aa"},
                                                      {"0aa"_g + "5"_g, "0aa"},
                                                      {"0aa"_g + "300K"_g, "300K"},
                                                      {"1K"_g - "1K"_g, "0K"},
                                                      {"1.5K"_g - "2K"_g, "-0.5K"},
                                                      {"5"_g - "2aa"_g, "-2aa"},
                                                      {"1M"_g - "999.5K"_g, "500"},
                                                      {"2K"_g * "3M"_g, "6B"},
                                                      {"2K"_g * 1000.0f, "2M"},
                                                      {"3M"_g / "2K"_g, "1.5K"},
                                                      {"1K"_g / 8.0f, "125"},
                                                      {"500"_g / "2K"_g * 100.0f, "25"},
                                                      {"2YY"_g * "3M"_g, "6000000YY"},
                                                      {"1YY"_g * "1YY"_g, "3.402823E+38YY"},
                                                      {GiantNum::GiantPow(1.1f, 2), "1"},
                                                      {GiantNum::GiantPow(2, 10), "1.02K"},
                                                      {GiantNum::GiantPow(2, -1) * 10.0f, "5"},
                                                      {GiantNum::GiantPow(1.5f, 101), "609.84aa"}};
    for (const auto& [result, printed] : cases) EXPECT_EQ(result.NumText(), printed);
    EXPECT_EQ(("1"_g / 3.0f).Num(), 0.3333333f) << "a result keeps the seven digits of its text";
    // 3 to the power 100 is about 5e47, more than a float holds, and a power throws where the
    // product above stops at the limit.
    EXPECT_THROW(GiantNum::GiantPow(3, 100), std::overflow_error);
    // The power's fifteen digits are read once: 1.10249989986420 as a float, not cut to seven digits first.
    EXPECT_EQ(GiantNum::GiantPow(1.05f, 2).Num(), 1.1024998426437378f);
    EXPECT_EQ(GiantNum::QuickMul(2.0, 10), 1024);
    // The unit is raised along with the mantissa: 2000 cubed is 8 billion.
    EXPECT_EQ(GiantNum::QuickMul("2K"_g, 3).NumText(), "8B");
    EXPECT_EQ(GiantNum::MyPow("2"_g, -1).NumText(), "0");
    // Despite the name this is a plain ratio, not multiplied by 100: 5 / 1000 is 0.005 and 2000 /
    // 500 is 4.
    EXPECT_FLOAT_EQ(GiantNum::GetPercent("5"_g, "1K"_g), 0.005f);
    EXPECT_FLOAT_EQ(GiantNum::GetPercent("2K"_g, "500"_g), 4);
    // The true ratio is 0.000000001, but amounts this far apart give exactly 0.
    EXPECT_EQ(GiantNum::GetPercent("1"_g, "1B"_g), 0);
}

TEST(GiantNum, ComparesByHowTheDifferencePrints) {
    // 995 and 1K differ by 0.005K, which prints as 0K, so they count as equal; 0.5 and 1 differ by
    // 0.5, which is cut to 0. Equality therefore doesn't carry over: 995 and 999 both equal 1K,
    // yet 4 lies between them. Take care when sorting or searching with these operators.
    for (const auto& [a, b] : {std::pair("999"_g, "1K"_g), {"995"_g, "1K"_g}, {"0.5"_g, "1"_g}, {"1K"_g, "1K"_g}}) {
        EXPECT_TRUE(a >= b && a <= b && !(a < b) && !(a > b)) << a.NumText();
    }
    // 994 is the first whole number below the tie: 0.006K prints as 0.01K, so the order is strict
    // again.
    for (const auto& [a, b] : {std::pair("994"_g, "1K"_g), {"1"_g, "2"_g}, {"900T"_g, "1zz"_g}}) {
        EXPECT_TRUE(a < b && a <= b && b > a && !(a >= b) && !(b <= a)) << a.NumText();
    }
}

TEST(GiantNum, AResultIsWhatItsTextReadsBackAs) {
    // Floats of every size that a mantissa meets, and decimal ties in the seventh digit, which round to even.
    std::vector<float> values = {1234567.5f, 1234568.5f, 2.5f, 0.5f, 999999.5f, 9999999.5f, 1.0000005f, 3.4028234e38f};
    // Neighbouring bit patterns of positive floats are neighbouring values, so a fixed step
    // through the bits samples every size equally, with about 8,400 values for each power of two.
    for (auto bits = std::bit_cast<std::uint32_t>(1e-7f); bits < std::bit_cast<std::uint32_t>(2e8f); bits += 997) {
        values.push_back(std::bit_cast<float>(bits));
    }
    const GiantNum one = GiantNum::FromInteger(1);
    for (const float value : values) {
        std::array<char, 32> text{};
        // Six digits after the point make seven in all: 1234567.5 and 1234568.5 both become
        // 1.234568e+06. to_chars writes no closing zero, so the end pointer is needed to bound the
        // text.
        const char* end = std::to_chars(text.begin(), text.end(), -value, std::chars_format::scientific, 6).ptr;
        const GiantNum read({text.data(), end});
        const GiantNum result = one * -value;
        // The mantissas are compared exactly, since equal printing would hide a difference in the
        // last digits. ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_TRUE(result.Num() == read.Num() && result.Unit() == read.Unit()) << text.data();
        ASSERT_EQ(result.NumText(), read.NumText()) << text.data();
    }
}

}  // namespace
}  // namespace torvane
