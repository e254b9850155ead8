/*
 * Looks assets up in the open bundles, in the order in which they were added, and then in the
 * built-in store. Opening and closing bundles changes the list that `FindScene`, `Resolve` and the
 * release methods walk. One global library serves all callers, and `LoadedAssets` hands out the
 * same object as the resolver.
 */
#include "engine/resources/resources.hpp"

#include "engine/core/global.hpp"

namespace engine {

void ResourceLibrary::OpenBuiltIn() {
    builtIn = AssetBundle::Open(AppFolders().readOnly / BuiltInFile);
}

std::shared_ptr<AssetBundle> ResourceLibrary::OpenBundle(const Path& file, std::optional<std::uint32_t> expectedCrc) {
    BundleFault ignored{};
    return OpenBundle(file, expectedCrc, ignored);
}

std::shared_ptr<AssetBundle> ResourceLibrary::OpenBundle(const Path& file, std::optional<std::uint32_t> expectedCrc,
                                                         BundleFault& fault) {
    fault = BundleFault::None;
    try {
        // When `Open` throws, nothing has been added yet, so the list stays as it was.
        return bundles.emplace_back(AssetBundle::Open(file, expectedCrc));
    } catch (const BundleReadError&) {
        fault = BundleFault::Unreadable;
    } catch (const FormatError&) {
        fault = BundleFault::Damaged;
    }
    return nullptr;
}

void ResourceLibrary::CloseBundle(const AssetBundle& bundle) {
    std::erase_if(bundles, [&](const auto& open) { return open.get() == &bundle; });
}

std::shared_ptr<SceneAsset> ResourceLibrary::FindScene(std::string_view name) {
    for (const auto& bundle : bundles) {
        // The first bundle that knows the name decides, even if its load gives null.
        if (const auto address = bundle->SceneAddress(name); !address.empty()) return bundle->Load<SceneAsset>(address);
    }
    return builtIn ? builtIn->Load<SceneAsset>(builtIn->SceneAddress(name)) : nullptr;
}

std::shared_ptr<Asset> ResourceLibrary::Resolve(std::string_view reference) {
    const std::size_t hash = reference.find('#');
    // "ui/icons#coin" gives the address "ui/icons" and leaves "coin" for the search below. Without
    // a '#', `hash` is `npos` and `substr` takes the whole reference.
    const std::string_view address = reference.substr(0, hash);
    resolving.Send(address);
    std::shared_ptr<Asset> asset;
    for (std::size_t i = 0; !asset && i < bundles.size(); ++i) asset = bundles[i]->LoadOrThrow(address);
    if (!asset && builtIn) asset = builtIn->LoadOrThrow(address);
    if (!asset || hash == std::string_view::npos) return asset;

    for (const auto& inner : asset->SubAssets()) {
        if (inner->Name() == reference.substr(hash + 1)) return inner;
    }
    return nullptr;
}

void ResourceLibrary::Release(const Asset& asset) {
    for (const auto& bundle : bundles) bundle->Release(asset);
}

void ResourceLibrary::ReleaseUnused() {
    // Letting go of one asset can leave those that it referred to unused.
    for (bool any = true; std::exchange(any, false);) {
        // `|=` doesn't short-circuit, so each pass asks every bundle. The loop ends after a pass
        // in which all of them returned false.
        for (const auto& bundle : bundles) any |= bundle->ReleaseUnused();
    }
}

ResourceLibrary& Resources() {
    return Global<ResourceLibrary>();
}

AssetResolver& LoadedAssets() {
    return Resources();
}

}  // namespace engine
