/*
 * Sends the analytics two events, one for event parameters and one for event properties, each a
 * list of names paired with functions. The receiver gets the functions themselves, so a value is
 * worked out when it calls them.
 */
#include "game/flow/shell/custom_vantrel_model.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "game/flow/startup/application_scene.hpp"

namespace AOTModules::VelmoraScripts::Vantrel {

using ORVIK::EnumVantrelCustomizeType;
using ORVIK::VantrelCustomizeEvent;
namespace AddressableHelper = ORVIK::Addressable::AddressableHelper;

std::string CustomVantrelModel::GetConfVersion() {
    return torvane::ApplicationScene::CustomGetConfVersion();
}

void CustomVantrelModel::CollectEventParamCustomDelegates() const {
    // The scene is the constant text "1" and the level a constant 64-bit 0, whatever the game is
    // showing.
    SendEvent(VantrelCustomizeEvent{EnumVantrelCustomizeType::EventParam,
                                    {{"$conf_version", GetConfVersion},
                                     {"res_version", AddressableHelper::GetLastValidResourceVersion},
                                     {"scene", [] { return std::string("1"); }},
                                     {"level", [] { return std::int64_t{0}; }}}});
}

void CustomVantrelModel::CollectEventPropsCustomDelegates() const {
    // The same version function serves both events, but under another name: "group_conf_version"
    // here, "$conf_version" above.
    SendEvent(VantrelCustomizeEvent{
        EnumVantrelCustomizeType::EventProps,
        {{"group_conf_version", GetConfVersion}, {"res_version", AddressableHelper::GetLastValidResourceVersion}}});
}

}  // namespace AOTModules::VelmoraScripts::Vantrel
