/*
 * Checks the shop and the item rewards: redraws, restocking, paying, store purchases and chests.
 * Buy hands a goods row to BuyCallSystem, most other steps go out as commands through Send, and
 * the results are read back from the models, the bag and the reward screen. The fixture puts its
 * own RewardScreen in place, so a test can see which item and count pairs were shown. Days pass by
 * moving the test clock and then sending UpdateShopCMD.
 */
#include "game/common/game_screens.hpp"
#include "game/game_test.hpp"
#include "game/shop/buy_call_system.hpp"
#include "game/shop/item_commands.hpp"
#include "game/shop/shop_commands.hpp"
#include "native/purchases/iap_system.hpp"

namespace torvane {
namespace {

using testing::ElementsAre;

/// Keeps what the rules show on the reward screen.
class RewardScreen final : public engine::Referable, public IGameScreens {
public:
    void OpenGetItemsPanel(std::vector<int> getItems) override { shown.push_back(std::move(getItems)); }
    void RefreshRoomFollow(int /*roomId*/) override {}
    void CloseBuildRoomPanel() override {}
    void CreateLoadingPanel(bool /*hide*/) override {}
    void LoadingPanelAni(bool /*open*/, float /*delay*/, std::function<void()> /*onClose*/) override {}
    void LoadScene(const std::string& /*sceneName*/) override {}

    std::vector<std::vector<int>> shown;
};

class ShopTest : public GameTest {
protected:
    ShopTest() { IGameScreens::Show(screens); }

    static ShopDataT& Shop(int id) { return *Game().GetModel<ShopModel>()->GetOneDateT(id); }
    static GoodsInventoryModel& Goods() { return *Game().GetModel<GoodsInventoryModel>(); }
    static int Stock(int id) { return Goods().GetGoodsDataT(id)->Count; }
    static void Buy(int id) { Game().GetSystem<BuyCallSystem>()->BuyUseVirtualCurr(*RowOf<ShopItemTemplate>(id)); }
    static std::vector<int> Open(int id, int count) { return Send(ItemUseCmd(RowOf<ItemTemplate>(id), count)); }

    void ShowShopAfter(int days) {
        clock->SetUtcNow(clock->UtcNow() + std::chrono::days(days));
        Send(UpdateShopCMD());
    }

