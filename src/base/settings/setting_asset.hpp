#pragma once

#include <string>
#include <vector>

#include "base/settings/asset_object_reader.hpp"
#include "base/settings/language.hpp"
#include "base/ui/runtime_debug.hpp"

namespace ORVIK {

enum class DeployTargetEnum { Oppo, WebHtml, Vivo, Orvik, Wechat, InstantGame };

/// One authored pair of a setting asset's dictionary.
struct keyValuePair {
    static void Describe(engine::Fields<keyValuePair>& fields);

    std::string key;
    std::string value;
};

/// What one deploy target's store channel needs.
struct H5ChannelAds {
    static void Describe(engine::Fields<H5ChannelAds>& fields);

    std::string channelNameRemark;
    DeployTargetEnum channelType = DeployTargetEnum::Oppo;
    std::string appID;
    std::string appSecret;
    std::vector<std::string> ads;
    bool IsKeepDataEngineWebFile = false;
    bool IsKeepCodeEngineWebFile = false;
};

/// The application's base settings. The fields carry the names under which they are stored. Changes at run time, such
/// as the language that the start-up sets, are never written back.
class SettingAsset final : public engine::Asset {
public:
    enum class WebResLoadFrom { LocalStreamingAssets, LocalServer, CDNServer };

    static void Describe(engine::Fields<SettingAsset>& fields);

    /// The deploy target's channel; null when there is none, which is logged.
    const H5ChannelAds* GetCurrent() const;
    std::string GetBaseUrl() const;
    /// The host that is tried for web resources: one of its own per place they load from, and not taken from the
    /// addresses, which may change while the host stays.
    std::string PingUrl() const;
    std::string GetCopyRightString() const;

    OVLanguage Language = OVLanguage::English;
    bool isSingleGameApp = false;
    bool isLoadFromAssetBundle = false;
    /// The sound library builds its root path from this.
    std::string GameName = "GameTemplate";
    std::string MainAppName = "torvane";
    bool isUseProductionServerInDebug = false;
    std::vector<std::string> nativeInstallGame;
    bool IsNeedHotFix = true;
    bool IsRealtimeHotFix = false;
    bool IsStaging = true;
    bool IsEducationalApp = false;
    bool IsUsingServer = false;
    bool IsClearCache = false;
    std::vector<keyValuePair> PromoteGames;
    bool IsLogEnabled = false;
    /// The taps that work the hidden debug switch.
    std::vector<RuntimeDebug::CommandPosEnum> CommandPostions;
    /// The one device on which the map button works: 40 lower-case hexadecimal digits.
    std::string developerDeviceId;
    bool IsParentControlEnable = false;
    bool isChineseStoreEnable = false;
    bool showHealthNotice = false;

    /// The regulatory codes: approval, publication, owner, publisher, licence and two filings.
    bool showOrvikGameCode = false;
    std::string code1 = "新广出审【0000】9999号";
    std::string code2 = "ISBN 999-9-999-9999-9";
    std::string code3 = "游戏著作权人:Orvik";
    std::string code4 = "出版服务单位:Orvik";
    std::string code5 = "川网文〔999〕999-999号";
    std::string code6 = "文网游备字〔999〕Ｍ-CSG 999号";
    std::string code7 = "0000000000";

    WebResLoadFrom ResLoadFrom = WebResLoadFrom::LocalServer;
    std::string LocalBaseUrl;
    std::string CDNBaseUrl;
    std::string LocalServerHost;
    std::string CDNServerHost;
    std::string InstantGameCDN;
    std::string RootFolder;
    std::string BuildTime;
    DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
    std::vector<H5ChannelAds> channels;
    std::string channelName = "APP_STORE";
    std::string appID = "APP_STORE";
};

class SettingReader final : public IAssetObjectReader<SettingReader, SettingAsset> {
    std::string AssetObjectAssetNameInStore() const override { return "SettingAsset"; }
    std::string SubGameAssetObjectAssetNameInStore() const override { return "SubGameSettingAsset"; }
};

}  // namespace ORVIK
