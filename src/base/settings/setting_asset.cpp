#include "base/settings/setting_asset.hpp"

#include <algorithm>

#include "engine/core/files.hpp"
#include "engine/resources/asset_type.hpp"

namespace ORVIK {
namespace {

const engine::RegisterAssets<SettingAsset> registration;

}  // namespace

void keyValuePair::Describe(engine::Fields<keyValuePair>& fields) {
    fields.Add("key", &keyValuePair::key).Add("value", &keyValuePair::value);
}

void H5ChannelAds::Describe(engine::Fields<H5ChannelAds>& fields) {
    fields.Add("channelNameRemark", &H5ChannelAds::channelNameRemark)
        .Add("channelType", &H5ChannelAds::channelType)
        .Add("appID", &H5ChannelAds::appID)
        .Add("appSecret", &H5ChannelAds::appSecret)
        .Add("ads", &H5ChannelAds::ads)
        .Add("IsKeepDataEngineWebFile", &H5ChannelAds::IsKeepDataEngineWebFile)
        .Add("IsKeepCodeEngineWebFile", &H5ChannelAds::IsKeepCodeEngineWebFile);
}

void SettingAsset::Describe(engine::Fields<SettingAsset>& fields) {
    fields.Add("Language", &SettingAsset::Language)
        .Add("isSingleGameApp", &SettingAsset::isSingleGameApp)
        .Add("isLoadFromAssetBundle", &SettingAsset::isLoadFromAssetBundle)
        .Add("GameName", &SettingAsset::GameName)
        .Add("MainAppName", &SettingAsset::MainAppName)
        .Add("isUseProductionServerInDebug", &SettingAsset::isUseProductionServerInDebug)
        .Add("nativeInstallGame", &SettingAsset::nativeInstallGame)
        .Add("IsNeedHotFix", &SettingAsset::IsNeedHotFix)
        .Add("IsRealtimeHotFix", &SettingAsset::IsRealtimeHotFix)
        .Add("IsStaging", &SettingAsset::IsStaging)
        .Add("IsEducationalApp", &SettingAsset::IsEducationalApp)
        .Add("IsUsingServer", &SettingAsset::IsUsingServer)
        .Add("IsClearCache", &SettingAsset::IsClearCache)
        .Add("PromoteGames", &SettingAsset::PromoteGames)
        .Add("IsLogEnabled", &SettingAsset::IsLogEnabled)
        .Add("CommandPostions", &SettingAsset::CommandPostions)
        .Add("developerDeviceId", &SettingAsset::developerDeviceId)
        .Add("IsParentControlEnable", &SettingAsset::IsParentControlEnable)
        .Add("isChineseStoreEnable", &SettingAsset::isChineseStoreEnable)
        .Add("showHealthNotice", &SettingAsset::showHealthNotice)
        .Add("showOrvikGameCode", &SettingAsset::showOrvikGameCode)
        .Add("code1", &SettingAsset::code1)
        .Add("code2", &SettingAsset::code2)
        .Add("code3", &SettingAsset::code3)
        .Add("code4", &SettingAsset::code4)
        .Add("code5", &SettingAsset::code5)
        .Add("code6", &SettingAsset::code6)
        .Add("code7", &SettingAsset::code7)
        .Add("ResLoadFrom", &SettingAsset::ResLoadFrom)
        .Add("LocalBaseUrl", &SettingAsset::LocalBaseUrl)
        .Add("CDNBaseUrl", &SettingAsset::CDNBaseUrl)
        .Add("LocalServerHost", &SettingAsset::LocalServerHost)
        .Add("CDNServerHost", &SettingAsset::CDNServerHost)
        .Add("InstantGameCDN", &SettingAsset::InstantGameCDN)
        .Add("RootFolder", &SettingAsset::RootFolder)
        .Add("BuildTime", &SettingAsset::BuildTime)
        .Add("DeployTarget", &SettingAsset::DeployTarget)
        .Add("channels", &SettingAsset::channels)
        .Add("channelName", &SettingAsset::channelName)
        .Add("appID", &SettingAsset::appID);
}

const H5ChannelAds* SettingAsset::GetCurrent() const {
    const auto found = std::ranges::find(channels, DeployTarget, &H5ChannelAds::channelType);
    if (found != channels.end()) return &*found;
    engine::LogError("No channel info set for current deploy target");
    return nullptr;
}

std::string SettingAsset::GetBaseUrl() const {
    const bool instant = DeployTarget == DeployTargetEnum::InstantGame;
    if (ResLoadFrom == WebResLoadFrom::LocalStreamingAssets) {
        return "file:///" + engine::AppFolders().readOnly.string() + (instant ? "/../CustomCloudAssets/" : "/");
    }
    const bool fromCdn = ResLoadFrom == WebResLoadFrom::CDNServer;
    if (fromCdn && instant) return InstantGameCDN + "/CUS%252F";
    return fmt::format("{}/{}/{}/", fromCdn ? CDNBaseUrl : LocalBaseUrl, RootFolder, BuildTime);
}

std::string SettingAsset::PingUrl() const {
    switch (ResLoadFrom) {
        case WebResLoadFrom::LocalStreamingAssets: return "127.0.0.1";
        case WebResLoadFrom::LocalServer: return LocalServerHost;
        case WebResLoadFrom::CDNServer: return CDNServerHost;
    }
    return {};
}

std::string SettingAsset::GetCopyRightString() const {
    return fmt::format("{} {} {}\n{} {} {}", code6, code3, code2, code1, code4, code5);
}

}  // namespace ORVIK
