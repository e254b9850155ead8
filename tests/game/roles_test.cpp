/*
 * Drives a running game through commands and direct calls, and checks which roles are owned and
 * listed, what level-ups cost, and how levels and stars change a role and the room it works in.
 * Offers and states are printed to short strings, so one expectation compares several values at
 * once. The tests about loading change the roles, let a frame pass with Tick so that the save is
 * written, then call StartGame and read the values again.
 */
#include "game/economy/room_commands.hpp"
#include "game/economy/user_model.hpp"
#include "game/game_test.hpp"
#include "game/roles/role_commands.hpp"

namespace torvane {
namespace {

using testing::ElementsAre;
using RolesTest = GameTest;

// An offer without a cost prints as "Max", which keeps it apart from "+0 for 10", a level that
// exists but can't be paid for.
std::string Text(const RoleUpgradeInfo& info) {
    return info.cost ? fmt::format("+{} for {}", info.levels, info.cost->NumText()) : "Max";
}

std::string Text(const RoleUpgradeCost& info) {
    return fmt::format("+{} for {}", info.levels, info.cost.NumText());
}

std::vector<int> Ids(const std::vector<CharacterModel::Attributes>& roles) {
    std::vector<int> ids;
    for (const auto& role : roles) ids.push_back(role->ID);
    return ids;
}

TEST_F(RolesTest, ANewGameOwnsItsLineUpAndListsWorkersByLevelAndQuality) {
    EXPECT_THAT(Roles().BattleList(), ElementsAre(2, 1, 3));
    EXPECT_EQ(Roles().ActorData()->HP, 900);
    EXPECT_EQ(Roles().GetOneCharacterFull(4), nullptr);
    EXPECT_THAT(Ids(Roles().GetCharacterListFullByJob(1)), ElementsAre(3, 2, 1));

    Send(CharacterUnlockCmd(4));
    Characters().LevelUp(1, 1);
    // Role 1, now a level up, stands ahead of 3, which led before. The third argument leaves role
    // 2 out.
    EXPECT_THAT(Ids(Roles().GetCharacterListFullByJob(1, false, 2)), ElementsAre(1, 3));
    EXPECT_THAT(Ids(Roles().GetCharacterListFullByJob(1, true)), ElementsAre(4));
    EXPECT_EQ(Roles().Owned(4).StarLv.Value(), 2);
}

TEST_F(RolesTest, ACardWithoutAWorkSkillIsNeverOwnedSoTheRoleFileStaysLoadable) {
    Roles().UnlockCharacter(4);
    EXPECT_THROW(Roles().UnlockCharacter(CharacterModel::PlayerID), std::invalid_argument);
    EXPECT_FALSE(Roles().ModelDic().contains(CharacterModel::PlayerID));
    Game().GetSystem<SaveManager>()->Save<UserModel, CharacterModel>();
    Tick();
    StartGame();
    EXPECT_TRUE(Roles().ModelDic().contains(4)) << "the saved roles load again";
    EXPECT_FALSE(Roles().ModelDic().contains(CharacterModel::PlayerID));
}

TEST_F(RolesTest, LevelUpsAreOfferedAsFarAsMoneyStarsAndRowsGo) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"35", 1, "+1 for 10"}, {"35", 3, "+2 for 30"}, {"5", 3, "+0 for 10"}, {"1T", 9, "+3 for 70"}};
    // The rows cost 10, 20 and 40. With 35 and three wanted, 10 + 20 fits and another 40 doesn't,
    // so the offer is +2 for 30. With 5 nothing fits, and the price of the first row is shown. 1T
    // could pay for more, but only three levels are open at this star.
    for (const auto& [money, wanted, offer] : cases) {
        SetMoney(money);
        EXPECT_EQ(Text(Characters().CalculateRoleUpgradeInfo(1, wanted)), offer);
    }
    Characters().LevelUp(1, 3);
    EXPECT_EQ(Text(Characters().CalculateRoleUpgradeInfo(1, 1)), "Max");

    Characters().StarUp(1);
    SetMoney("5aa");
    EXPECT_EQ(Text(Characters().CalculateRoleUpgradeInfo(1, 9)), "+2 for 4aa") << "prices are amounts";
    Characters().LevelUp(1, 2);
    EXPECT_EQ(Text(Characters().CalculateRoleUpgradeInfo(1, 1)), "Max") << "the last row leads nowhere";
    EXPECT_THROW(Characters().LevelUp(1, 1), std::out_of_range);
    EXPECT_EQ(Characters().GetCharacterLevel(1), 6);
}

