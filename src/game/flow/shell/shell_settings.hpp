/*
 * Holds the shell's settings as an asset singleton, with Describe tying the stored field name to
 * the member it fills.
 */
#pragma once

#include <string>

#include "base/singletons/asset_singleton.hpp"

namespace torvane {

class ShellSettings final : public ORVIK::RuntimeAssetSingleton<ShellSettings> {
public:
    static void Describe(engine::Fields<ShellSettings>& fields) {
        fields.Add("storePageUrl", &ShellSettings::storePageUrl);
    }

    /// Where the rating prompt leads.
    std::string storePageUrl;
};

}  // namespace torvane
