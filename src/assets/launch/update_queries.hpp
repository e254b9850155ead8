#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/routine.hpp"

/// The two questions to the update service. Each probes the network first, and no failure of theirs stops the launch.
namespace ORVIK::Addressable::UpdateQueries {

/// What the server says of the installed app: whether a newer one may or must be fetched, and what to tell the player.
struct AppUpdate {
    bool optionalUpdate = false;
    bool forceUpdate = false;
    std::string text;
};

/// What the server says of the packed content: the version to be on, and where to fetch it.
struct HotUpdate {
    std::string resourceVersion;
    /// The download domains, separated by commas.
    std::string serverUrl;
    /// Seconds; -1 for no change.
    int timeout = -1;
};

/// The answers of the service, as its body. Nothing for one that can't be read, which is logged with the address.
std::optional<AppUpdate> ParseAppUpdate(const std::string& url, const std::string& body);
std::optional<HotUpdate> ParseHotUpdate(const std::string& url, const std::string& body);

using AppUpdateCallback =
    std::function<void(bool optionalUpdate, bool forceUpdate, const std::string& updateBonusText)>;
using HotUpdateCallback =
    std::function<void(const std::string& resourceVersion, const std::string& serverUrl, int timeout)>;

}  // namespace ORVIK::Addressable::UpdateQueries
