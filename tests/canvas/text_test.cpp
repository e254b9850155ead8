/*
 * Checks where text may break into lines and how a label shrinks or grows to fit. Broken lays a
 * string out with Paragraph alone and ends each line with a bar, so expected breaks read as plain
 * strings; the other test goes through Text on a canvas.
 */
#include "engine/canvas/text.hpp"

#include "support/canvas_test.hpp"

namespace engine {
namespace {

using Texts = support::CanvasTest;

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
    // With no width at all a line still takes one character, so even then breaking comes to an
    // end.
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
    // Four characters of 40 fit into 170, so nine take three lines, each 48 high.
    EXPECT_FLOAT_EQ(note.GetRect().Height(), 3 * 48);
    EXPECT_EQ(note.FittedSize(), 40);
}

}  // namespace
}  // namespace engine
