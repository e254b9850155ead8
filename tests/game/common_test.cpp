/*
 * Checks helpers that the whole game shares: texts by language, the loading bar, shuffling, scene
 * singletons and the loading of tables. Much of what they use is static or belongs to the engine,
 * so the tests depend on the order in which they seed, tick and restart.
 */
#include "base/settings/setting_asset.hpp"
#include "game/common/data_commands.hpp"
#include "game/common/game_util.hpp"
#include "game/common/loading_scene_model.hpp"
#include "game/common/my_extension.hpp"
#include "game/common/scene_singleton_suicide.hpp"
#include "game/game_test.hpp"

namespace torvane {
namespace {

using CommonTest = GameTest;

struct Lonely final : SceneSingletonSuicide<Lonely> {};

TEST_F(CommonTest, TextsComeInThePlayersLanguageOrInEnglish) {
    using enum ORVIK::OVLanguage;
    // The String table does have a Korean text, "kr", but Korean still gets the English one.
    for (const auto& [language, text] : {std::pair(Chinese, "cn"),
                                         {ChineseSimplified, "cn"},
                                         {ChineseTraditional, "tw"},
                                         {Japanese, "jp"},
                                         {Korean, "en"}}) {
        ORVIK::SettingReader::AssetObject().Language = language;
        EXPECT_EQ(GameUtil::GetLanguage(1), text);
    }
    EXPECT_EQ(GameUtil::GetLanguage("2"), "LostID:2");
}

TEST_F(CommonTest, TheLoadingBarNeverMovesBack) {
    // The rows build on each other, as the value carries over: reporting 0.3 again changes
    // nothing, and a lower 0.1 moves the bar on from 0.3 to 0.37.
    for (const auto& [reported, shown] : {std::pair(0.3f, 0.3f), {0.3f, 0.3f}, {0.1f, 0.37f}, {0.5f, 0.5f}}) {
        LoadingSceneModel::SetValue(reported);
        EXPECT_FLOAT_EQ(LoadingSceneModel::Value(), shown);
    }
}

TEST_F(CommonTest, ShufflesDrawFromTheGamesOwnGeneratorInEveryGame) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    const auto seededShuffle = [&] {
        engine::SeedRandom(29);
        return MyExtension::Shuffle(source);
    };
    const std::vector<int> first = seededShuffle();
    EXPECT_NE(first, source);
    EXPECT_TRUE(std::ranges::is_permutation(first, source));
    engine::SeedRandom(29);
    // Drawn straight from the engine's generator, to be compared after the restart with a draw
    // through s_Random from the same seed.
    const int drawn = engine::Random().Range(0, 1000);

    Restart();
    EXPECT_EQ(&MyExtension::s_Random, &engine::Random());
    EXPECT_EQ(seededShuffle(), first);
    engine::SeedRandom(29);
    EXPECT_EQ(MyExtension::s_Random.Range(0, 1000), drawn);
    EXPECT_EQ(MyExtension::Shuffle(std::vector<int>{9}), std::vector<int>{9});
}

TEST_F(CommonTest, ASecondSceneSingletonDestroysItself) {
    const engine::Ref first = Lonely::Instance();
    const engine::Ref second = engine::SceneObject::Create("second").AddComponent<Lonely>();
    // The second component goes only when the frame runs, which empties the reference to it.
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lonely::Instance(), first.Get());
    engine::DestroyImmediate(first->Owner());
    EXPECT_EQ(Lonely::ExistingInstance(), nullptr);
}

TEST_F(CommonTest, AMissingTableStopsTheStartWithItsName) {
    // This drops the tables that the fixture installed, so the command finds none to load.
    Restart();
    EXPECT_THAT([] { Send(InitModelDataCmd()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Config/BattleMonsterTemplateByte")));
}

}  // namespace
}  // namespace torvane
