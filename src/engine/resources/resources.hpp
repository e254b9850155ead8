#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/listeners.hpp"
#include "engine/resources/asset_bundle.hpp"
#include "engine/scene/object_template.hpp"

namespace engine {

/// Everything that assets can be loaded from: the built-in store, which comes with the program, and the open bundles.
/// References between assets are resolved across all of them.
class ResourceLibrary final : public AssetResolver {
public:
    /// The built-in store's file in the read-only folder.
    static constexpr std::string_view BuiltInFile = "builtin.assets";

    /// Opens the store of the read-only folder. Throws `FormatError` with the reason when it is missing or damaged.
    void OpenBuiltIn();
    void SetBuiltIn(std::shared_ptr<AssetBundle> store) { builtIn = std::move(store); }

    /// From the built-in store alone, by address; null when it has no such `T`.
    template <class T = Asset>
    std::shared_ptr<T> Load(std::string_view address) {
        return builtIn ? builtIn->Load<T>(address) : nullptr;
    }

    /// Every `T` below a folder of the built-in store.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        if (!builtIn) return assets;
        for (const std::string& address : builtIn->AddressesIn(folder)) {
            if (auto asset = builtIn->Load<T>(address)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// Why a bundle didn't open.
    enum class BundleFault { None, Unreadable, Damaged };

    /// Null when the file can't be read, is damaged, or hasn't the expected CRC-32.
    std::shared_ptr<AssetBundle> OpenBundle(const Path& file, std::optional<std::uint32_t> expectedCrc = {});
    /// Also tells which of these it was: a file that can't be read for now may be whole.
    std::shared_ptr<AssetBundle> OpenBundle(const Path& file, std::optional<std::uint32_t> expectedCrc,
                                            BundleFault& fault);
    void AddBundle(std::shared_ptr<AssetBundle> bundle) { bundles.push_back(std::move(bundle)); }
    /// Assets that were taken from it stay alive.
    void CloseBundle(const AssetBundle& bundle);

    /// By its name, whatever the case, in the open bundles and then in the built-in store.
    std::shared_ptr<SceneAsset> FindScene(std::string_view name);
    /// "address" or "address#sub-asset", in the open bundles and then in the built-in store.
    std::shared_ptr<Asset> Resolve(std::string_view reference) override;

    void Release(const Asset& asset);
    /// Frees the assets of bundles that nothing refers to any more. Those of the built-in store stay.
    void ReleaseUnused();

    /// The address of each reference as it is resolved, from which the packer learns what depends on what.
    Listeners<std::string_view> resolving;

private:
    std::shared_ptr<AssetBundle> builtIn;
    std::vector<std::shared_ptr<AssetBundle>> bundles;
};

ResourceLibrary& Resources();

}  // namespace engine