TEST_F(RolesTest, AFreeLevelUpIsNoPriceToShow) {
    const auto row = [](const char* cost) {
        auto level = std::make_shared<CardLevelTemplate>();
        level->cost = cost;
        return RowPtr<CardLevelTemplate>(level);
    };
    // Keyed by level, in table order: the order, not the keys, decides which row comes first.
    const CharacterSystem::LevelRows rows = {{7, row("0")}, {5, row("10")}, {6, row("20")}};
    const std::tuple<const char*, int, const char*> cases[] = {
        {"5", 3, "+1 for 10"}, {"15", 3, "+2 for 10"}, {"50", 3, "+3 for 30"}, {"50", 0, "+0 for 0"}};
    // 5 covers just the free row, and the offer then names the 10 of the next row instead of 0. 15
    // covers the free row and the 10; 50 covers all three, 0 + 10 + 20. Wanting no level gives a
    // price of 0.
    for (const auto& [money, wanted, offer] : cases) {
        SetMoney(money);
        EXPECT_EQ(Text(Characters().CalculateCanUpgrade(rows, wanted)), offer) << money << " for " << wanted;
    }
}

TEST_F(RolesTest, AStarBeyondTheGradeTableIsRefusedSoTheRoleFileStaysLoadable) {
    Characters().StarUp(1);
    EXPECT_THROW(Characters().StarUp(1), std::out_of_range);
    EXPECT_EQ(Roles().Owned(1).StarLv.Value(), 2);
    Game().GetSystem<SaveManager>()->Save<UserModel, CharacterModel>();
    Tick();
    StartGame();
    EXPECT_EQ(Roles().Owned(1).StarLv.Value(), 2) << "the saved roles load again";
}

TEST_F(RolesTest, LevelsAndStarsRaiseTheRoleItsSkillsAndItsRoom) {
    const auto state = [] {
        const CharacterFullAttribute& role = Roles().Owned(1);
        return fmt::format("{} hp, {} atk, skill {}, earns {}", role.HP, role.ATK, role.workSkill.at(1).SkillLevel,
                           Rooms().Room(11).CurIncome.Value().NumText());
    };
    Send(RoomSetWorkerCmd(11, 1));
    // One more than the 50 a new game starts with, so nothing changes; the 10 and the 20 sent
    // later are covered.
    Send(RoleUpgradeLvCmd(1, GiantNum("51"), 1));
    EXPECT_EQ(state(), "101 hp, 10 atk, skill 1, earns 30");
    Send(RoleUpgradeLvCmd(1, GiantNum("10"), 1));
    EXPECT_EQ(state(), "151 hp, 15 atk, skill 1, earns 60");
    Send(RoleUpgradeLvCmd(1, GiantNum("20"), 1));
    EXPECT_EQ(state(), "202 hp, 20 atk, skill 2, earns 105");

    EXPECT_EQ(Characters().GetNextStarCharacterFull(1)->IncomeLvAddition.Value(), 18);
    EXPECT_TRUE(CharacterSystem::CanUpgradeStar(Roles().Owned(1)));
    Send(RoleUpgradeStarCmd(1));
    EXPECT_FALSE(CharacterSystem::CanUpgradeStar(Roles().Owned(1)));
    EXPECT_EQ(state(), "404 hp, 40 atk, skill 2, earns 315");
    Tick();
    StartGame();
    EXPECT_EQ(state(), "404 hp, 40 atk, skill 2, earns 315");
}

}  // namespace
}  // namespace torvane
