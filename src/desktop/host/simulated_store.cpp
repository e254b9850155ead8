/*
 * Plays the part of a phone's store, with dialogs for payment and preferences for its memory. A
 * purchase by the game runs from `purchaseItem` through a dialog to `Finish`, which records it and
 * posts the result to the purchase target. One through the bridge posts its answer straight up and
 * records nothing here. The catalogue is read afresh for each request.
 */
#include "desktop/host/simulated_store.hpp"

#include <plist/plist.h>

#include "desktop/host/host_settings.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scope_exit.hpp"
#include "native/native_action.hpp"
#include "native/purchases/iap_model.hpp"
#include "native/purchases/product_catalogue.hpp"
#include "native/services/native_files.hpp"

namespace torvane {
namespace {

using ORVIK::IapMessage;
using ORVIK::IapResult;
using ORVIK::SkuInfo;

std::string OwnedKey(const SkuInfo& product) {
    // The key is saved on the player's machine, so a changed prefix would make the store forget
    // what was bought before.
    return "desktopStoreOwns_" + product.identifier;
}

bool IsOwned(const SkuInfo& product) {
    return engine::Preferences().GetInt(OwnedKey(product)) == 1;
}

std::string Field(auto code) {
    return fmt::to_string(static_cast<int>(code));
}

/// As far as the catalogue can be read; the game reports what is wrong with it.
std::vector<SkuInfo> OfferedProducts() {
    std::vector<SkuInfo> products;
    try {
        for (const auto& entry : ORVIK::ReadProductList(engine::AppFolders().readOnly / ORVIK::ProductCatalogueFile)) {
            // Products are added one by one, so if the third entry can't be converted, the first
            // two are still offered.
            products.push_back(ORVIK::ShippedProduct(entry));
        }
    } catch (const std::runtime_error& error) {
        engine::LogWarning(fmt::format("The simulated store can't read all of the catalogue: {}", error.what()));
    }
    return products;
}

void WriteCatalogueCopy(const std::vector<SkuInfo>& products) {
    plist_t list = plist_new_array();
    char* xml = nullptr;
    // This runs on every way out, also when writing throws. It captures `xml` by reference and so
    // frees what `plist_to_xml` puts there later.
    const engine::ScopeExit release([&] {
        plist_to_xml_free(xml);
        plist_free(list);
    });
    for (const SkuInfo& product : products) {
        plist_t entry = plist_new_dict();
        // The list owns the entry from here on, and the entry owns the strings set in it, so
        // freeing the list frees them all.
        plist_array_append_item(list, entry);
        plist_dict_set_item(entry, "productID", plist_new_string(product.identifier.c_str()));
        plist_dict_set_item(entry, "productPriceNumber", plist_new_string(product.numericPrice.c_str()));
        plist_dict_set_item(entry, "productCurrencyCode", plist_new_string(product.currency.c_str()));
        plist_dict_set_item(entry, "productLocalizedPrice", plist_new_string(product.fullPrice.c_str()));
    }
    std::uint32_t length = 0;
    plist_to_xml(list, &xml, &length);
    try {
        ORVIK::PersistentFiles::WriteFileString(ORVIK::ProductCatalogueFile, {xml, length});
    } catch (const std::filesystem::filesystem_error& error) {
        // A copy that can't be written is only logged, and the sync still finishes with its
        // message.
        engine::LogError(error.what());
    }
}

}  // namespace

void SimulatedStore::syncIabInfo() {
    const std::vector<SkuInfo> products = OfferedProducts();
    WriteCatalogueCopy(products);
    std::vector<std::string_view> owned;
    for (const SkuInfo& product : products) {
        if (IsOwned(product)) owned.push_back(product.identifier);
    }
    // The field is never left empty: owning nothing has a marker of its own.
    if (owned.empty()) owned.push_back(ORVIK::NoEntitlement);
    messages->Post(ORVIK::PurchaseTarget,
                   {Field(IapMessage::SyncFinished),
                    fmt::to_string(fmt::join(owned, ORVIK::IAPModel::OWNED_ENTITLEMENT_SEPARATOR))});
}

void SimulatedStore::purchaseItem(std::string_view productId) {
    const HostTexts& texts = HostSettings::Instance().Texts();
    const auto ask = [&](const SkuInfo& product, std::string message, IapResult result) {
        // The dialog is answered after this function has returned, so the callback keeps its own
        // copy of the product, not a reference into the local list.
        const auto onAnswer = [store = engine::Ref(this), product, result](bool yes) {
            store->Finish(product, yes ? result : IapResult::UserCancelled);
        };
        // Only a purchase that can succeed may be declined. The other two outcomes have a single
        // button, which always answers yes, so their result reaches `Finish` unchanged.
        dialogs->Ask({texts.purchaseTitle, std::move(message), result == IapResult::Success, onAnswer});
    };

    const std::vector<SkuInfo> products = OfferedProducts();
    const auto product = std::ranges::find(products, productId, &SkuInfo::identifier);
    // A product made from the id alone lets `Finish` report the failure under the id that was
    // asked for.
    if (product == products.end()) return ask({std::string(productId)}, texts.unknownProduct, IapResult::InvalidSku);
    if (IsOwned(*product)) return ask(*product, texts.alreadyOwned, IapResult::RepeatedPurchase);
    ask(*product, engine::FormatText(texts.purchaseQuestion, product->fullPrice), IapResult::Success);
}

void SimulatedStore::PurchaseThroughBridge(int tag, std::string_view productId) {
    using namespace ORVIK::OVNativeAction;
    const HostTexts& texts = HostSettings::Instance().Texts();
    const std::vector<SkuInfo> products = OfferedProducts();
    const auto product = std::ranges::find(products, productId, &SkuInfo::identifier);
    const bool isOffered = product != products.end();
    // The id is copied because the view may be gone by the time the player answers.
    const auto onAnswer = [messages = messages, tag, id = std::string(productId), isOffered](bool yes) {
        messages->PostUp(
            yes && isOffered ? ACTION_VOID_CALLBACK_INAPP_PURCHASE : ACTION_VOID_CALLBACK_INAPP_PURCHASE_FAIL, tag, id);
    };
    std::string question =
        isOffered ? engine::FormatText(texts.purchaseQuestion, product->fullPrice) : texts.unknownProduct;
    dialogs->Ask({texts.purchaseTitle, std::move(question), isOffered, onAnswer});
}

void SimulatedStore::Finish(const SkuInfo& product, IapResult result) {
    // Only one-time products are remembered, so consumables can be bought again and again. If two
    // requests for the same one-time product are queued before either is answered, the first yes
    // gives a success and the second a repeated purchase.
    if (result == IapResult::Success && product.skuType == ORVIK::SkuType::NonConsumable) {
        // It may have been bought through a dialog that was queued before this one.
        if (IsOwned(product)) result = IapResult::RepeatedPurchase;
        engine::Preferences().SetInt(OwnedKey(product), 1);
        engine::Preferences().Save();
    }
    // A repeated purchase counts as held, so buying the removal of ads again tells the bridge
    // again. No request of the bridge's led here, hence the tag 0.
    const bool isHeld = result == IapResult::Success || result == IapResult::RepeatedPurchase;
    if (isHeld && product.identifier == HostSettings::Instance().adsRemovalProduct) {
        messages->PostUp(ORVIK::OVNativeAction::ACTION_VOID_CALLBACK_INAPP_PURCHASE, 0, product.identifier);
    }
    const auto unixTime = std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
    // The fields go by position: the empty ones keep the price in eighth place and the time, in
    // whole seconds, in ninth.
    messages->Post(ORVIK::PurchaseTarget, {Field(IapMessage::PurchaseFinished), Field(result), product.identifier, "",
                                           "", "", "", product.numericPrice, fmt::to_string(unixTime)});
}

}  // namespace torvane
