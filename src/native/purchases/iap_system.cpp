/*
 * Sends purchase requests to the host's store and turns its answers into events. An answer comes
 * as text to IapSystemScript, which passes it to IAPSystem::OnNativeCallback. There it is split
 * into fields, the first of which selects the handler. The handlers update IAPModel before they
 * send an event, since the events are built from the model's current product.
 */
#include "native/purchases/iap_system.hpp"

#include "framework/core/extensions.hpp"

namespace ORVIK {
namespace {

// The places of the fields in a message.
constexpr std::size_t ResultField = 1;
constexpr std::size_t ProductField = 2;
// This field and the time are optional, unlike the two above, and only a successful purchase reads
// them.
constexpr std::size_t UsdPriceField = 7;
constexpr std::size_t TimeField = 8;

const engine::RegisterComponents<IapSystemScript> registration;

// Throws rather than reading past the end. OnNativeCallback catches the error and logs it with the
// whole message.
std::string_view FieldAt(std::span<const std::string_view> fields, std::size_t index) {
    if (index >= fields.size()) throw engine::FormatError(fmt::format("field {} is missing", index));
    return fields[index];
}

// The cast doesn't check that the number is a named value: 999 becomes an IapResult that matches
// no case, so each switch must cope with that.
template <class Enum>
Enum CodeAt(std::span<const std::string_view> fields, std::size_t index) {
    const auto number = engine::ParseNumber<int>(FieldAt(fields, index));
    if (!number) throw engine::FormatError(fmt::format("field {} is no number", index));
    return static_cast<Enum>(*number);
}

}  // namespace

void IapSystemScript::Describe(engine::Fields<IapSystemScript>& fields) {
    fields.Handler(PurchaseTarget.handler, &IapSystemScript::Iap_Native_Callback);
}

Velmora::IArchitecture* IapSystemScript::GetArchitecture() const {
    return &Velmora::GameArchitecture::Interface();
}

void IapSystemScript::Iap_Native_Callback(const std::string& param) {
    GetSystem<IAPSystem>()->OnNativeCallback(param);
}

// The order matters: the model and the receiving script must exist before SyncIapInfo asks the
// store for an answer, and the store must be found before it can be asked.
void IAPSystem::OnInit() {
    RequireArchitecture().RegisterModel(std::make_shared<IAPModel>());
    model = GetModel<IAPModel>();
    SelfInit();
    if (Host()) {
        iabHelperJO = Host()->getIabHelper();
    } else {
        Log("IapManager Init - Get Java Activity Failed.");
    }
    SyncIapInfo();
    Log("IapManager Init - All Finished.");
}

void IAPSystem::SelfInit() {
    if (!iapScript) {
        // The host addresses its messages to an object by name, so the receiver needs exactly this
        // name and must outlive scene changes.
        auto& receiver = Velmora::KeepAcrossScenes(engine::SceneObject::Create(std::string(PurchaseTarget.object)));
        iapScript = receiver.AddComponent<IapSystemScript>();
    }
    Log("IapManager Init - Instance Creation Finished.");
}

// The pointer is borrowed; iabHelperJO keeps the store alive.
IabHelper* IAPSystem::Store() const {
    if (!iabHelperJO) LogError("IabHelper Java Object is NULL.");
    return iabHelperJO.get();
}

void IAPSystem::InAppPurchase(const std::string& sku, int from) {
    _purchaseProcess = PurchaseProcess::Purchase;
    // The origin is kept before the store is called, so the answer finds it however soon it comes.
    model->CacheSkuFrom(sku, from);
    if (IabHelper* store = Store()) store->purchaseItem(sku);
}

// Reading the shipped file empties the catalogue first, so shipped prices apply until the store's
// SyncFinished message arrives.
void IAPSystem::SyncIapInfo() {
    model->ReadLocalIapInfo();
    if (IabHelper* store = Store()) store->syncIabInfo();
}

void IAPSystem::FinishTransaction() {
    if (IabHelper* store = Store()) store->finishTransaction(model->CurSkuId);
}

void IAPSystem::OnNativeCallback(const std::string& message) {
    Log("IAP_NATIVE_CALLBACK : PARAM : " + message);
    const auto fields = engine::Split(message, IAP_ACTION_MESSAGE_SEPARATOR);
    // This check is what allows OnNativeCallbackSyncFinished to read field 1 directly.
    if (fields.size() < 2) return;
    try {
        // A code that names no message falls through the switch and does nothing.
        switch (CodeAt<IapMessage>(fields, 0)) {
            case IapMessage::SyncFinished: return OnNativeCallbackSyncFinished(fields);
            case IapMessage::PurchaseFinished: return OnNativeCallbackPurchaseFinished(fields);
            case IapMessage::RestoreFinished: return OnNativeCallbackRestoreFinished(fields);
        }
    } catch (const std::runtime_error& error) {
        // What the message did before the fault stays done.
        LogError(fmt::format("The store's message ends at a fault, {}: {}", error.what(), message));
    }
}

void IAPSystem::OnNativeCallbackSyncFinished(Fields fields) {
    // A faulty file throws here, and then neither the ownership update nor the event takes place.
    model->ReadRemoteIapInfo();
    model->UpdateNonConsumableInfo(fields[1]);
    SendEvent<SyncSkuInfosCompleteEvent>();
}

void IAPSystem::OnNativeCallbackPurchaseFinished(Fields fields) {
    const auto result = CodeAt<IapResult>(fields, ResultField);
    // NoUnfinishedTransaction concerns no product, so its message may lack that field, and the
    // current product stays as it was.
    if (result != IapResult::NoUnfinishedTransaction) model->CurSkuId = FieldAt(fields, ProductField);
    switch (result) {
        case IapResult::Success: return HandlePurchaseSuccess(fields);
        case IapResult::RepeatedPurchase:
        case IapResult::UserCancelled:
        case IapResult::InvalidReceipt:
        case IapResult::ValidationFailed:
        case IapResult::NoUnfinishedTransaction:
        case IapResult::InvalidSku:
        case IapResult::Other: return OnPurchaseFinished(result);
    }
    // Reached only by a result outside the enumeration. The current product has changed by then,
    // but no event is sent.
    LogWarning(fmt::format("Unhandled IapResult status: {}", static_cast<int>(result)));
}

void IAPSystem::OnNativeCallbackRestoreFinished(Fields fields) {
    // The result isn't used, but a message without one is malformed all the same.
    CodeAt<IapResult>(fields, ResultField);
    model->CurSkuId = FieldAt(fields, ProductField);
}

void IAPSystem::HandlePurchaseSuccess(Fields fields) {
    // A message of eight fields brings the price alone, and one of nine brings the time as well.
    if (fields.size() > UsdPriceField) {
        const std::string_view price = fields[UsdPriceField];
        Log(fmt::format("IapManager - Google Get Server Converted Price for {}: {}", model->CurSkuId, price));
        model->convertedUsdPriceDict[model->CurSkuId] = price;
        Log(fmt::format("IapManager - iOS Get Server Converted Price for {}: {}", model->CurSkuId, price));
    }
    if (fields.size() > TimeField) {
        const auto time = engine::ParseNumber<std::int64_t>(fields[TimeField]);
        if (!time) LogError(fmt::format("无法解析 '{}' 为 long 类型。", fields[TimeField]));
        // A time that can't be read becomes 0 and doesn't stop the purchase.
        model->PurchaseUnix = time.value_or(0);
    }
    // The event goes first because its listeners grant the goods. If it ends in an exception, the
    // transaction is not closed.
    OnPurchaseFinished(IapResult::Success);
    FinishTransaction();
}

void IAPSystem::OnPurchaseFinished(IapResult result) {
    SendEvent(PurchaseFinishEvent{model->CurSkuId, result, model->GetCurSkuFrom(), model->GetCurPrice(),
                                  model->PurchaseUnix});
    // A repeated purchase means that the player already has the product, so it is recorded like a
    // success.
    if (result == IapResult::Success || result == IapResult::RepeatedPurchase) model->RecordCurSkuOwned();
}

std::shared_ptr<const SkuInfo> GetSkuInfoQuery::OnDo() {
    // IAPSystem::OnInit registers the model, so there is none to ask before that.
    const auto model = GetModel<IAPModel>();
    return model ? model->GetSkuInfo(_sku) : nullptr;
}

}  // namespace ORVIK
