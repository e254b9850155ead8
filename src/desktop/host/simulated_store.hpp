#pragma once

#include <vector>

#include "desktop/host/host_dialogs.hpp"
#include "desktop/host/host_messages.hpp"
#include "native/purchases/purchase_types.hpp"

namespace torvane {

/// A store that takes no money. It offers the shipped catalogue, asks before each purchase, and remembers one-time
/// products in the preferences, where they outlast a new game.
class SimulatedStore final : public ORVIK::IabHelper, public engine::Referable {
public:
    SimulatedStore(HostMessages& messages, HostDialogs& dialogs) : messages(messages), dialogs(dialogs) {}

    void syncIabInfo() override;
    void purchaseItem(std::string_view productId) override;
    /// Nothing is left open here, since no money moves.
    void finishTransaction(std::string_view /*productId*/) override {}

    /// The bridge's own way of buying: after a yes, the product's id goes up with the tag; otherwise a failure.
    void PurchaseThroughBridge(int tag, std::string_view productId);

private:
    void Finish(const ORVIK::SkuInfo& product, ORVIK::IapResult result);

    engine::Ref<HostMessages> messages;
    engine::Ref<HostDialogs> dialogs;
};

}  // namespace torvane
