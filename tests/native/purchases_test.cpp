/*
 * Drives the purchase system from both ends: catalogues written to disk and messages sent up as
 * the store would send them. The shipped catalogue is read when the system is first fetched, and a
 * store message then lays the persistent one over it. Results are seen through product queries,
 * finish events, saved ownership and the calls the scripted host noted. A test that wants another
 * shipped catalogue must write it before the system reads it.
 */
#include "engine/core/preferences.hpp"
#include "native/purchases/iap_system.hpp"
#include "native/purchases/product_catalogue.hpp"
#include "scripted_host.hpp"

namespace ORVIK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Shipped(const char* id, const char* type, const char* price) {
    return fmt::format(
        "<dict><key>productID</key><string>{}</string><key>productType</key><string>{}</string>"
        "<key>productPrice</key><string>{}</string></dict>",
        id, type, price);
}

// Carries no product type, so a product's type can come only from the shipped entry of the same
// id.
std::string Offered(const char* id) {
    return fmt::format(
        "<dict><key>productID</key><string>{}</string><key>productPriceNumber</key><real>1.5</real>"
        "<key>productCurrencyCode</key><string>EUR</string>"
        "<key>productLocalizedPrice</key><string>1,50 €</string></dict>",
        id);
}

class Purchases : public NativeTest {
protected:
    // The shipped catalogue has to be on disk before a test first fetches the system. Each finish
    // event becomes one line: product, result, origin, price and purchase time.
    Purchases() {
        WriteCatalogue(engine::AppFolders().readOnly, Shipped("gems", "1", "$0.99") + Shipped("vip", "2", "￥6"));
        Game().RegisterEvent<PurchaseFinishEvent>([this](const PurchaseFinishEvent& e) {
            finished.push_back(fmt::format("{} {} {} {} {}", e.sku, int(e.result), e.from, e.price, e.purchaseUnix));
        });
    }

    static Velmora::IArchitecture& Game() { return Velmora::GameArchitecture::Interface(); }
    static auto Sku(const char* id) { return Game().SendQuery(GetSkuInfoQuery(id)); }
    static bool Owns(const std::string& id) { return engine::Preferences().GetInt("iap_" + id) == 1; }
    // Tests write ";" between fields for legibility; it becomes the separator the message really
    // uses.
    static void Store(std::string_view fields) { Up(engine::ReplaceAll(fields, ";", "##@##"), PurchaseTarget); }
    static void WriteCatalogue(const engine::Path& folder, const std::string& products) {
        support::WriteText(folder / ProductCatalogueFile,
                           "<?xml version=\"1.0\"?><plist><array>" + products + "</array></plist>");
    }

    std::vector<std::string> finished;
};

TEST_F(Purchases, TheStoresCatalogueIsLaidOverTheShippedOne) {
    // Nothing is known about products until the system has been created.
    EXPECT_EQ(Sku("gems"), nullptr);
    Game().GetSystem<IAPSystem>();
    int syncs = 0;
    Game().RegisterEvent<SyncSkuInfosCompleteEvent>([&] { ++syncs; });
    Store("12100;NoEntitlement");
    // The price "￥6" is split into a currency code and a number.
    EXPECT_EQ(Sku("vip")->currency + Sku("vip")->numericPrice, "CNY6");
    EXPECT_TRUE(Sku("vip")->valid);

    WriteCatalogue(engine::AppFolders().persistent, Offered("gems") + Offered("new"));
    // Of the four ids, only vip becomes owned: gems is consumable and new has no shipped type.
    // Ownership doesn't hang on the offer either, as vip is no longer valid here.
    Store("12100;vip|||gems|||new|||other");
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(Sku("gems")->fullPrice, "1,50 €");
    EXPECT_EQ(Sku("gems")->numericPrice, "1.5");
    EXPECT_EQ(Sku("gems")->skuType, SkuType::Consumable);
    EXPECT_FALSE(Sku("vip")->valid);
    EXPECT_TRUE(Owns("vip"));
    EXPECT_FALSE(Owns("gems") || Owns("new"));
    EXPECT_EQ(Native().GetProductInfoList().back().At("productID").Text(), "new");
}

