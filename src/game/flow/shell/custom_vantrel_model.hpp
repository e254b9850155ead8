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

    using ExtraParams = engine::StringMap<std::vector<std::function<std::string()>>>;
    /// Texts that every built-in event would carry by name. The game gives none.
    virtual const ExtraParams& BuiltInEventExtraParam() const { return builtInEventExtraParam; }
    virtual void SetBuiltInEventExtraParam(ExtraParams value) { builtInEventExtraParam = std::move(value); }

    virtual void CustomizeVantrelSettingAsset() const { Log("init"); }
    virtual void CollectEventParamCustomDelegates() const;
    virtual void CollectEventPropsCustomDelegates() const;
    virtual void CollectMessageParamCustomDelegates() const {}

private:
    void OnInit() override {}

    ExtraParams builtInEventExtraParam;
};

}  // namespace AOTModules::VelmoraScripts::Vantrel
