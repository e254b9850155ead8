#pragma once

#include <string>
#include <vector>

#include "framework/core/members.hpp"
#include "native/analytics/vantrel_providers.hpp"

namespace AOTModules::VelmoraScripts::Vantrel {

/// Offers the game's own values to the partner's analytics, in a build that has them.
class CustomVantrelModel final : public Velmora::AbstractModel, public ORVIK::IVantrelCustomModel {
public:
    using Interfaces = Velmora::Implements<ORVIK::IVantrelCustomModel>;

    static std::string GetConfVersion();

    void CustomizeVantrelSettingAsset() const { Log("init"); }
    void CollectEventParamCustomDelegates() const;
    void CollectEventPropsCustomDelegates() const;
    void CollectMessageParamCustomDelegates() const {}

    engine::StringMap<std::vector<std::function<std::string()>>> builtInEventExtraParam;

private:
    void OnInit() override {}
};

}  // namespace AOTModules::VelmoraScripts::Vantrel