TEST_F(Purchases, OnlyASuccessFinishesItsTransaction) {
    Game().SendCommand(InAppPurchaseCommand("gems", 7));
    EXPECT_THAT(host->Take(), ElementsAre("sync", "purchase gems"));
    // Missing fields are filled from what is already known. The message with only 220 still
    // reports gems and time 1700, and vip gets origin 0 because no command started it. The product
    // lost isn't in the catalogue, so its price is 0 although its message carries 1, and the time
    // "soon" reads as 0.
    for (const char* message :
         {"12110;100;gems", "12110;0;gems;;;;;0.99;1700", "12110;220", "12110;1;vip", "12110;0;lost;;;;;1;soon"}) {
        Store(message);
    }
    EXPECT_THAT(finished, ElementsAre("gems 100 7 0.99 0", "gems 0 7 0.99 1700", "gems 220 7 0.99 1700",
                                      "vip 1 0 6 1700", "lost 0 0 0 0"));
    // Result 1 makes vip owned but sends no finish; only the two messages with result 0 do.
    EXPECT_THAT(host->Take(), ElementsAre("finish gems", "finish lost"));
    EXPECT_TRUE(Owns("vip"));
    EXPECT_FALSE(Owns("gems"));
}

TEST_F(Purchases, AFaultyShippedCatalogueKeepsWhatCameBeforeTheFaultAndTheStartGoesOn) {
    // A product missing its keys, and one whose id is held twice.
    for (const std::string& fault : {std::string("<dict/>"), Shipped("gems", "3", "$2")}) {
        WriteCatalogue(engine::AppFolders().readOnly,
                       Shipped("gems", "1", "$0.99") + fault + Shipped("vip", "2", "$5"));
        Game().GetSystem<IAPSystem>()->SyncIapInfo();
        EXPECT_EQ(Sku("gems")->skuType, SkuType::Consumable) << fault;
        EXPECT_EQ(Game().SendQuery(GetSkuInfoQuery("vip")), nullptr) << fault;
    }
    // The first pass reads the catalogue twice, on creating the system and in SyncIapInfo; the
    // second pass finds the system in place and reads once, which makes three. The syncs add up
    // the same way.
    EXPECT_EQ(log.Count("The shipped product catalogue is faulty"), 3);
    EXPECT_TRUE(log.Contains("IapManager Init - All Finished."));
    EXPECT_THAT(host->Take(), ElementsAre("sync", "sync", "sync"));
}

TEST_F(Purchases, BadMessagesAndBadCataloguesDoNoHarm) {
    WriteCatalogue(engine::AppFolders().readOnly, Shipped("gems", "1", "free") + "<dict/>");
    Game().GetSystem<IAPSystem>();
    support::WriteText(engine::AppFolders().persistent / ProductCatalogueFile, "not a list");
    // Covers an empty message, missing fields, codes and results that aren't numbers, and unknown
    // ones. The last message makes the system read the unreadable store catalogue, which leaves
    // gems not valid.
    for (const char* message : {"", "12110", "x;0", "12110;x;gems", "12110;0", "12110;999;gems", "5;0", "12900;0",
                                "12900;0;gems", "12100;"}) {
        Store(message);
    }
    EXPECT_THAT(finished, IsEmpty());
    EXPECT_THAT(host->Take(), ElementsAre("sync"));
    EXPECT_TRUE(log.Contains("Unhandled IapResult status: 999"));
    EXPECT_FALSE(Sku("gems")->valid);
    EXPECT_EQ(Sku("gems")->numericPrice, "");
}

TEST_F(Purchases, AStoreCatalogueThatCantBeReadEndsTheSyncAtTheFault) {
    Game().GetSystem<IAPSystem>();
    int syncs = 0;
    Game().RegisterEvent<SyncSkuInfosCompleteEvent>([&] { ++syncs; });
    // The store's products in order, and which of the two shipped ones is offered after the sync.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"not a list", false, false},
        {"<?xml version=\"1.0\"?><plist><array><dict/>" + Offered("gems") + "</array></plist>", false, false},
        {"<?xml version=\"1.0\"?><plist><array>" + Offered("gems") + "<dict/></array></plist>", true, false},
    };
    // Shipped products lose their validity before the store's list is read, and products ahead of
    // the fault regain it. So gems counts only in the third case, where it precedes the empty
    // entry. The owned vip in the message is not recorded and no completion event follows.
    for (const auto& [catalogue, gems, vip] : cases) {
        support::WriteText(engine::AppFolders().persistent / ProductCatalogueFile, catalogue);
        Store("12100;vip");
        EXPECT_EQ(Sku("gems")->valid, gems) << catalogue;
        EXPECT_EQ(Sku("vip")->valid, vip) << catalogue;
        EXPECT_FALSE(Owns("vip")) << catalogue;
    }
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(log.Count("The store's message ends at a fault"), 3);
}

}  // namespace
}  // namespace ORVIK
