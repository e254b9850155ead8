#include "native/services/native_purchases.hpp"

#include "engine/core/preferences.hpp"
#include "native/purchases/product_catalogue.hpp"

namespace ORVIK {
namespace {

using namespace OVNativeAction;

engine::Path FindCatalogue(const engine::Path& caches) {
    for (const engine::Path& folder : {caches / "Data/Raw", caches}) {
        if (engine::FileExists(folder / ProductCatalogueFile)) return folder / ProductCatalogueFile;
    }
    return engine::AppFolders().readOnly / ProductCatalogueFile;
}

}  // namespace

void NativePurchases::InAppRestore(int callbackTag, NativeCallback callback) {
    CallAction_Void_Callback(ACTION_VOID_CALLBACK_INAPP_RESTORE, callbackTag, "", std::move(callback));
}

void NativePurchases::CheckSubscriptionActive() {
    CallAction_Void(ACTION_VOID_CHECK_SUBSCRIPTION);
}

void NativePurchases::SetInAppPurchased(std::string_view iapId, bool purchased) {
    engine::Preferences().SetInt(iapId, purchased);
    engine::Preferences().Save();
}

bool NativePurchases::IsInAppPurchased(std::string_view iapId, std::optional<std::string_view> iapAllId) const {
    return (iapAllId && IsInAppPurchased(*iapAllId)) || engine::Preferences().GetInt(iapId) == 1;
}

const std::vector<engine::Value>& NativePurchases::GetProductInfoList() {
    if (!sProductInfoListCache) sProductInfoListCache = ReadProductList(FindCatalogue(GetCachesFolderPath("")));
    return *sProductInfoListCache;
}

}  // namespace ORVIK
