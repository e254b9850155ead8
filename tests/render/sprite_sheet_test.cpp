/*
 * Checks a sheet of named sprites and the holder that shows one of them on a UI image, a raw image
 * or a world sprite. The fixture starts with a sheet of a single entry, and adding a second one
 * turns it into an atlas, for which other rules of size and position apply. Add fills the sheet
 * and builds the sprite at once, while Hold puts a holder on a spawned object and names its
 * sprite. Both work on the one sheet of the fixture, so its offset has to be set before Hold.
 */
#include "engine/canvas/ui_rect.hpp"
#include "render/spritesheet/adapters.hpp"
#include "support/engine_test.hpp"

namespace OVLibraryDynamicTexture {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

class SpriteSheetTest : public support::EngineTest {
protected:
    SpriteSheetTest() {
        sheet->texture = std::make_shared<engine::Texture>(engine::Bitmap({256, 128}));
        sheet->SetCurrentSize({256, 128});
        sheet->texSizeScale = 2;
        Add("BigRedIcon01", {0, 0, 200, 100});
    }

    SpriteInfo& Add(const std::string& name, Rect rect) {
        sheet->Add(name, rect, std::make_shared<engine::Texture>(engine::Bitmap({64, 32})));
        sheet->spriteInfos.back()->CreateSprite(sheet->texture, false);
        return *sheet->spriteInfos.back();
    }

    DynamicTextureHolder& Hold(std::string_view yaml, EOffsetMode mode) {
        engine::SceneObject& object = Spawn(yaml);
        // The holder is set up while its object is inactive, so that it wakes with its mode and
        // sheet in place. The sprite is named once it is active.
        object.SetActive(false);
        auto& holder = object.AddComponent<DynamicTextureHolder>();
        holder.offsetMode = mode;
        holder.applyOffset = true;
        holder.SetDynamicTextureAsset(sheet);
        object.SetActive(true);
        holder.SetSpriteName("BigRedIcon01");
        return holder;
    }

