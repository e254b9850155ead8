/*
 * Checks number parsing, float printing, pattern filling, UTF-8 handling and GUID texts, mostly
 * with small tables of inputs and expected results.
 */
#include "engine/core/strings.hpp"

#include <gtest/gtest.h>

#include "engine/core/guid.hpp"

namespace engine {
namespace {

TEST(Strings, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5e2"), -150.0f);
    // The last text is a whole number, but too large for an int.
    for (const char* bad : {"", "12x", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(Strings, PrintsFloatsWithSevenDigits) {
    // 15,000,000 has eight digits and so takes an exponent; 0.3f * 100 lies slightly above 30,
    // which seven digits hide.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {-0.0f, "0"}, {1234567, "1234567"}, {1.5e7f, "1.5E+07"}, {0.3f * 100, "30"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FloatText(number), text);
}

TEST(Strings, FillsPatternsAndKeepsWhatItCannotFill) {
    EXPECT_EQ(FormatText("{1} of {0} {{x}} {2} {", 3, "a"), "a of 3 {x} {2} {");
}

TEST(Strings, ReadsUtf8AndReplacesMalformedBytes) {
    // C0 cannot begin a sequence, 80 is a stray continuation and E4 lacks its two followers: three
    // errors, three replacements.
    std::string_view text = "a中😀\xC0\x80\xE4";
    std::string again;
    while (!text.empty()) AppendCodePoint(again, TakeCodePoint(text));
    EXPECT_EQ(again, "a中😀\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, FoldsTheCaseOfEveryScriptAndKeepsMalformedBytes) {
    // Unlike the reading above, folding passes malformed bytes through unchanged.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Écho", "écho"},     {"ЖУК", "жук"},       {"Sound FX 2", "sound fx 2"},         {"ΣΟΦΊΑ", "σοφία"},
        {"中文 😀", "中文 😀"}, {"\uFFFD", "\uFFFD"}, {"A\xC0Z\xE4\x80", "a\xC0z\xE4\x80"},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(FoldCase(text), folded) << text;
}

TEST(Guid, ReadsBackEveryWrittenForm) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    for (const auto& text : {guid.ToString(), guid.Digits(), "{" + ToUpper(guid.ToString()) + "}"}) {
        EXPECT_EQ(Guid::Parse(text), guid) << text;
    }
    // The length is still right, so only the "g", which is no hexadecimal digit, causes the
    // refusal.
    EXPECT_FALSE(Guid::Parse(guid.Digits().substr(1) + "g"));
}

}  // namespace
}  // namespace engine
