/*
 * Checks that the records survive the way into FlatBuffers bytes and back, with care for what is
 * missing: dates that were not stored and null list entries. Bytes come from SerializeToBinary, or
 * from a bare builder where a field has to be left out, and are read either into records or
 * through the generated root views.
 */
#include "gamedata/records/records.hpp"

#include "support/engine_test.hpp"

namespace torvane {
namespace {

TEST(Records, NewShopListsAndGoodsHoldAZeroDate) {
    const ShopDataT shop;
    const GoodsDataT good;
    for (const ShortTimeT* date : {shop.RefreshDate.get(), good.RefreshDate.get()}) {
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(std::tuple(date->Year(), date->Month(), date->Day()), std::tuple(0, 0, 0));
    }
}

TEST(Records, ADateThatWasNotStoredReadsBackNull) {
    flatbuffers::FlatBufferBuilder builder;
    // Just the id is given, so the buffer has no date field at all. Reading leaves the pointer
    // null instead of the zero date that a new record holds, so code that uses a loaded date must
    // check for null.
    const auto good = ShopGoodsBuffer::CreateGoodsData(builder, 7);
    builder.Finish(ShopGoodsBuffer::CreateGoodsInventory(builder, builder.CreateVector({good})));
    const auto goods = DeserializeFromBinary<GoodsInventoryT>(engine::ToBytes(builder.GetBufferSpan()));
    ASSERT_EQ(goods->Goods.size(), 1u);
    EXPECT_EQ(goods->Goods[0]->Id, 7);
    EXPECT_EQ(goods->Goods[0]->RefreshDate, nullptr);

    ShopDataCollectionT shops;
    shops.Shops = {std::make_shared<ShopDataT>()};
    const auto read = DeserializeFromBinary<ShopDataCollectionT>(SerializeToBinary(shops));
    ASSERT_NE(read->Shops[0]->RefreshDate, nullptr) << "a new shop's zero date is stored";
    EXPECT_EQ(read->Shops[0]->RefreshDate->Year(), 0);
}

TEST(Records, TheRootViewsReadWhatWasWritten) {
    GoodsInventoryT goods;
    goods.Goods.push_back(std::make_shared<GoodsDataT>());
    goods.Goods[0]->Count = 3;
    const engine::Bytes bytes = SerializeToBinary(goods);
    // A view points into the bytes it reads, so they must outlive it. The temporary bytes further
    // down last until the end of the whole expression, by which time the number has been read.
    EXPECT_EQ(ShopGoodsBuffer::GetRootAsGoodsInventory(bytes)->Goods()->Get(0)->Count(), 3);

    CharacterCollectionT roles;
    roles.BattleData = {101, 102};
    EXPECT_EQ(CharacterBF::GetRootAsCharacterCollection(SerializeToBinary(roles))->BattleData()->Get(1), 102);
}

TEST(Records, TheRootRecordsWriteAndReadThemselves) {
    UserBuffers::UserDataT user;
    user.DataVersion = 3;
    const engine::Bytes bytes = user.SerializeToBinary();
    // Both ways of writing must agree byte for byte, so either can read what the other wrote.
    EXPECT_EQ(bytes, SerializeToBinary(user));
    EXPECT_EQ(UserBuffers::UserDataT::DeserializeFromBinary(bytes)->DataVersion, 3);

    CharacterCollectionT roles;
    roles.BattleData = {101, 102};
    EXPECT_EQ(CharacterCollectionT::DeserializeFromBinary(roles.SerializeToBinary())->BattleData, roles.BattleData);
}

TEST(Records, ANullEntryOfAListIsWrittenAsAnEntryOfDefaults) {
    UserDataT user;
    user.ItemsData = {nullptr, std::make_shared<ItemDataT>()};
    user.ItemsData[1]->Id = 1001;
    // The null entry keeps its place in the list, so the entries after it don't move: 1001 is
    // still at index 1.
    const auto read = DeserializeFromBinary<UserDataT>(SerializeToBinary(user));
    ASSERT_EQ(read->ItemsData.size(), 2u);
    EXPECT_EQ(read->ItemsData[0]->Id, 0);
    EXPECT_EQ(read->ItemsData[1]->Id, 1001);
}

}  // namespace
}  // namespace torvane