    std::shared_ptr<DynamicTexture> sheet = std::make_shared<DynamicTexture>();
};

TEST_F(SpriteSheetTest, FindsFiltersAndClampsItsEntries) {
    sheet->offset = {3, 4};
    // The entry's middle is (100, 50) and the texture's (128, 64). The gap of (28, 14) is doubled
    // by texSizeScale, then added in x and subtracted in y: 3 + 56 and 4 - 28.
    EXPECT_EQ(sheet->GetCenterOffset(true), Vec2(59, -24));
    // Cut to the texture: 10 of the 50 columns lie left of it, and of the rows from 100 to 150
    // only 28 come before 128.
    EXPECT_EQ(Add("iconBlue", {-10, 100, 50, 50}).sprite->rect, (Rect{0, 100, 40, 28}));
    // A width of 0 and a height of 1 both reach to the far edge: 256 - 6 and 128 - 8.
    EXPECT_EQ(Add("iconBlue", {6, 8, 0, 1}).sprite->rect, (Rect{6, 8, 250, 120}));
    // Every word has to occur, in any order and case, and outer spaces don't count. Both blue
    // icons lack "red".
    EXPECT_EQ(sheet->GetListOfSprites(" icon RED ")->size(), 1u);

    sheet->Remove("iconBlue");
    // Of two entries with one name the first is removed, so the one that starts at x = 6 is found
    // now.
    EXPECT_EQ(sheet->GetSpriteInfo("iconBlue")->rect.x, 6);
    EXPECT_THROW(sheet->Remove("absent"), std::out_of_range);

    Add("iconGreen", {0, 0, 8, 8});
    // Without a filter it is the sheet's own list and not a copy.
    EXPECT_EQ(sheet->GetListOfSprites("").get(), &sheet->spriteInfos);
    EXPECT_EQ(sheet->GetListOfSprites().get(), &sheet->spriteInfos);
    // The argument is the very list being emptied, so removal has to cope with it shrinking.
    sheet->Remove(*sheet->GetListOfSprites(""));
    EXPECT_EQ(sheet->SpriteCount(), 0);
    EXPECT_THROW(sheet->Add("iconNone", {0, 0, 8, 8}, nullptr), std::invalid_argument);
    // The refused entry must leave nothing behind in the list.
    EXPECT_EQ(sheet->SpriteCount(), 0);
}

TEST_F(SpriteSheetTest, AnEntryThatToolsMarkedDirtyIsBuiltAfresh) {
    DynamicTexture read;
    engine::ReadValue(read, support::Yaml("{spriteInfos: [{name: a, isDirty: true}, {name: b}]}"));
    EXPECT_TRUE(read.GetSpriteInfo("a")->isDirty);
    EXPECT_FALSE(read.GetSpriteInfo("b")->isDirty);

    SpriteInfo& icon = *sheet->GetSpriteInfo("BigRedIcon01");
    const auto built = icon.sprite;
    // A clean entry hands back the sprite it already has.
    EXPECT_EQ(icon.CreateSprite(sheet->texture, false), built);
    icon.isDirty = true;
    EXPECT_NE(icon.CreateSprite(sheet->texture, false), built);
    EXPECT_FALSE(icon.isDirty);
}

TEST_F(SpriteSheetTest, TheSimpleOffsetDependsOnTheKindOfObject) {
    sheet->offset = {10, -4};
    const auto& image = Hold("{name: ui, scale: 2, UiRect: {}, Image: {}}", EOffsetMode::Simple);
    // The offset is multiplied by the object's scale of 2.
    EXPECT_EQ(image.GetTransform().LocalPosition(), Vec3(20, -8, 0));

    const auto& world = Hold("{name: world, scale: 2, SpriteRenderer: {}}", EOffsetMode::Simple);
    // The same (20, -8) is divided by 100 for a world object, which is measured in units and not
    // in pixels.
    EXPECT_LT(glm::distance(world.GetTransform().LocalPosition(), Vec3(0.2f, -0.08f, 0)), 1e-6f);
}

TEST_F(SpriteSheetTest, TheComplexOffsetHoldsPlainChildrenBack) {
    sheet->offset = {10, 0};
    auto& holder =
        Hold("{name: ui, UiRect: {}, Image: {}, children: [{name: child, position: [5, 5, 0]}]}", EOffsetMode::Complex);
    const engine::Transform& child = holder.Owner().Child(0).GetTransform();
    EXPECT_EQ(holder.GetTransform().LocalPosition(), Vec3(20, 0, 0));
    // The holder stands at 20, and the child's local x has gone from 5 to -5. Reverting brings the
    // child back to 5 in the world.
    EXPECT_EQ(child.LocalPosition(), Vec3(-5, 5, 0));
    holder.RevertToOriginalPositionComplex();
    EXPECT_EQ(child.Position(), Vec3(5, 5, 0));

    // Squashed flat, the holder moves nowhere, and its child keeps its place rather than being thrown out of reach.
    holder.GetTransform().SetLocalScale(Vec3(0, 1, 1));
    holder.ApplyOffsetToPositionComplex();
    EXPECT_EQ(child.LocalPosition(), Vec3(5, 5, 0));
}

TEST_F(SpriteSheetTest, AWholeTextureViewTakesASheetWithoutEntriesOrPixelsPerUnit) {
    const auto bare = std::make_shared<DynamicTexture>();
    bare->texture = sheet->texture;
    bare->SetCurrentSize({256, 128});
    bare->texSizeScale = 2;
    bare->offset = {10, -4};
    bare->pixelsPerUnit = 0;
    engine::SceneObject& object = Spawn("{name: view, UiRect: {}, RawImage: {}}");
    auto& holder = object.AddComponent<DynamicTextureHolder>();
    holder.applyOffset = true;
    holder.isAutoNativeSize = true;
    holder.useOriginSize = true;
    // Giving the holder its sheet applies size and offset straight away, so the flags are set
    // before it.
    holder.SetDynamicTextureAsset(bare);
    // The texture's 256 by 128, doubled by texSizeScale.
    EXPECT_EQ(object.Require<engine::UiRect>().Size(), Vec2(512, 256));
    // The offset arrives whole, so a pixelsPerUnit of 0 hasn't been divided by.
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(10, -4, 0));
}

TEST_F(SpriteSheetTest, AnAtlasSizesItsImageAndNeverMovesIt) {
    sheet->offset = {10, 0};
    SpriteInfo& second = Add("second", {0, 0, 8, 8});
    // Differs from the default middle, so the checks below can tell which entry a pivot came from.
    second.pivot = {0, 1};
    auto& holder = Hold("{name: ui, UiRect: {}, Image: {}}", EOffsetMode::Simple);
    holder.isAutoNativeSize = true;
    holder.SetSpriteName("second");
    EXPECT_EQ(holder.Owner().Require<engine::Image>().GetSprite(), second.sprite);
    // The size is that of the texture the entry was made from, not of its 8 by 8 place in the
    // sheet.
    EXPECT_EQ(holder.Owner().Require<engine::UiRect>().Size(), Vec2(64, 32));
    EXPECT_EQ(holder.GetTransform().LocalPosition(), Vec3(0));

    EXPECT_EQ(holder.Rect(), (Rect{0, 0, 8, 8}));

    // The entry found last stays until the rectangle is asked for again.
    holder.SetDynamicTextureAsset(std::make_shared<DynamicTexture>());
    EXPECT_EQ(holder.SpriteName(), "");
    EXPECT_EQ(holder.Pivot(), Vec2(0, 1));
    // Asking for the rectangle looks the entry up again and finds none, which is why the pivot is
    // checked both before and after it.
    EXPECT_EQ(holder.Rect(), Rect());
    EXPECT_EQ(holder.Pivot(), Vec2(0.5f));
}

}  // namespace
}  // namespace OVLibraryDynamicTexture
