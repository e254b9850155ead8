/*
 * Builds the contents of a data folder in memory and writes them to disk as a separate step.
 * `Pack` imports and derives assets, loads them all through the engine, checks them, and encodes
 * them into the built-in file, the bundles and a manifest. The load doubles as the search for
 * references, from which the bundles are planned. `WriteDataFolder` then brings a folder in line
 * with that map, removing stale files before it writes.
 */
#include "pack/packer.hpp"

#include <fmt/format.h>

#include "assets/settings/constants.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "pack/bundle_plan.hpp"
#include "pack/manifest.hpp"

namespace pack {
namespace {

namespace Constants = ORVIK::Addressable::Constants;

std::string InBundleFolder(std::string_view fileName) {
    return fmt::format("{}/{}", Constants::ASSETBUNDLE_FOLDER_NAME, fileName);
}

/// Gives a place to the errors that have none, such as those about a payload.
template <class Load>
void Blaming(const engine::AssetRecord& asset, const Load& load) {
    try {
        load();
    } catch (const engine::ContentError&) {
        throw;
    } catch (const std::exception& error) {
        asset.fields.Fail(fmt::format("{}: {}", asset.address, error.what()));
    }
}

/// Reads a copy of the asset. All others are loaded by now, so whatever is resolved meanwhile is its own reference.
std::set<std::string> ReferencesOf(const engine::AssetRecord& asset) {
    std::set<std::string> addresses;
    // Lower case makes spellings that differ only in case count as one reference.
    const engine::Connection watching = engine::Resources().resolving.Add(
        [&](std::string_view address) { addresses.insert(engine::ToLower(address)); });
    // The handler refers to the local set, so it must be gone on return, also when reading throws.
    const engine::ScopeExit stop([&] { watching.Disconnect(); });

    const engine::AssetType& type = *engine::FindAssetType(asset.type);
    const auto copy = type.create();
    type.read(*copy, asset.fields);
    // Building happens while the handler still listens, so what a scene resolves then is counted
    // too.
    if (const auto* scene = dynamic_cast<const engine::SceneAsset*>(copy.get())) scene->Build();
    return addresses;
}

References LoadEverything(const Packing& packing) {
    std::vector<engine::AssetRecord> records;
    for (const auto& [key, asset] : packing.Assets()) records.push_back(asset);
    const auto everything = std::make_shared<engine::AssetBundle>("content", std::move(records));
    // Set before loading, so that assets can resolve one another. It stays in place after the
    // return, when the checks run.
    engine::Resources().SetBuiltIn(everything);

    for (const auto& [key, asset] : packing.Assets()) Blaming(asset, [&] { everything->LoadOrThrow(key); });
    References references;
    // A loop of its own: if it were merged with the loading, an asset's first load could pull in
    // another, whose references would be counted as its own.
    for (const auto& [key, asset] : packing.Assets()) Blaming(asset, [&] { references[key] = ReferencesOf(asset); });
    return references;
}

void Require(std::error_code error, const engine::Path& path) {
    if (error) throw std::runtime_error(fmt::format("can't write {}: {}", path.string(), error.message()));
}

}  // namespace

DataFolder Pack(std::vector<engine::Path> contentFolders) {
    Packing packing(std::move(contentFolders));
    RunSteps(Stage::Import, packing);
    RunSteps(Stage::Derive, packing);
    const References references = LoadEverything(packing);
    RunSteps(Stage::Check, packing);
    const BundlePlan plan = PlanBundles(packing, references);

    DataFolder files = packing.PlainFiles();
    files[std::string(engine::ResourceLibrary::BuiltInFile)] =
        engine::AssetBundle::Encode(plan.builtIn.name, plan.builtIn.assets);
    ManifestBuilder manifest;
    for (const Group& group : plan.groups) {
        engine::Bytes bundle = engine::AssetBundle::Encode(group.name, group.assets);
        // The manifest reads the bundle and gives its file name, so this has to come before the
        // bytes are moved away.
        const std::string path = InBundleFolder(manifest.Add(group, bundle));
        files[path] = std::move(bundle);
    }
    // Comes after the loop, once the manifest has been given every group.
    files[InBundleFolder(Constants::MAIN_MANIFEST_NAME)] = manifest.Finish();
    return files;
}

void WriteDataFolder(const DataFolder& files, const engine::Path& folder) {
    const engine::Path store = folder / engine::ResourceLibrary::BuiltInFile;
    Require(engine::Files().CreateFolders(folder), folder);
    // The built-in file doubles as the mark of a packed folder. Without it, only an empty or new
    // folder is accepted, so the removal below can't reach unrelated files.
    if (!engine::FileExists(store)) {
        if (!std::filesystem::is_empty(folder)) {
            throw std::runtime_error(folder.string() + " holds something other than packed content");
        }
        // Marks the folder as ours, should this run be cut short.
        Require(engine::Files().Write(store, {}), store);
    }

    // Collected first, because removing entries during the walk could upset the iterator.
    std::vector<engine::Path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Written with forward slashes on every platform, to match the keys of `files`.
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        if (!entry.is_directory() && !files.contains(path)) stale.push_back(entry.path());
    }
    // Done before the writing, so that an old file `a` makes way for a new `a/b`.
    for (const engine::Path& file : stale) Require(engine::Files().Remove(file), file);

    for (const auto& [path, content] : files) {
        const engine::Path file = folder / path;
        // A file that can't be read counts as different and is written.
        if (engine::Bytes present; !engine::Files().Read(file, present) && present == content) continue;
        Require(engine::Files().CreateFolders(file.parent_path()), file);
        Require(engine::Files().Write(file, content), file);
    }
}

}  // namespace pack
