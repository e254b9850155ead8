#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ORVIK {

/// The first field of a message from the host's store.
enum class IapMessage { SyncFinished = 12100, PurchaseFinished = 12110, RestoreFinished = 12900 };

/// A sync reports the owned one-time products joined by this, or the word for none.
inline constexpr std::string_view OWNED_ENTITLEMENT_SEPARATOR = "|||";
inline constexpr std::string_view NoEntitlement = "NoEntitlement";

enum class IapResult {
    Success = 0,
    RepeatedPurchase = 1,
    UserCancelled = 100,
    InvalidReceipt = 200,
    ValidationFailed = 210,
    NoUnfinishedTransaction = 220,
    InvalidSku = 300,
    Other = 400,
};

/// `Unknown` is the kind of a product that only the store lists.
enum class SkuType { Unknown = 0, Consumable = 100, NonConsumable = 200, Subscription = 300 };

enum class PurchaseProcess { Purchase, Recover, Restore };

/// One product of the catalogue.
struct SkuInfo {
    std::string identifier;
    /// After a sync, only what the store has listed is on offer.
    bool valid = true;
    SkuType skuType = SkuType::Unknown;
    std::string numericPrice;
    std::string currency;
    /// As the player reads it.
    std::string fullPrice;
    std::string name;
    std::string description;

    SkuInfo clone() const { return *this; }
};

struct PurchaseFinishEvent {
    std::string sku;
    IapResult result = IapResult::Success;
    /// The origin code that the purchase was started with.
    int from = 0;
    std::string price;
    std::int64_t purchaseUnix = 0;
};

struct SyncSkuInfosCompleteEvent {};

/// These two belong to the processes that no host enters yet.
struct RestoreFinishEvent {
    std::string sku;
    IapResult result = IapResult::Success;
};

struct RecoverFinishEvent {
    std::string sku;
    IapResult result = IapResult::Success;
    std::int64_t purchaseUnix = 0;
};

}  // namespace ORVIK
