/*
 * Renders small canvases and checks the pixels that come out. PictureOf shows one object, captures
 * the screen and destroys the object again, so its pictures do not build up on each other, and
 * Count tells how much of a colour is in them. The screen is 540 by 960 pixels and two canvas
 * units make one pixel, which the expected numbers rely on.
 */
#include "engine/canvas/canvas_renderer.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/display.hpp"
#include "engine/scene/destruction.hpp"
#include "support/canvas_test.hpp"

namespace engine {
namespace {

constexpr Color32 Black{0, 0, 0};
constexpr Color32 White{255, 255, 255};
constexpr Color32 Red{255, 0, 0};
constexpr Color32 Blue{0, 0, 255};

// Sums the differences of three channels, so rounding passes; alpha is not looked at.
bool IsNear(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
}

class Drawing : public support::CanvasTest {
protected:
    static std::ptrdiff_t Count(const Bitmap& picture, Color32 color) {
        return std::ranges::count_if(picture.Pixels(), [&](Color32 pixel) { return IsNear(pixel, color); });
    }

    Bitmap PictureOf(std::string_view yaml) {
        SceneObject& object = Show(yaml);
        Bitmap picture = CaptureScreen();
        DestroyImmediate(object);
        return picture;
    }

    Bitmap PictureOfText(std::string_view text) {
        // The quotes keep YAML from reading tags and # as its own, so the text must hold no single
        // quote.
        return PictureOf(fmt::format(
            "{{name: label, UiRect: {{size: 900}}, Text: {{text: '{}', size: 120, outline: 10, outlineColor: blue}}}}",
            text));
    }
};

TEST_F(Drawing, ImagesAreFilledClippedFadedAndSorted) {
    // Grey turns red into 0.299 of 255, or 76; two alphas of a half leave a quarter of 255, or 64.
    // With its pivot on the left edge the clip starts at the middle of the screen, so its child is
    // cut off to the left.
    const std::tuple<const char*, Color32, Color32> leftAndRight[] = {
        {"Image: {color: red}", Red, Red},
        {"Image: {fill: Right, fillAmount: 0.5}", White, Black},
        {"Image: {fill: Clockwise, fillAmount: 0.3}", Black, White},
        {"Image: {color: red, grey: true}", {76, 76, 76}, {76, 76, 76}},
        {"CanvasGroup: {alpha: 0.5}, children: [{name: b, CanvasGroup: {alpha: 0.5}, Image: {}}]",
         {64, 64, 64},
         {64, 64, 64}},
        {"UiRect: {pivot: [0, 0.5]}, RectClip: {}, children: [{name: b, UiRect: {size: 900}, Image: {}}]", Black,
         White},
        {"Image: {color: red}, children: [{name: b, Image: {}, Canvas: {overrideSorting: true, sortOrder: -1}}]", Red,
         Red},
    };
    for (const auto& [authored, left, right] : leftAndRight) {
        const Bitmap picture = PictureOf(fmt::format("{{name: a, {}}}", authored));
        EXPECT_TRUE(IsNear(picture.At(255, 490), left)) << authored;
        EXPECT_TRUE(IsNear(picture.At(285, 490), right)) << authored;
    }
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBorder) {
    Bitmap pixels({24, 24}, Red);
    pixels.Paste(Bitmap({8, 8}, Blue), {8, 8});
    const auto texture = std::make_shared<Texture>(pixels, TextureFilter::Point);
    Show("{name: panel, UiRect: {size: 400}, Image: {}}")
        .Require<Image>()
        .SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 24, 24}, Vec2(0.5f), 100, Vec4(8)));
    // 400 units are 200 pixels and the border of 8 is 4 pixels on each side, which leaves 192 for
    // the stretched middle.
    EXPECT_EQ(Count(CaptureScreen(), Red), 200 * 200 - 192 * 192);
}

TEST_F(Drawing, EveryScriptHasGlyphsWithAnOutline) {
    // Shows how characters without a glyph are drawn; two characters of a script the fonts lacked
    // would look the same.
    const Bitmap missing = PictureOfText("\U0010FFF0\U0010FFF0");
    for (const char* text : {"Größe", "工坊", "がラ"}) {
        const Bitmap picture = PictureOfText(text);
        EXPECT_GT(Count(picture, White), 400) << text;
        EXPECT_GT(Count(picture, Blue), 1000) << text;
        EXPECT_TRUE(picture != missing) << text;
    }
    const Bitmap tagged = PictureOfText("H<color=#f00>H</color>");
    EXPECT_NEAR(Count(tagged, Red), Count(tagged, White), 100);
}

TEST_F(Drawing, AnInlineSpriteKeepsItsOwnColours) {
    const Color32 gold{0xFF, 0xC2, 0x3C};
    // Digits alone have no gold, so what is counted below comes from the sprite, which the red tag
    // must not tint.
    EXPECT_EQ(Count(PictureOfText("25"), gold), 0);
    EXPECT_GT(Count(PictureOfText("<color=red><sprite=3>25</color>"), gold), 200);
}

TEST_F(Drawing, TextSurvivesTheAtlasStartingAfresh) {
    Show("{name: label, Text: {text: 工, size: 90}}");
    const auto inked = Count(CaptureScreen(), White);
    std::string many;
    // These eighty glyphs do not include 工, so the first label must get its own back once the
    // atlas has started over. They are drawn in red to stay out of the white count.
    for (char32_t character = U'一'; character < U'一' + 80; ++character) AppendCodePoint(many, character);
    Show("{name: page, UiRect: {anchor: top, size: 600}, Text: {color: red}}").Require<Text>().SetText(many);
    EXPECT_NEAR(Count(CaptureScreen(), White), inked, 3);
}

TEST_F(Drawing, RowsOfLabelledButtonsShareTheirDrawCalls) {
    SceneObject& column = Show("{name: column, UiRect: {anchor: top}, VerticalLayout: {}}");
    for (int i = 0; i < 12; ++i) Spawn("{name: row, Image: {}, children: [{name: label, Text: {text: Buy}}]}", &column);
    std::vector<DrawItem> items;
    canvas->Require<CanvasRenderer>().Submit(*canvas->GetComponentInParent<Camera>(), items);
    // The images share one item and the labels the other, though they alternate in the hierarchy.
    EXPECT_EQ(items.size(), 2);

    Show("{name: cover, UiRect: {anchor: stretch}, Image: {color: red}}");
    // Sharing must not change what lies on top: the cover, shown last, hides every row.
    EXPECT_EQ(Count(CaptureScreen(), Red), 540 * 960);
}

}  // namespace
}  // namespace engine
