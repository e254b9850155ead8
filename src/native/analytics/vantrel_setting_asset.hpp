#pragma once

#include <memory>
#include <string>

#include "engine/scene/field_codecs.hpp"

namespace ORVIK {

/// How the partner's sender is to behave. Times are in seconds.
class VantrelSettingAsset final : public engine::Asset {
public:
    static void Describe(engine::Fields<VantrelSettingAsset>& fields);

    /// From the built-in store; null, with an error, when it has none.
    static std::shared_ptr<VantrelSettingAsset> Instance();

    const std::string& VantrelUrl() { return vantrelUrl = vantrelUrlPrefix + appID; }
    bool IsAutoDamnIt() const { return false; }

    std::string appID;
    std::string appKey;
    std::string vantrelUrlPrefix = "https://track.vantrel.example/v2/track/";
    std::string vantrelUrl;
    std::string domesticActiveUrl = "https://report.vantrel.example/installs.do/";
    bool overrideSendDomesticActiveUser = false;
    bool logEnable = true;
    int maxCacheEventCount = 50;
    bool useSdk = false;
    std::string facebookId;
    std::string androidAdjustId;
    std::string otherAdjustId;
    float sendGapTime = 2;
    float noNetworkSaveGapTime = 1;
    int resendNum = 2;
    int timeOut = 40;
    bool isDamnIt = false;
    std::string damnItUid;
};

}  // namespace ORVIK
