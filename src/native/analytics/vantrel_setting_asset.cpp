/*
 * Registers the settings asset type, tells the engine which fields it has and under which names,
 * and loads the one asset that the native code reads its settings from. The loaded asset is kept
 * in a global slot, so later callers share the same object and see each other's changes to it.
 */
#include "native/analytics/vantrel_setting_asset.hpp"

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"

namespace ORVIK {
namespace {

const engine::RegisterAssets<VantrelSettingAsset> registration;

/// The settings once they have been loaded.
struct State {
    std::shared_ptr<VantrelSettingAsset> _mInstance;
};

}  // namespace

// Pairs each name with the member it stands for. A member added to the class needs its own entry
// here to be part of this description.
void VantrelSettingAsset::Describe(engine::Fields<VantrelSettingAsset>& fields) {
    fields.Add("appID", &VantrelSettingAsset::appID)
        .Add("appKey", &VantrelSettingAsset::appKey)
        .Add("vantrelUrlPrefix", &VantrelSettingAsset::vantrelUrlPrefix)
        .Add("vantrelUrl", &VantrelSettingAsset::vantrelUrl)
        .Add("domesticActiveUrl", &VantrelSettingAsset::domesticActiveUrl)
        .Add("overrideSendDomesticActiveUser", &VantrelSettingAsset::overrideSendDomesticActiveUser)
        .Add("logEnable", &VantrelSettingAsset::logEnable)
        .Add("maxCacheEventCount", &VantrelSettingAsset::maxCacheEventCount)
        .Add("useSdk", &VantrelSettingAsset::useSdk)
        .Add("facebookId", &VantrelSettingAsset::facebookId)
        .Add("androidAdjustId", &VantrelSettingAsset::androidAdjustId)
        .Add("otherAdjustId", &VantrelSettingAsset::otherAdjustId)
        .Add("sendGapTime", &VantrelSettingAsset::sendGapTime)
        .Add("noNetworkSaveGapTime", &VantrelSettingAsset::noNetworkSaveGapTime)
        .Add("resendNum", &VantrelSettingAsset::resendNum)
        .Add("timeOut", &VantrelSettingAsset::timeOut)
        .Add("isDamnIt", &VantrelSettingAsset::isDamnIt)
        .Add("damnItUid", &VantrelSettingAsset::damnItUid);
}

std::shared_ptr<VantrelSettingAsset> VantrelSettingAsset::Instance() {
    auto& instance = engine::Global<State>()._mInstance;
    // Loads only while the slot is empty. A failed load leaves it empty, so the next call tries
    // again and logs the error again; callers have to test the result for null.
    if (!instance) instance = engine::Resources().Load<VantrelSettingAsset>("VantrelSetting");
    if (!instance) engine::LogError("VantrelSetting is invalid! Please create it in editor!");
    return instance;
}

}  // namespace ORVIK
