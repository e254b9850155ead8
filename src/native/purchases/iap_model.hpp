#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/files.hpp"
#include "engine/core/strings.hpp"
#include "framework/core/members.hpp"
#include "native/purchases/product_catalogue.hpp"
#include "native/purchases/purchase_types.hpp"

namespace ORVIK {

/// The catalogue of products, and what is known of the purchase under way. It is not saved; that the player owns a
/// one-time product is a preference.
class IAPModel final : public Velmora::AbstractModel {
public:
    /// The shipped catalogue, under the read-only content.
    static constexpr std::string_view localIapFile = ProductCatalogueFile;
    /// Before a product's id, in the preference that says the player owns it.
    static constexpr std::string_view iapKeyPrefix = "iap_";
    /// A sync reports the owned one-time products joined by this.
    static constexpr std::string_view OWNED_ENTITLEMENT_SEPARATOR = "|||";

    /// Starts afresh from the shipped file. A faulty one is logged, and the products before the fault stay.
    void ReadLocalIapInfo();
    /// Lays the store's prices over the catalogue. A faulty file throws, and the products before the fault keep what
    /// they got.
    void ReadRemoteIapInfo();
    void UpdateNonConsumableInfo(std::string_view ownedEntitlements) const;
    /// Records the current product as owned, if it is a one-time one.
    void RecordCurSkuOwned() const;

    /// A missing one is logged.
    std::shared_ptr<const SkuInfo> GetSkuInfo(std::string_view sku) const;
    static std::string GetSkuInfoKey(std::string_view entitlement) {
        return fmt::format("{}{}", iapKeyPrefix, entitlement);
    }

    std::string GetCurPrice() const;
    void CacheSkuFrom(const std::string& sku, int from) { _cacheSkuFromDic[sku] = from; }
    int GetCurSkuFrom() const;

    /// The product that the store's last message was about.
    std::string CurSkuId;
    std::int64_t PurchaseUnix = 0;
    engine::StringMap<std::string> convertedUsdPriceDict;

private:
    void OnInit() override;
    std::shared_ptr<SkuInfo> Find(std::string_view sku) const;

    engine::StringMap<std::shared_ptr<SkuInfo>> skuInfoDict;
    engine::StringMap<int> _cacheSkuFromDic;
    engine::Path remoteIapFile;
};

}  // namespace ORVIK