    RewardScreen screens;
    std::vector<std::vector<int>>& shown = screens.shown;
};

TEST_F(ShopTest, RedrawsComeBackOnANewDayAndNotWhenTheClockGoesBack) {
    std::set<std::vector<int>> offers;
    // Five goods make 5 * 4 = 20 ordered pairs. If these are equally likely, the chance that 300
    // draws miss one of them is about 4 in a million.
    for (int i = 0; i < 300; ++i) {
        Send(RefreshShopGoodsCMD(1, false));
        offers.insert(Shop(1).GoodsArray);
    }
    EXPECT_EQ(offers.size(), 20u) << "every ordered pair of the five goods";

    Send(RefreshShopGoodsCMD(2, true));
    EXPECT_THAT(Shop(2).GoodsArray, ElementsAre(2, 1));
    EXPECT_EQ(Shop(2).RefreshCount, 1);

    // RefreshCount is what is left, not what was used: two redraws bring shop 1 to 0, and the
    // third changes nothing, which shows as a frame without a save.
    Send(RefreshShopGoodsCMD(1, true));
    Send(RefreshShopGoodsCMD(1, true));
    EXPECT_EQ(SavedThisFrame(), "s_shoplist");
    Send(RefreshShopGoodsCMD(1, true));
    EXPECT_EQ(SavedThisFrame(), "");
    // The steps add up to 0, -3, 0 and 1 days from the start, so putting the clock back and then
    // forward again wins no redraws.
    for (const auto& [days, redraws] : {std::pair(0, 0), {-3, 0}, {3, 0}, {1, 2}}) {
        ShowShopAfter(days);
        EXPECT_EQ(Shop(1).RefreshCount, redraws) << days;
    }
}

TEST_F(ShopTest, LimitedGoodsAreRestockedAfterTheirPeriod) {
    int redrawn = 0;
    Game().RegisterEvent<RefreshAllCellUIEvent>([&] { ++redrawn; });
    Send(ItemGetCmd(std::vector{2001, 5, 2002, 10}));
    for (const int id : {1, 2, 3}) Buy(id);
    EXPECT_EQ(redrawn, 3);
    EXPECT_FALSE(Goods().UseGoods(2, 1));
    EXPECT_TRUE(Goods().UseGoods(4, 1));
    Tick();
    StartGame();

    const auto stocks = [] { return std::vector{Stock(1), Stock(2), Stock(3)}; };
    // Counted from the purchases, the totals are -9, 0, 6 and 7 days. By day 6 good 1 has gone
    // from 1 back to 2, good 2 follows on day 7, and good 3 is still out of stock.
    for (const auto& [days, expected] :
         {std::pair(-9, std::vector{1, 0, 0}), {9, {1, 0, 0}}, {6, {2, 0, 0}}, {1, {2, 1, 0}}}) {
        ShowShopAfter(days);
        EXPECT_EQ(stocks(), expected) << days;
    }
}

TEST_F(ShopTest, AGoodIsGrantedOnlyWhenItIsPaid) {
    Buy(2);
    Buy(3);
    EXPECT_THROW(Buy(5), std::invalid_argument);
    EXPECT_TRUE(shown.empty());

    Buy(1);
    EXPECT_EQ(Money(), "30");
    User().AddGem(6);
    Buy(2);
    EXPECT_EQ(User().GetGem(), 1);
    // The second entry is three times what a single 30001 opens to, 100 of 1001 and 2 of 20001.
    // Together with the first purchase, 20001 comes to 2 + 6 = 8.
    EXPECT_THAT(shown, ElementsAre(ElementsAre(20001, 2), ElementsAre(1001, 300, 20001, 6)));
    EXPECT_EQ(InBag(20001), 8);
    EXPECT_EQ(InBag(30001), 3);
}

TEST_F(ShopTest, ASuccessfulStorePurchaseIsGrantedOnceByItsProduct) {
    // An event that leaves out the result takes the field's default, which counts as bought. The
    // one with NO_ADS_IAP_ID still shows no reward.
    Game().SendEvent(ORVIK::PurchaseFinishEvent{.sku = "77", .result = ORVIK::IapResult::UserCancelled});
    Game().SendEvent(ORVIK::PurchaseFinishEvent{.sku = std::string(BuyCallSystem::NO_ADS_IAP_ID)});
    Game().SendEvent(ORVIK::PurchaseFinishEvent{.sku = "77"});
    EXPECT_THAT(shown, ElementsAre(ElementsAre(2001, 80)));
    Tick();
    StartGame();
    EXPECT_EQ(User().GetGem(), 80);
}

TEST_F(ShopTest, RewardsGoWhereTheirIdsBelong) {
    // The list holds id and count pairs, and the 2 multiplies the counts: 1001 gives 500 * 2 =
    // 1000 on top of the 50 at the start. The last id, 2001, has no count and adds no gems.
    Send(ItemGetCmd(std::vector{1001, 500, 20001, 3, 1, 4, 4, 1, 1002, 1, 150000, 1, 300000, 1, 2001}, 2));
    EXPECT_EQ(Money(), "1.05K");
    EXPECT_EQ(InBag(20001), 16) << "six, and the shards of one duplicate";
    EXPECT_TRUE(Characters().HasCharacter(4));
    EXPECT_EQ(log.Count("添加失败"), 2);
    EXPECT_EQ(User().GetGem(), 0);
}

TEST_F(ShopTest, APriceIsTheAmountOfItsTextSoTheSameAmountPaysItExactly) {
    // The text keeps seven digits: 12345678 is 12.34568M, where the integer itself would be 12.345678M and leave a
    // remainder of what was paid.
    User().UserData().Material.Value(GiantNum("12345678"));
    Buy(6);
    EXPECT_EQ(User().GetMetal().Num(), 0);
    EXPECT_EQ(InBag(20001), 1);
}

TEST_F(ShopTest, UsedItemsLeaveTheBagAndCountsSaturate) {
    // Twice 2,000,000,000 doesn't fit an int, so the count must stop at 2,147,483,647. The
    // contents, 100 and 2 for a single item, hit the same limit when multiplied by that count.
    Send(ItemGetCmd(30001, 2'000'000'000));
    Send(ItemGetCmd(30001, 2'000'000'000));
    constexpr int Most = std::numeric_limits<int>::max();
    const auto entry = User().GetItemsByType(GG::ItemType::Tool).at(0);
    EXPECT_THAT(Send(ItemUseCmd(RowOf<ItemTemplate>(30001), entry->Count.Value(), entry)),
                ElementsAre(1001, Most, 20001, Most));
    EXPECT_EQ(Money(), "2.15B");
    EXPECT_THAT(User().GetItemsByType(0), ElementsAre(testing::Pointee(testing::Field(&ItemDataS::Id, 20001))));
    EXPECT_THAT(Open(30001, 1), ElementsAre(1001, 100, 20001, 2));
}

TEST_F(ShopTest, ChestsRollByChanceAndWeight) {
    EXPECT_EQ(Open(30002, 1000).size(), 4u);
    EXPECT_EQ(User().GetGem() + User().GetMetal().ToInt(), 2000);
    EXPECT_NEAR(static_cast<double>(User().GetGem()), 1500, 80);

    // 5050 / 101 gives 50 expected hits with a standard deviation of about 7, so a band of 25
    // leaves room for chance.
    const std::vector<int> rare = Open(30004, 5050);
    ASSERT_EQ(rare.size(), 4u);
    EXPECT_NEAR(rare[1] + rare[3], 50, 25) << "a chance of 0 hits once in 101";
    EXPECT_EQ(Money(), "50") << "a weight of 0 is never drawn";
    EXPECT_TRUE(Open(30005, 1).empty());
}

TEST_F(ShopTest, ARolledRoleComesOnceAndThenAsShards) {
    // The second opening gives 28 - 21 = 7 shards more, in place of the role that the first one
    // granted.
    EXPECT_THAT(Open(30003, 1), ElementsAre(4, 1, 20004, 21));
    EXPECT_THAT(Open(30003, 1), ElementsAre(20004, 28));
    EXPECT_EQ(InBag(20004), 49);
}

}  // namespace
}  // namespace torvane
