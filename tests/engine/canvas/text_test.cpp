/*
 * Checks how text is broken into lines, shrunk to its rectangle and balanced. Line breaking is
 * tested on a bare Paragraph with widths in ems; the rest goes through Text components, whose
 * fitted size and extent can be read right after SetText.
 */
#include "engine/canvas/text.hpp"

#include "support/canvas_test.hpp"

namespace engine {
namespace {

using Texts = support::CanvasTest;

// Ends each line with a bar, so an empty line shows as two bars in a row and a text without lines
// as nothing.
std::string Broken(std::string_view text, float ems) {
    Paragraph paragraph;
    paragraph.Set(text);
    std::string joined;
    for (const auto& line : paragraph.Break(ems)) {
        for (const auto& piece : line.pieces) AppendCodePoint(joined, piece.glyph.character);
        joined += '|';
    }
    return joined;
}

TEST_F(Texts, BreakWhereEachScriptAllows) {
    // At 4.8 ems four full-width characters fit. A line may not start with a full stop or a small
    // kana, nor end with an opening bracket, so such a character takes its neighbour along or
    // moves down itself.
    const std::pair<const char*, const char*> cases[] = {
        {"Build the mill", "Build the|mill|"},
        {"a\n\nb", "a||b|"},
        {"建造一座新的工坊", "建造一座|新的工坊|"},
        {"建造工坊。好", "建造工|坊。好|"},
        {"建造新「工坊」", "建造新|「工坊」|"},
        {"レベルアップ", "レベル|アップ|"},
        {"<color=red>a</color> < b", "a < b|"},
        {"<b>", "<b>|"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Broken(text, 4.8f), lines);
    // A line takes at least one character, even where none fits.
    EXPECT_EQ(Broken("WW", 0), "W|W|");
}

TEST_F(Texts, ShrinkToFitAndSizeTheirRectangle) {
    auto& label = Show("{name: label, UiRect: {size: [240, 48]}, Text: {text: Go, size: 40}}").Require<Text>();
    EXPECT_EQ(label.FittedSize(), 40);
    label.SetText("Sammle alles ein");
    EXPECT_LT(label.FittedSize(), 40);
    EXPECT_LE(label.FittedExtent().x, 240.5f);

    auto& note =
        Show("{name: note, UiRect: {size: 170}, Text: {size: 40}, SizeFitter: {height: true}}").Require<Text>();
    note.SetText("建造一座新的工坊吧");
    Tick();
    // 170 / 40 = 4.25 ems hold four characters, so nine need three lines of 48. The fitter makes
    // the rectangle taller, and the text keeps its size.
    EXPECT_FLOAT_EQ(note.GetRect().Height(), 3 * 48);
    EXPECT_EQ(note.FittedSize(), 40);
}

TEST_F(Texts, BalanceTheirLinesAndTellWhenTheyHangOver) {
    // Eight characters of one em where seven fit: the last would stand alone.
    constexpr std::string_view eight = "升级观星台十次吧";
    auto& ragged = Show("{name: ragged, UiRect: {size: [300, 120]}, Text: {size: 40}}").Require<Text>();
    auto& balanced = Show("{name: even, UiRect: {size: [300, 120]}, Text: {size: 40, balance: true}}").Require<Text>();
    ragged.SetText(eight);
    balanced.SetText(eight);
    EXPECT_NEAR(balanced.FittedExtent().x / ragged.FittedExtent().x, 4.0f / 7, 0.01f)
        << "four and four, not seven and one";
    // Both have two lines; balancing may not add one.
    EXPECT_FLOAT_EQ(balanced.FittedExtent().y, ragged.FittedExtent().y);
    EXPECT_TRUE(balanced.Fits());

    std::string fortyEight;
    for (int i = 0; i < 6; ++i) fortyEight += eight;
    balanced.SetText(fortyEight);
    EXPECT_FALSE(balanced.Fits()) << "five lines at the smallest size, where three fit";
}

}  // namespace
}  // namespace engine
