#pragma once

#include <string>

#include "base/singletons/asset_singleton.hpp"

namespace ORVIK {

/// The whole URLs of the services that the base library asks. A request to an empty one fails at once.
class ServiceAddresses final : public RuntimeAssetSingleton<ServiceAddresses> {
public:
    static void Describe(engine::Fields<ServiceAddresses>& fields);

    /// Any public page.
    std::string testConnectionUrl;
    /// A page that only the office network reaches.
    std::string localAreaUrl;
    /// Ends in "/cn", and answers "2" for a blocked region.
    std::string mainlandIPCheckUrl;
    /// Ends in "/tm", and answers the Unix time in seconds.
    std::string timeUrl;
};

}  // namespace ORVIK
