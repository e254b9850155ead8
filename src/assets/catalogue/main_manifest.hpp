#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "assets/catalogue/bundle_file_tree.hpp"
#include "assets/loading/callbacks.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/asset.hpp"
#include "engine/scene/scenes.hpp"

namespace ORVIK::Addressable {

using VirtualTree::GroupManifest;

/// A type that writes itself to a binary writer and reads itself from a binary reader.
template <class T>
class IBinaryFormatter {
public:
    virtual ~IBinaryFormatter() = default;
    virtual void ToBytes(engine::ByteWriter& writer) const = 0;
    virtual void FromBytes(engine::ByteReader& reader) = 0;
};

class MainManifest;
/// Takes a manifest that has been read.
using ManifestCallback = std::function<void(std::shared_ptr<const MainManifest>)>;

/// The two groups that a bundle name can stand for; either may be null.
struct GroupPair {
    explicit operator bool() const { return assets || scenes; }

    const GroupManifest* assets = nullptr;
    const GroupManifest* scenes = nullptr;
};

/// One resource version of the bundle store: the content of a "groups.manifest". The tree stays bytes until it is first
/// needed, and whichever query comes first throws if it is damaged. The groups that the queries give live as long as
/// this does; names and paths are taken as they are.
class MainManifest final : public IBinaryFormatter<MainManifest>, public std::enable_shared_from_this<MainManifest> {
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

    /// Throws `engine::FormatError` when the texts are cut short. A wrong magic number is only logged. The tree is
    /// the rest of what the reader holds.
    void FromBytes(engine::ByteReader& reader) override;
    /// Needs the parsed tree.
    void ToBytes(engine::ByteWriter& writer) const override;
    /// The same over a whole file's bytes.
    static std::shared_ptr<MainManifest> FromBytes(engine::ByteSpan bytes);
    engine::Bytes ToBytes() const;

    /// Reads the package's copy; on failure these two end without a call.
    static engine::Routine LoadFromStreamingAssets(ManifestCallback onSucceed);
    /// Downloads the zipped copy of that version and unpacks it over the one in the persistent folder.
    static engine::Routine DownloadFromServer(std::string version, ManifestCallback onSucceed);

    /// Creates the folder on the way.
    static engine::Path GetMainManifestSavePath();
    /// Null when there is none or it can't be read.
    static std::shared_ptr<MainManifest> LoadFromPersistentData();
    /// Throws `IO::IOError`, and then the old file is as it was.
    void SaveToPersistentData() const;

    VirtualTree::BundleFileTree* ManifestTree() const;
    void SetManifestTree(std::unique_ptr<VirtualTree::BundleFileTree> value);
    /// Whether there is a tree with at least one group.
    bool IsTreeManifestValid() const { return ManifestTree() && !_manifestTree->manifests.empty(); }
    const GroupMap& manifestMap() const;

    bool ContainsManifest(std::string_view manifestName) const { return manifestMap().contains(manifestName); }
    bool ContainsAssetPath(std::uint32_t variant, std::string_view assetPath) const;
    bool ContainsSceneName(std::uint32_t variant, std::string_view sceneName) const;

    const GroupManifest* TryGetManifestByName(std::string_view manifestName) const;
    /// A name that ends in "_assets" or "_scenes" is that group; any other is tried with both endings.
    GroupPair TryGetManifestsByName(const std::string& manifestName) const;
    /// The same through two outputs, which start as null; whether either was found.
    bool TryGetManifestByName(const std::string& manifestName, const GroupManifest*& assetsManifest,
                              const GroupManifest*& scenesManifest) const {
        const GroupPair found = TryGetManifestsByName(manifestName);
        assetsManifest = found.assets;
        scenesManifest = found.scenes;
        return static_cast<bool>(found);
    }
    std::optional<VariantValue> TryGetValueByAssetPathAndVariant(std::string_view assetPath,
                                                                 std::uint32_t variant) const;
    const GroupManifest* TryGetManifestByAssetPathAndVariant(std::string_view assetPath, std::uint32_t variant) const;
    const GroupManifest* TryGetManifestBySceneNameAndVariant(std::string_view sceneName, std::uint32_t variant) const;

    // The loading halves, by a variant key; the loading API passes the active one. Paths are taken as they are.

    /// The variant's asset at that path: unknown paths and groups that aren't on the device are logged and give null.
    template <class T>
    std::shared_ptr<T> LoadAssetAtPath(std::string_view assetPath, std::uint32_t variantName,
                                       std::string_view subAssetName = {}) const {
        return PickSubAsset<T>(LoadAsset(assetPath, variantName), subAssetName);
    }
    /// From that group, by the path that it stores.
    template <class T>
    std::shared_ptr<T> LoadAssetAtPath(const GroupManifest& manifest, std::string_view assetPath,
                                       std::string_view subAssetName = {}) const {
        return PickSubAsset<T>(LoadAsset(manifest, assetPath), subAssetName);
    }
    /// Brings the scene's group to the device and loads it. A scene that this doesn't list is looked for in the
    /// built-in store, and is `FileLost` when it isn't there.
    engine::Routine WaitUtilSceneIsReady(std::string sceneName, std::uint32_t variant, FinishedCallback onFinished,
                                         ProgressCallback onProgress = {}) const;
    /// Then loads the scene; `onFinished` is also called on success, with `None`.
    engine::Routine LoadSceneAsync(std::string sceneName, std::uint32_t variant, engine::LoadSceneMode loadSceneMode,
                                   FinishedCallback onFinished, ProgressCallback onProgress = {}) const;

    std::string resourceVersion;
    std::string engineVersion;
    std::string appVersion;

private:
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view assetPath, std::uint32_t variant) const;
    std::shared_ptr<engine::Asset> LoadAsset(const GroupManifest& manifest, std::string_view assetPath) const;

    /// The asset itself without a name; else the first of its sub-assets, or itself, that has the name and is a `T`.
    template <class T>
    static std::shared_ptr<T> PickSubAsset(const std::shared_ptr<engine::Asset>& asset, std::string_view subAssetName) {
        if (!asset || subAssetName.empty()) return std::dynamic_pointer_cast<T>(asset);
        for (const auto& inner : asset->SubAssets()) {
            if (inner->Name() != subAssetName) continue;
            if (auto typed = std::dynamic_pointer_cast<T>(inner)) return typed;
        }
        return asset->Name() == subAssetName ? std::dynamic_pointer_cast<T>(asset) : nullptr;
    }

    const GroupManifest* GroupOf(std::optional<const VirtualTree::VariantValue*> value) const;

    engine::Bytes _manifestTreeBytes;
    mutable std::unique_ptr<VirtualTree::BundleFileTree> _manifestTree;
    mutable GroupMap _manifestMap;
};

}  // namespace ORVIK::Addressable
