#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/value.hpp"
#include "native/services/native_core.hpp"

namespace ORVIK {

/// The bridge's own small way of buying, which records each product as a preference of its id. The game's shop goes
/// through `IAPSystem` instead.
class NativePurchases : public virtual NativeCore {
public:
    void InAppPurchase(int callbackTag, std::string_view iapId, NativeCallback callback) override = 0;
    void InAppRestore(int callbackTag, NativeCallback callback) override;
    /// Answered through `OnSubscription`.
    void CheckSubscriptionActive() override;
    /// Asks the host to finish the purchases that were left open.
    void CheckIapPurchaseFinish() override = 0;
    void SyncHuaWeiStorePlist() override = 0;

    void SetInAppPurchased(std::string_view iapId, bool purchased) override;
    /// `iapAllId` is a product that includes all the others.
    bool IsInAppPurchased(std::string_view iapId, std::optional<std::string_view> iapAllId = {}) const override;

    /// One dictionary for each product, read once: from the host's copy if there is one, else from the shipped file.
    /// Throws when that is missing or holds no array.
    const std::vector<engine::Value>& GetProductInfoList() override;

    bool s_removeAdsByPurchaseAnything = true;

private:
    std::optional<std::vector<engine::Value>> sProductInfoListCache;
};

}  // namespace ORVIK
