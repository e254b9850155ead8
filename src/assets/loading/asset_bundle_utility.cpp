/*
 * Serves bundles from a process-wide table of open ones, keyed by name and stamped with a CRC, and
 * turns to the files in the persistent folder only when the table has no match. A name that is
 * loaded with another CRC is closed first, with its stale dependencies, so that the disk load can
 * take its place. A second shared set remembers files that failed their check and couldn't be
 * deleted; the request checks treat such a file as absent until it has been written anew. Nothing
 * here fetches a file: one that isn't on the disk gives null.
 */
#include "assets/loading/asset_bundle_utility.hpp"

#include <algorithm>
#include <set>

#include "assets/settings/addressable_log.hpp"
#include "assets/settings/constants.hpp"
#include "engine/core/global.hpp"
#include "engine/resources/resources.hpp"

namespace ORVIK::Addressable::AssetBundleUtility {
namespace {

/// The loaded bundles by their names, for the whole process.
engine::StringMap<AssetBundleInfo>& _memoryAssetBundleInfoDic() {
    return engine::Global<engine::StringMap<AssetBundleInfo>>();
}

/// Files found damaged that couldn't be deleted.
struct DamagedFiles {
    std::set<engine::Path> paths;
};

std::set<engine::Path>& DamagedPaths() {
    return engine::Global<DamagedFiles>().paths;
}

// Taking the entry out first means that the table no longer lists the bundle while it closes, and
// the extracted node keeps it alive until the call returns. A name that isn't loaded does nothing.
void Unload(const std::string& name) {
    if (const auto entry = _memoryAssetBundleInfoDic().extract(name))
        engine::Resources().CloseBundle(*entry.mapped().assetBundle);
}

}  // namespace

engine::Path GetSavePath(const GroupManifest& manifest) {
    // Where this fails, so does the write that follows, which reports it.
    engine::Files().CreateFolders(Constants::LocalFolderPath());
    return Constants::LocalFolderPath() / manifest.FileName();
}

const AssetBundleInfo* TryGetInfoByNameInMemory(std::string_view name) {
    const auto found = _memoryAssetBundleInfoDic().find(name);
    return found == _memoryAssetBundleInfoDic().end() ? nullptr : &found->second;
}

bool IsValidInMemory(const GroupManifest& manifest) {
    const AssetBundleInfo* info = TryGetInfoByNameInMemory(manifest.name);
    return info && info->crc == manifest.crc;
}

// The entry is filed under the bundle's own name but looked up by the manifest's, so the two must
// agree. Since an existing entry wins, a stale one has to be unloaded before this call.
void AddToMemory(const Bundle& bundle, std::uint32_t crc) {
    _memoryAssetBundleInfoDic().try_emplace(bundle->Name(), AssetBundleInfo{bundle, crc});
}

void RemoveInvalidFromMemory(const MainManifest& mainManifest, const GroupManifest& manifest,
                             const AssetBundleInfo& info) {
    // The entry that `info` is may go with the dependencies' unloading.
    const Bundle bundle = info.assetBundle;
    // A dependency whose CRC still matches stays open, because other loaded groups can be using
    // it.
    for (const std::string& name : manifest.dependencies) {
        const GroupManifest* dependency = mainManifest.TryGetManifestByName(name);
        if (dependency && !IsValidInMemory(*dependency)) Unload(name);
    }
    // Looked up afresh, as `info` may dangle by now. Comparing the bundle makes sure that only the
    // one this call was made for is closed.
    const AssetBundleInfo* loaded = TryGetInfoByNameInMemory(manifest.name);
    if (loaded && loaded->assetBundle == bundle) Unload(manifest.name);
}

// Memory is asked first: a bundle that is open with the right CRC needs no file at all.
bool IsNeedRequest(const GroupManifest& manifest) {
    if (IsValidInMemory(manifest)) return false;
    const engine::Path path = GetSavePath(manifest);
    return !engine::FileExists(path) || DamagedPaths().contains(path);
}

void OnFileReplaced(const GroupManifest& manifest) {
    DamagedPaths().erase(GetSavePath(manifest));
}

// The `embedded` flag alone isn't enough, since the package may hold another build of the group.
// With a wanted CRC of 7, a package that lists 7 spares the download, and one that lists 5
// doesn't.
bool IsNeedDownload(const MainManifest& packMainManifest, const GroupManifest& manifest) {
    const GroupManifest* packed = manifest.embedded ? packMainManifest.TryGetManifestByName(manifest.name) : nullptr;
    return IsNeedRequest(manifest) && !(packed && packed->crc == manifest.crc);
}

// The pointers lead into `mainManifest` and the caller's span, so both must outlive the result.
// Only direct dependencies are followed, and names that the manifest doesn't know are skipped. For
// A, which needs C, and then B, which needs C and A, the result is C, A, B.
std::vector<const GroupManifest*> GetManifestsWithDependencies(const MainManifest& mainManifest,
                                                               std::span<const GroupManifest> manifests) {
    std::vector<const GroupManifest*> result;
    const auto add = [&](const GroupManifest* group) {
        if (group && std::ranges::find(result, group->name, &GroupManifest::name) == result.end()) {
            result.push_back(group);
        }
    };
    for (const GroupManifest& group : manifests) {
        for (const std::string& name : group.dependencies) add(mainManifest.TryGetManifestByName(name));
        add(&group);
    }
    return result;
}

Bundle LoadWithDependencies(const MainManifest& mainManifest, const GroupManifest& targetManifest) {
    Bundle target;
    for (const GroupManifest* group : GetManifestsWithDependencies(mainManifest, {&targetManifest, 1})) {
        Bundle bundle = Load(mainManifest, *group);
        // Only the target's bundle is returned. The dependencies' are dropped here and stay open
        // because the table holds them.
        if (group->name == targetManifest.name) target = std::move(bundle);
    }
    return target;
}

Bundle Load(const MainManifest& mainManifest, const GroupManifest& manifest) {
    const Bundle loaded = LoadFromMemory(mainManifest, manifest);
    return loaded ? loaded : LoadFromPersistentData(mainManifest, manifest);
}

Bundle LoadFromMemory(const MainManifest& mainManifest, const GroupManifest& manifest) {
    const AssetBundleInfo* info = TryGetInfoByNameInMemory(manifest.name);
    if (!info) return nullptr;
    if (info->crc == manifest.crc) return info->assetBundle;
    Logger::Info("内存中AB包不匹配，它自己和它的依赖都进行卸载：{}", info->assetBundle->Name());
    // This must come before the disk load: with the old entry in place, AddToMemory would keep it
    // and the new bundle would never be found.
    RemoveInvalidFromMemory(mainManifest, manifest, *info);
    return nullptr;
}

Bundle LoadFromPersistentData(const MainManifest& mainManifest, const GroupManifest& manifest) {
    const engine::Path path = GetSavePath(manifest);
    if (!engine::FileExists(path)) return nullptr;

    using enum engine::ResourceLibrary::BundleFault;
    engine::ResourceLibrary::BundleFault fault{};
    Bundle bundle = engine::Resources().OpenBundle(path, manifest.crc, fault);
    if (bundle) {
        Logger::Info("CRC【{}】实际匹配且是使用中版本{}，从PersistentData加载同名AB包：{}", manifest.crc,
                     mainManifest.resourceVersion, manifest.name);
        AddToMemory(bundle, manifest.crc);
    } else if (fault == Unreadable) {
        Logger::Error("can't read the bundle {} for now, and keep it", path.string());
    } else {
        Logger::Info("CRC【{}】不匹配, 这种情况不应该发生，以防万一把AB包删除了：{}", manifest.crc, manifest.name);
        if (const std::error_code error = engine::Files().Remove(path)) {
            Logger::Error("can't delete the damaged bundle {}, which is fetched again all the same: {}", path.string(),
                          error.message());
            // The file still exists, so without this mark IsNeedRequest would take it for good and
            // it would never be fetched again. After a successful delete its absence says enough.
            DamagedPaths().insert(path);
        }
    }
    return bundle;
}

}  // namespace ORVIK::Addressable::AssetBundleUtility
