#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/asset.hpp"
#include "engine/scene/fields.hpp"

namespace ORVIK::Addressable {

namespace Constants {
/// Bytes in a MiB, which the settings' defaults count in.
inline constexpr std::int64_t MB = std::int64_t{1024} * 1024;
}  // namespace Constants

/// Where bundles come from.
enum class EMode {
    /// Nowhere: the launch skips them, and nothing can be loaded from one.
    Development,
    /// The package and the persistent folder only.
    NoneServer,
    /// Also the build's output folder.
    LocalServer,
    /// Also the domains that the update service names.
    PrivateServer,
    /// As `PrivateServer`, and the service is told the device's id.
    PublicServer,
};

/// The asset library's settings, from the built-in store.
class AddressableSettings final : public engine::Asset {
public:
    static void Describe(engine::Fields<AddressableSettings>& fields);

    /// Null when the store has none, which is logged.
    static AddressableSettings* Instance();

    std::string customId() const { return extendID.empty() ? "Default" : extendID; }
    bool LogOnLoadAssetBundleFromMemory() const { return false; }

    /// Eight groups of sixteen. A stored list of another length gives way to the defaults.
    std::vector<std::string>& VariantNames();
    std::vector<std::string> GetVariantGroupNames(std::size_t group);
    /// More than sixteen run on into the following groups.
    void SetVariantGroupNames(std::size_t group, std::span<const std::string> names);

    EMode mode = EMode::Development;
    /// With the custom id, these three make the path of the files on a server.
    std::string bundleId;
    std::string platform;
    std::string channel;
    std::string extendID;
    /// The update service's address, without a path. When empty, its queries fail at once.
    std::string updateServiceUrl;
    /// Goes before every asset path that doesn't start with "Assets/".
    std::string prefixPath;
    /// The resource version of the bundles in the package.
    std::string lastEditorBuildVersion;
    /// Shared by the running transfers; 0 is no cap.
    std::int64_t maxDownloadBytePerSecond = 10 * Constants::MB;
    int maxExecutableRequestCount = 4;
    std::string encryptKey;

    // Stored for build tools, and not read by the game.
    bool logOnLoadAssetBundleFromMemory = false;
    std::vector<std::string> buildVariantNames;
    std::uint32_t activeVariant = 0;
    bool enableLZ4Compress = true;
    bool incrementalBuild = true;
    bool strictMode = true;

private:
    std::vector<std::string> variantNames;
};

}  // namespace ORVIK::Addressable
