/*
 * Holds the products in a map by id. The shipped catalogue fills the map, the store's copy then
 * overwrites prices and marks what is on offer, and ownership of one-time products goes to the
 * preferences. CurSkuId, set from the store's messages, selects the product that the methods about
 * the current purchase work on.
 */
#include "native/purchases/iap_model.hpp"

#include "engine/core/preferences.hpp"
#include "engine/scene/field_codecs.hpp"
#include "native/ov_native.hpp"
#include "native/purchases/product_catalogue.hpp"

namespace ORVIK {
namespace {

// Works on its own copy. A missing price key throws before the caller assigns the result, so a
// faulty entry never leaves a product half updated. Name and description are optional and keep
// their old text.
SkuInfo WithStoreData(SkuInfo product, const engine::Value& entry) {
    product.valid = true;
    product.numericPrice = entry.At("productPriceNumber").Text();
    product.currency = entry.At("productCurrencyCode").Text();
    product.fullPrice = entry.At("productLocalizedPrice").Text();
    product.name = engine::MemberOr(entry, "productName", product.name);
    product.description = engine::MemberOr(entry, "productDescription", product.description);
    return product;
}

}  // namespace

void IAPModel::OnInit() {
    remoteIapFile = engine::Path(OVNative::Instance().GetCachesFolderPath("")) / ProductCatalogueFile;
}

void IAPModel::ReadLocalIapInfo() {
    skuInfoDict.clear();
    try {
        for (const engine::Value& entry : ReadProductList(engine::AppFolders().readOnly / localIapFile)) {
            const auto product = std::make_shared<SkuInfo>(ShippedProduct(entry));
            // The first product with an id stays, and a repeat ends the reading.
            if (!skuInfoDict.emplace(product->identifier, product).second)
                entry.Fail(product->identifier + " is repeated");
        }
    } catch (const std::runtime_error& error) {
        LogError(fmt::format("The shipped product catalogue is faulty: {}", error.what()));
    }
}

void IAPModel::ReadRemoteIapInfo() {
    Log("remoteIapFilePath:" + remoteIapFile.native());
    // Without the store's file the flags stay untouched, so the shipped products remain on offer
    // at their shipped prices.
    if (!engine::FileExists(remoteIapFile)) return LogError("Native Side Failed to Sync Iap Info from Server.");
    Log("IapManager Read Remote Iap Info");
    // Only what the store lists is offered, so a file that can't be read offers nothing from the fault on.
    for (const auto& [id, product] : skuInfoDict) product->valid = false;
    for (const engine::Value& entry : ReadProductList(remoteIapFile)) {
        const std::string& id = entry.At("productID").Text();
        // The product is overwritten in place, so whoever holds a pointer from GetSkuInfo sees the
        // new price too.
        if (const auto product = Find(id)) {
            *product = WithStoreData(*product, entry);
            Log(fmt::format("Remote SKU Info : {}, Price : {}, Currency : {}, fullPrice : {}", id,
                            product->numericPrice, product->currency, product->fullPrice));
        } else {
            // Such a product has no kind, as the store's entry isn't asked for one, so it is never
            // recorded as owned.
            LogError("SKU Found in Server but not in Local productInfo.plist");
            skuInfoDict.emplace(id, std::make_shared<SkuInfo>(WithStoreData({.identifier = id}, entry)));
        }
    }
}

// For "a|||b" with both products one-time, the preferences iap_a and iap_b become 1. Ids that the
// catalogue lacks are skipped, and a product absent from the report keeps its preference.
void IAPModel::UpdateNonConsumableInfo(std::string_view ownedEntitlements) const {
    if (ownedEntitlements == NoEntitlement) return Log("启动时未发现已购买的一次性内购项目");
    for (const std::string_view id : engine::Split(ownedEntitlements, OWNED_ENTITLEMENT_SEPARATOR)) {
        const auto product = Find(id);
        if (!product) continue;
        if (product->skuType == SkuType::NonConsumable) {
            Log(fmt::format("启动时发现已购买的一次性内购项目{}", id));
            engine::Preferences().SetInt(GetSkuInfoKey(id), 1);
        } else {
            LogError(fmt::format("错误 - 已购买的内购项目 {} 不是一次性内购项目", id));
        }
    }
}

// Consumables and subscriptions leave no trace here, so they can be bought again.
void IAPModel::RecordCurSkuOwned() const {
    const auto product = Find(CurSkuId);
    if (!product || product->skuType != SkuType::NonConsumable) return;
    Log("Record Non-Consumable Purchase Status.");
    engine::Preferences().SetInt(GetSkuInfoKey(CurSkuId), 1);
}

std::shared_ptr<const SkuInfo> IAPModel::GetSkuInfo(std::string_view sku) const {
    auto product = Find(sku);
    if (!product) LogError(fmt::format("Sku {}is Not Found! Please Check Your productInfo.plist file!", sku));
    return product;
}

// An unknown product costs "0", so a purchase event still carries a price.
std::string IAPModel::GetCurPrice() const {
    const auto product = Find(CurSkuId);
    return product ? product->numericPrice : "0";
}

// 0 also stands for a product whose purchase wasn't started in this run, because the origins are
// not saved.
int IAPModel::GetCurSkuFrom() const {
    const auto found = _cacheSkuFromDic.find(CurSkuId);
    return found == _cacheSkuFromDic.end() ? 0 : found->second;
}

std::shared_ptr<SkuInfo> IAPModel::Find(std::string_view sku) const {
    const auto found = skuInfoDict.find(sku);
    return found == skuInfoDict.end() ? nullptr : found->second;
}

}  // namespace ORVIK
