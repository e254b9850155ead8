/*
 * Plays the way from the map into a battle with content that may be damaged, incomplete or of
 * unknown size, and watches the loading bar, the notices and the log. SetUp copies the packed
 * content and points the options at the copy, so a test can rewrite the manifest there before the
 * game is launched. EnterSecondMap launches the game and moves on one map;
 * StartFirstBattleOfTheMap then sets the battle off and leaves the ticking to the test.
 */
#include <cmath>

#include "assets/catalogue/main_manifest.hpp"
#include "assets/settings/constants.hpp"
#include "battle/battle_fixture.hpp"
#include "engine/canvas/text.hpp"
#include "game/common/game_util.hpp"
#include "game/common/loading_scene_model.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "ui/core/ui_mgr.hpp"

namespace torvane {
namespace {

namespace Constants = ORVIK::Addressable::Constants;
using ORVIK::Addressable::MainManifest;
using testing::HasSubstr;

/// The road into a battle, on a copy of the packed content that a test may change first. The battlefield of the first
/// map comes with the battle scene's own bundle; those of the later maps come when their battle is set up.
class BattleScreensTest : public BattleFixture {
protected:
    void SetUp() override {
        std::filesystem::copy(options.contentFolder, content, std::filesystem::copy_options::recursive);
        options.contentFolder = content;
    }

    void EnterSecondMap() {
        EnterMap();
        Torvane::Interface().SendCommand(GotoNextMapCmd());
        ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "Zone_2"; }));
        // Time for the curtain to open after the scene has changed, as in EnterMap.
        TickFor(1.5f);
    }

    void StartFirstBattleOfTheMap() {
        const int room = Get<RoomSystem>().RoomIdSeq.front();
        // The battle's id is kept as text and must be a number, as std::stoi throws otherwise. The
        // battle must be set before FromMainToBattle starts the change of scene.
        Get<BattleSystem>().SetBattleID(std::stoi(Get<RoomSystem>().GetRoomBattleId(room)), room);
        Get<BattleSystem>().FromMainToBattle();
    }

    /// The package's file of the second map's battlefield.
    engine::Path Battlefield() const {
        for (const auto& entry : std::filesystem::directory_iterator(Bundles())) {
            if (entry.path().filename().string().starts_with("battle_map2_assets_")) return entry.path();
        }
        // Marks the test as failed but goes on with an empty path, since a function that returns a
        // value can't use ASSERT.
        ADD_FAILURE() << "the package has no battlefield of the second map";
        return {};
    }

    engine::Path Bundles() const { return content / "AddressableAssetBundles"; }

    // A missing notice and a hidden one both read as empty, so a test can simply wait until the
    // text isn't.
    static std::string Notice() {
        const engine::SceneObject* notice = engine::Scenes().FindObject("noticeText");
        return notice && notice->ActiveInHierarchy() ? notice->Require<engine::Text>().GetText() : "";
    }

    const engine::Path content = folder.Path() / "content";
};

TEST_F(BattleScreensTest, ABattlefieldWhoseSizeIsNotKnownFillsItsShareOfTheBar) {
    const engine::Path manifestFile = Bundles() / "groups.manifest";
    const auto manifest = MainManifest::FromBytes(engine::ToBytes(engine::AsBytes(support::ReadText(manifestFile))));
    auto& groups = manifest->ManifestTree()->manifests;
    const auto battlefield = std::ranges::find(groups, "battle_map2_assets", &ORVIK::Addressable::GroupManifest::name);
    ASSERT_NE(battlefield, groups.end());
    // Progress worked out as a part of this size would be 0/0, which is not a number.
    battlefield->size = 0;
    // The manifest must be written back before EnterSecondMap, which launches the game on this
    // content.
    support::WriteText(manifestFile, engine::AsText(manifest->ToBytes()));
    EnterSecondMap();

    StartFirstBattleOfTheMap();
    std::vector<float> bar;
    ASSERT_TRUE(TickUntil([&] {
        // One value for each frame in which the change of scene is under way, so the checks below
        // see the bar's whole course.
        if (SceneController::Instance()->IsBusy()) bar.push_back(LoadingSceneModel::Value());
        return SceneController::Instance()->CurrentScene() == "BattleScene";
    }));
    EXPECT_TRUE(log.Contains("battle_map2_assets")) << "the battlefield came with the battle";
    // Needed beside the check of the order: comparisons with a value that is not a number are
    // false, so is_sorted would let it pass.
    EXPECT_TRUE(std::ranges::all_of(bar, [](float value) { return std::isfinite(value); }));
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_FLOAT_EQ(bar.back(), 1);
}

