#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ORVIK {

/// The first field of a message from the host's store.
enum class IapMessage { SyncFinished = 12100, PurchaseFinished = 12110, RestoreFinished = 12900 };

/// What a sync reports when the player owns no one-time product.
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

/// A product that only the store lists is of none of these kinds, and holds 0.
enum class SkuType { Consumable = 100, NonConsumable = 200, Subscription = 300 };

enum class PurchaseProcess { Purchase, Recover, Restore };

/// One product of the catalogue.
struct SkuInfo {
    std::string identifier;
    /// After a sync, only what the store has listed is on offer.
    bool valid = true;
    SkuType skuType{};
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
