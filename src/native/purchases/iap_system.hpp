#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/global.hpp"
#include "framework/core/command.hpp"
#include "framework/core/controller.hpp"
#include "framework/core/members.hpp"
#include "native/host_application.hpp"
#include "native/purchases/iap_model.hpp"

namespace ORVIK {

/// Receives the store's messages on the object that the host addresses them to.
class IapSystemScript final : public Velmora::AbstractBehaviourController {
public:
    static void Describe(engine::Fields<IapSystemScript>& fields);

    Velmora::IArchitecture* GetArchitecture() const override;
    void Iap_Native_Callback(const std::string& param);
};

/// Buys products for real money in the host's store, and reports the end of each purchase as a `PurchaseFinishEvent`.
/// What a purchase grants is up to that event's listeners. Its first lookup reads the catalogue and starts a sync.
class IAPSystem final : public Velmora::AbstractSystem {
public:
    /// Between the parts of a purchase message.
    static constexpr std::string_view IAP_ACTION_MESSAGE_SEPARATOR = PurchaseTarget.separator;

    void InAppPurchase(const std::string& sku, int from);
    void SyncIapInfo();
    /// Closes the transaction of the model's current product.
    void FinishTransaction();

    /// A malformed message is logged and does no harm.
    void OnNativeCallback(const std::string& message);

    /// Which kind of purchase is under way; every purchase of this build is a plain one.
    PurchaseProcess _purchaseProcess = PurchaseProcess::Purchase;

private:
    using Fields = std::span<const std::string_view>;

    void OnInit() override;
    void SelfInit();
    /// Null, with an error, when the host has no store.
    IabHelper* Store() const;

    void OnNativeCallbackSyncFinished(Fields fields);
    void OnNativeCallbackPurchaseFinished(Fields fields);
    void OnNativeCallbackRestoreFinished(Fields fields);
    void HandlePurchaseSuccess(Fields fields);
    void OnPurchaseFinished(IapResult result);

    engine::Ref<IAPModel> model;
    engine::Ref<IapSystemScript> iapScript;
    /// The host's store, found once for the whole process.
    static inline std::shared_ptr<IabHelper> iabHelperJO;
    static inline const bool storeResets = engine::ResetsWithGlobals(iabHelperJO);
};

class InAppPurchaseCommand final : public Velmora::AbstractCommand<> {
public:
    InAppPurchaseCommand(std::string sku, int from) : _sku(std::move(sku)), _from(from) {}

private:
    void OnExecute() override { GetSystem<IAPSystem>()->InAppPurchase(_sku, _from); }

    std::string _sku;
    int _from;
};

/// Null for an unknown product, and before `IAPSystem` has been looked up.
class GetSkuInfoQuery final : public Velmora::AbstractQuery<std::shared_ptr<const SkuInfo>> {
public:
    explicit GetSkuInfoQuery(std::string sku) : _sku(std::move(sku)) {}

private:
    std::shared_ptr<const SkuInfo> OnDo() override;

    std::string _sku;
};

}  // namespace ORVIK
