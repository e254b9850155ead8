/*
 * Reads the desktop host's settings and its dialog texts from the game's content, and picks the
 * texts by the system's language.
 */
#include "desktop/host/host_settings.hpp"

#include "engine/platform/system_info.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "native/services/native_device.hpp"

namespace torvane {
namespace {

// Nothing reads this object; constructing it is what registers the asset type.
const engine::RegisterAssets<HostSettings> registration;

}  // namespace

void HostTexts::Describe(engine::Fields<HostTexts>& fields) {
    // These names are the keys in the content, so renaming one here means renaming it there.
    fields.Add("yes", &HostTexts::yes)
        .Add("no", &HostTexts::no)
        .Add("ok", &HostTexts::ok)
        .Add("quitTitle", &HostTexts::quitTitle)
        .Add("quitQuestion", &HostTexts::quitQuestion)
        .Add("purchaseTitle", &HostTexts::purchaseTitle)
        .Add("purchaseQuestion", &HostTexts::purchaseQuestion)
        .Add("unknownProduct", &HostTexts::unknownProduct)
        .Add("alreadyOwned", &HostTexts::alreadyOwned);
}

void HostSettings::Describe(engine::Fields<HostSettings>& fields) {
    fields.Add("channel", &HostSettings::channel)
        .Add("adsRemovalProduct", &HostSettings::adsRemovalProduct)
        .Add("texts", &HostSettings::texts);
}

const HostSettings& HostSettings::Instance() {
    const auto settings = engine::Resources().Load<HostSettings>("DesktopHost");
    if (!settings) throw std::runtime_error("the game's content has no settings for the desktop host");
    return *settings;
}

const HostTexts& HostSettings::Texts() const {
    // The locale's language is looked up by its enumerator's name, so the keys in the content must
    // be spelt exactly like the enumerators.
    const auto found = texts.find(engine::EnumName(ORVIK::LanguageOfCode(engine::SystemInfo().Locale())));
    // English has to be among the texts: `at` throws when it is missing.
    return found == texts.end() ? texts.at("English") : found->second;
}

}  // namespace torvane
