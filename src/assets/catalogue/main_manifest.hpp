#pragma once

#include <memory>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "assets/catalogue/bundle_file_tree.hpp"

namespace ORVIK::Addressable {

using VirtualTree::GroupManifest;

/// The two groups that a bundle name can stand for; either may be null.
struct GroupPair {
    explicit operator bool() const { return assets || scenes; }

    const GroupManifest* assets = nullptr;
    const GroupManifest* scenes = nullptr;
};

/// One resource version of the bundle store: the content of a "groups.manifest". The tree stays bytes until it is first
/// needed, and whichever query comes first throws if it is damaged. The groups that the queries give live as long as
/// this does; names and paths are taken as they are.
class MainManifest {
public:
    using GroupMap = tsl::ordered_map<std::string, const GroupManifest*, engine::StringHash, std::equal_to<>>;

    /// One variant of an asset, with the group whose manifest lists it.
    struct VariantValue {
        /// As the tree stores it, with its extension.
        std::string assetPath;
        const GroupManifest* manifest = nullptr;
    };

    MainManifest() = default;
    /// For this engine and this application.
    explicit MainManifest(std::string resourceVersion);

    /// Throws `engine::FormatError` when the texts are cut short. A wrong magic number is only logged.
    static std::shared_ptr<MainManifest> FromBytes(engine::ByteSpan bytes);
    engine::Bytes ToBytes() const;

    /// Creates the folder on the way.
    static engine::Path GetMainManifestSavePath();
    /// Null when there is none or it can't be read.
    static std::shared_ptr<MainManifest> LoadFromPersistentData();
    /// Throws `IO::IOError`, and then the old file is as it was.
    void SaveToPersistentData() const;

    VirtualTree::BundleFileTree* ManifestTree() const;
    void SetManifestTree(std::unique_ptr<VirtualTree::BundleFileTree> value);
    /// Whether there is a tree with at least one group.
    bool IsTreeManifestValid() const { return ManifestTree() && !tree->manifests.empty(); }
    const GroupMap& ManifestMap() const;

    bool ContainsManifest(std::string_view manifestName) const { return ManifestMap().contains(manifestName); }
    bool ContainsAssetPath(std::uint32_t variant, std::string_view assetPath) const;
    bool ContainsSceneName(std::uint32_t variant, std::string_view sceneName) const;

    const GroupManifest* TryGetManifestByName(std::string_view manifestName) const;
    /// A name that ends in "_assets" or "_scenes" is that group; any other is tried with both endings.
    GroupPair TryGetManifestsByName(const std::string& manifestName) const;
    std::optional<VariantValue> TryGetValueByAssetPathAndVariant(std::string_view assetPath,
                                                                 std::uint32_t variant) const;
    const GroupManifest* TryGetManifestByAssetPathAndVariant(std::string_view assetPath, std::uint32_t variant) const;
    const GroupManifest* TryGetManifestBySceneNameAndVariant(std::string_view sceneName, std::uint32_t variant) const;

    std::string resourceVersion;
    std::string engineVersion;
    std::string appVersion;

private:
    const GroupManifest* GroupOf(std::optional<const VirtualTree::VariantValue*> value) const;

    engine::Bytes treeBytes;
    mutable std::unique_ptr<VirtualTree::BundleFileTree> tree;
    mutable GroupMap manifestMap;
};

}  // namespace ORVIK::Addressable