TEST_F(BattleScreensTest, ADamagedBattlefieldSaysSoAndComesAgainFromThePackage) {
    EnterSecondMap();
    // Left by an earlier run, and damaged since.
    support::WriteText(Constants::LocalFolderPath() / Battlefield().filename(), "not a bundle");

    StartFirstBattleOfTheMap();
    ASSERT_TRUE(TickUntil([] { return !Notice().empty(); }));
    EXPECT_THAT(Notice(), HasSubstr("FileCorrupt"));
    // The failed attempt must not leave a half-built battle behind: neither the scene nor its
    // controller may exist while the notice is up.
    EXPECT_FALSE(engine::Scenes().Find("BattleScene"));
    EXPECT_FALSE(engine::Scenes().FindComponent<BattleController>());
    log.Take();

    const engine::SceneObject& retry = *engine::Scenes().FindObject("btnAction");
    const engine::Vec2 centre = engine::ScreenRectOf(retry.Require<engine::UiRect>()).Center();
    engine::Input().Press(centre);
    Tick();
    engine::Input().Release(centre);
    // The retry has to get past the damaged copy, which is still in the local folder when the
    // button is pressed.
    ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "BattleScene"; }));
    EXPECT_TRUE(engine::Scenes().FindComponent<BattleController>());
}

TEST_F(BattleScreensTest, WithoutACurtainTheRoadStillLeadsIntoTheBattleAndBack) {
    const engine::Path manifestFile = Bundles() / "groups.manifest";
    const auto manifest = MainManifest::FromBytes(engine::ToBytes(engine::AsBytes(support::ReadText(manifestFile))));
    VirtualTree::TreeNode* curtain = manifest->ManifestTree()->FindNodeByName("loadingpanelani.template");
    ASSERT_TRUE(curtain);
    // Under another name the node is no longer found when the curtain's template is looked up,
    // while the rest of the manifest stays as it was.
    curtain->SetNodeName("elsewhere.template");
    support::WriteText(manifestFile, engine::AsText(manifest->ToBytes()));

    EnterMap();
    // Proves that the renaming worked; with a curtain present the rest would test nothing.
    EXPECT_FALSE(engine::Scenes().FindObject("LoadingPanelAni"));
    EnterBattle();
    EXPECT_TRUE(field);
    TickFor(1.5f);
    Leave();
    // Put up and taken away again in the map, into the battle, in the battle, out of it and in the map again.
    EXPECT_EQ(log.Count("LoadingPanelAni can't be loaded: no curtain covers the screen"), 5);
    EXPECT_EQ(log.Count("LoadingAni  null "), 5);
    log.Take();
}

TEST_F(BattleScreensTest, ACardOnItsWayToTheFieldShowsNoKeyInPlaceOfItsWords) {
    EnterMap();
    EnterEmptyField();
    const UIBattleCard& card = *Hand().front();
    engine::Input().Press(engine::ScreenRectOf(card.Owner().Require<engine::UiRect>()).Center());
    Tick();
    const engine::Vec2 spot = CustomCameraController::Instance()->mainCam->WorldToScreenPoint({0, 0, -5});
    // The card stays held from here to the release below, so the texts are read while it is
    // between the hand and the field.
    engine::Input().Move(spot);
    Tick(3);
    for (const engine::Text* text : UIMgr::Instance().UIRoot().GetComponentsInChildren<engine::Text>()) {
        // A text whose key has no words contains this marker. The path in the message tells which
        // object shows it.
        EXPECT_THAT(text->GetText(), testing::Not(HasSubstr(GameUtil::StringTemplateLostKey)))
            << text->Owner().FullPath();
    }
    engine::Input().Release(spot);
    Tick();
}

}  // namespace
}  // namespace torvane
