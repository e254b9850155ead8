/*
 * Drives the cheat panel, the role screens, the reward reveal and the bag in the running game and
 * reads back what they show. A case first puts the player's data in place, through Balances() or
 * an ItemGetCmd, then opens a panel, taps it by object name or label and compares its texts or the
 * data behind it. Animations and delayed work get their time from Tick and TickFor, so a reading
 * belongs after them. Two cases need no such path: the glow works on a bare scene object, and the
 * text for a skill's next step comes from a static function.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/platform/input.hpp"
#include "game/roles/character_model.hpp"
#include "game/shop/item_commands.hpp"
#include "ui/core/out_glow_effect.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/debug/ui_test_panel.hpp"
#include "ui/rewards/ui_get_items_panel.hpp"
#include "ui/rewards/ui_get_role_panel.hpp"
#include "ui/roles/ui_role_detail_panel.hpp"
#include "ui/roles/ui_role_skill_list.hpp"
#include "ui/roles/ui_role_upgrade_star_panel.hpp"
#include "ui/screen_test.hpp"
#include "ui/storage/ui_storage_item_use_panel.hpp"
#include "ui/storage/ui_storage_panel.hpp"

namespace torvane {
namespace {

using engine::SceneObject;

using MenusTest = ScreenTest;

TEST_F(MenusTest, AGlowIsOneMoreMaterialOnTheMeshAndGoesWithItsSwitch) {
    EnterMap();
    SceneObject& box = SceneObject::Create("box");
    auto& mesh = box.AddComponent<engine::MeshRenderer>();
    const auto own = engine::Material::Create("RenderFeature/Unlit/OutGlowObject");
    ASSERT_TRUE(own);
    mesh.SetSharedMaterials({own});
    auto& glow = box.AddComponent<OutGlowEffect>();
    Tick();
    // The glow goes behind the mesh's own material as a second material with the same shader, so
    // its colour is set on an object other than the mesh's own material.
    glow.SetGlow(engine::Colors::Green);
    ASSERT_EQ(mesh.SharedMaterials().size(), 2);
    EXPECT_NE(mesh.SharedMaterials().back(), own);
    EXPECT_EQ(mesh.SharedMaterials().back()->GetShader(), own->GetShader());
    EXPECT_EQ(mesh.SharedMaterials().back()->GetColor(OutGlowEffect::Color1), engine::Colors::Green);
    // Removing the component must take its material off again, or the glow added below would make
    // three materials instead of two.
    engine::DestroyImmediate(glow);
    EXPECT_EQ(mesh.SharedMaterials(), engine::Renderer::Materials{own});

    // At once, before its first frame.
    box.AddComponent<OutGlowEffect>().SetGlow(engine::Colors::Green);
    EXPECT_EQ(mesh.SharedMaterials().size(), 2);
}

TEST_F(MenusTest, CheatsActOnTheChosenCurrencyAndGemsSaturate) {
    const auto cheats = Open<UITestPanel>();
    // Emptying the balance first makes the result independent of the starting money: 0 + 1000,
    // times 10, reads 10K.
    Tap(*cheats, "一键没钱");
    Tap(*cheats, "+1000");
    Tap(*cheats, "x10");
    EXPECT_EQ(Balances().Money.Value().NumText(), "10K");

    // Taps the selector and then the entry whose text is this sprite tag, after which +100 lands
    // on the gems and no longer on the money.
    Tap(*cheats, "currency");
    Tap(*cheats, "<sprite=8>");
    Tap(*cheats, "+100");
    EXPECT_EQ(Balances().Gem.Value(), 100);
    // The balance is 10^17 after five taps and would be 10^20 after the sixth, past the 64-bit
    // limit of about 9.2 * 10^18. The seventh multiplies a balance already at the limit, which
    // must stay there and not wrap round.
    for (int i = 0; i < 7; ++i) Tap(*cheats, "x1000");
    EXPECT_EQ(Balances().Gem.Value(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(MenusTest, TheStarScreenSetsTheNextStarBesideThisOne) {
    const auto panel = Open<UIRoleUpgradeStarPanel>(1);
    // Compared as numbers, since as strings "90" would sort after "100".
    EXPECT_GT(std::stoi(TextOf(*panel, "lifeNext")), std::stoi(TextOf(*panel, "lifeCur")));
}

TEST_F(MenusTest, ARoleRisesByOneByWhatTheMoneyCoversAndToItsTop) {
    const auto cost = [](int level) { return GiantNum(RowOf<CardLevelTemplate>(level)->cost); };
    // Pays for the steps from level 1 to level 5 and half of the next one. The first tap reaches
    // level 2, the chunk of ten is then cut to the three steps that the rest covers, and the last
    // tap finds half a price and changes nothing.
    Balances().Money.Value(cost(1) + cost(2) + cost(3) + cost(4) + cost(5) * 0.5f);
    const auto panel = Open<UIRoleDetailPanel>(UIRoleDetailPanelData{.SelectRoleId = 1});
    Tap(*panel, "btnUpgrade");
    EXPECT_EQ(TextOf(*panel, "lvText"), "Lv.2");
    Tap(*panel, "chunk10");
    EXPECT_EQ(TextOf(*panel, "canUpgradeLvText"), "Level up+3");
    Tap(*panel, "btnUpgrade");
    Tap(*panel, "btnUpgrade");
    EXPECT_EQ(TextOf(*panel, "lvText"), "Lv.5");

    // With money no longer the limit, the largest chunk ends at the top level, where the price
    // reads 0 and the disabled button shows.
    Balances().Money.Value(GiantNum("1zz"));
    Tap(*panel, "chunkMax");
    Tap(*panel, "btnUpgrade");
    EXPECT_EQ(TextOf(*panel, "canUpgradeLvText"), "Max");
    EXPECT_EQ(TextOf(*panel, "upgradeCostText"), "0");
    EXPECT_TRUE(Shown(*panel, "btnDisable").ActiveSelf());
    EXPECT_EQ(TextOf(*panel, "skillNextUnlock"), "(Max)");
}

TEST_F(MenusTest, ASkillsShareReadsAsAPercentWithoutTheFloatsNoise) {
    const auto panel = Open<UIRoleDetailPanel>(UIRoleDetailPanelData{.SelectRoleId = 1});
    auto& item = *panel->Owner().GetComponentInChildren<UIRoleSkillItem>(engine::Inactive::Include);
    const auto role = Torvane::Interface().GetModel<CharacterModel>()->GetOneCharacterFull(1);
    // A copy, so its share can be overwritten below without changing the role's own record.
    WorkSkillInfo skill = role->workSkill.begin()->second;
    const auto texts = item.Owner().GetComponentsInChildren<engine::Text>(engine::Inactive::Include);
    const engine::Text& disc =
        **std::ranges::find(texts, "disc", [](const auto* text) { return text->Owner().Name(); });
    // Skills at their second level, as the roles' records compute them.
    for (const auto& [addition, shown] :
         {std::pair{0.2f + 0.1f, "30%"}, {0.25f + 0.15f, "40%"}, {0.6f, "60%"}, {0.0012f, "0.12%"}}) {
        // As a float, 0.2f + 0.1f is slightly more than 0.3, so a plain product by 100 could print
        // stray digits. The expected text includes the percent sign, so digits between "30" and
        // "%" fail the check, while 0.0012f must still keep its two decimals.
        skill.Addition = addition;
        item.Init(skill, *RowOf<CardInfoTemplate>(1), UIRoleSkillItem::NoRoom, -1);
        EXPECT_THAT(disc.GetText(), testing::HasSubstr(shown)) << addition;
    }
}

TEST_F(MenusTest, ASkillNamesTheRoleLevelOfItsNextStepAndNoneThatIsReached) {
    // The otter's first skill steps up at role levels 1, 10, 20, 30 and 40; at level 12 it has taken two steps.
    const auto& otter = *RowOf<CardInfoTemplate>(1);
    const std::pair<int, const char*> cases[] = {
        {0, "Next at Lv.1"}, {2, "Next at Lv.20"}, {4, "Next at Lv.40"}, {5, "(Max)"}};
    for (const auto& [steps, text] : cases) {
        // SkillLevel works as an index into the thresholds 1, 10, 20, 30, 40: 0 gives 1, 2 gives
        // 20, 4 gives 40, and 5 is past the last of them.
        const WorkSkillInfo skill{.SkillID = otter.workSkill1, .SkillLevel = steps};
        EXPECT_EQ(UIRoleSkillItem::GetNextLevel(skill, otter), text) << steps;
    }
}

TEST_F(MenusTest, TheRevealPausesForANewRole) {
    // Ids and counts by turns: 500 of item 1001, role 9 once, 3 of item 2001. The 2 in the panel's
    // data multiplies the counts shown, so 500 reads x1000 and 3 reads x6.
    const std::vector<int> rewards = {1001, 500, 9, 1, 2001, 3};
    Torvane::Interface().SendCommand(ItemGetCmd(rewards));
    const auto panel = Open<UIGetItemsPanel>(UIGetItemsPanelData{rewards, 2});
    TickFor(3);
    EXPECT_EQ(TextOf(*panel, "1001"), "x1000");
    // The reveal waits at role 9, so the entry after it has no active object yet and Shown throws.
    EXPECT_THROW(Shown(*panel, "2001"), std::logic_error);

    Tap(*UIMgr::Instance().GetPanel<UIGetRolePanel>(), "btnOk");
    TickFor(1);
    EXPECT_EQ(TextOf(*panel, "2001"), "x6");
}

TEST_F(MenusTest, TwoNewRolesAreShownOneAfterTheOtherAndTheRevealEnds) {
    const std::vector<int> rewards = {9, 1, 10, 1, 2001, 3};
    Torvane::Interface().SendCommand(ItemGetCmd(rewards));
    const auto panel = Open<UIGetItemsPanel>(UIGetItemsPanelData{rewards});
    // A pass confirms one role screen and gives the next one time to open. The limit of six turns
    // an endless chain of screens into a failed check instead of a hang.
    for (int i = 0; i < 6 && UIMgr::Instance().GetPanel<UIGetRolePanel>(); ++i) {
        TickFor(1);
        Tap(*UIMgr::Instance().GetPanel<UIGetRolePanel>(), "btnOk");
        TickFor(1);
    }
    EXPECT_FALSE(UIMgr::Instance().GetPanel<UIGetRolePanel>());
    TickFor(2);
    EXPECT_EQ(TextOf(*panel, "2001"), "x3");
}

TEST_F(MenusTest, TheRevealGoesOnWhenTheRoleScreenWasOpenAlready) {
    const std::vector<int> rewards = {9, 1, 2001, 3};
    Torvane::Interface().SendCommand(ItemGetCmd(rewards));
    // The role screen is open before the reveal reaches role 9, and its button is not tapped here;
    // the reveal must still arrive at the last entry.
    Open<UIGetRolePanel>(UIGetRolePanelData{.roleId = 9});
    const auto panel = Open<UIGetItemsPanel>(UIGetItemsPanelData{rewards});
    TickFor(3);
    EXPECT_EQ(TextOf(*panel, "2001"), "x3");
}

TEST_F(MenusTest, TheBagKeepsItsSelectionWhileItsCellIsUsedForAnotherEntry) {
    for (const auto& row : RowsOf<ItemTemplate>()) {
        const int id = NumberIn(row->key);
        if (GG::GetItemTypeById(id) == GG::ItemType::Tool) Torvane::Interface().SendCommand(ItemGetCmd(id, 2));
    }
    const auto bag = Open<UIStoragePanel>();
    const auto scroll = [this](float from, float to) {
        engine::Input().Press({270, from});
        // The finger passes a midpoint and rests for 20 ticks before it lifts. A drag to a greater
        // y moves towards the end of the list, one to 0 back to the top.
        engine::Input().Move({270, (from + to) / 2});
        Tick(3);
        engine::Input().Move({270, to});
        Tick(20);
        engine::Input().Release({270, to});
        TickFor(1);
    };
    const auto held = [](int id) {
        // at() throws on an absent id, so the 0 expected at the end also requires that a used-up
        // item keeps its record.
        return Torvane::Interface().GetSystem<UserSystem>()->UserData().ItemsDic.at(id)->Count.Value();
    };
    // The first child of the detail area carries the selected item's id as its name.
    const auto selected = [&] { return Shown(*bag, "detail").Child(0).Name(); };
    // The last entry, and back at the top its cell shows another.
    scroll(420, 950);
    scroll(420, 950);
    Tap(*bag, "32009");
    scroll(420, 0);
    scroll(420, 0);
    EXPECT_EQ(selected(), "32009");

    const auto use = [&](bool all) {
        Tap(*bag, "useBtn");
        TickFor(1);
        const auto& panel = *UIMgr::Instance().GetPanel<UIStorageItemUsePanel>();
        if (all) Tap(panel, "btnMax");
        Tap(panel, "btnUse");
        // The chests may reveal new roles, each on a screen of its own.
        for (int i = 0; i < 20; ++i) {
            UIMgr::Instance().Close<UIGetRolePanel>();
            UIMgr::Instance().Close<UIGetItemsPanel>();
            TickFor(0.5f);
        }
    };
    // Read from the data, so the check holds whatever the player owned before the two were
    // granted.
    const int chests = held(32009);
    use(false);
    EXPECT_EQ(held(32009), chests - 1);
    // The list starts again from the top, where the entry has no cell; it is still listed, so it stays selected.
    EXPECT_EQ(selected(), "32009");

    // Gone from the bag, the selection goes to the first entry, which is not in the first of the cells, since they
    // were handed round as the list scrolled.
    use(true);
    EXPECT_EQ(held(32009), 0);
    EXPECT_EQ(selected(), std::to_string(Torvane::Interface().GetSystem<UserSystem>()->GetItemsByType(0).front()->Id));
}

}  // namespace
}  // namespace torvane
