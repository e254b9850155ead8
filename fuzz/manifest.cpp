// The bundle manifest, "groups.manifest", with the virtual file tree inside it, as the launch reads it from the
// package, the persistent folder or a server.
#include "assets/catalogue/main_manifest.hpp"
#include "support/fuzz_support.hpp"

namespace {

using ORVIK::Addressable::MainManifest;

/// Addresses that the shipped tree has, in the spellings that the game asks for them by.
constexpr std::string_view Paths[] = {"UI/Prefab/UIMainPanel",
                                      "ui/prefab/uimainpanel.template",
                                      "Assets\\Game\\UI\\Prefab\\UIMainPanel",
                                      "Sound/Music/main",
                                      "",
                                      "/",
                                      "a/../b"};

/// The first query decodes the tree, and may find it damaged, as the launch's check does.
bool TreeIsUsable(const MainManifest& manifest) {
    try {
        return manifest.IsTreeManifestValid();
    } catch (const engine::FormatError&) {
        return false;
    }
}

void Query(const MainManifest& manifest) {
    for (const auto& [name, group] : manifest.manifestMap()) {
        if (!engine::StaysInside(group->FileName())) fuzz::Fault("a group's file would be outside its folder");
        manifest.TryGetManifestsByName(name);
        for (const std::string& dependency : group->dependencies) manifest.TryGetManifestByName(dependency);
    }
    for (const std::string_view path : Paths) {
        for (const std::uint32_t variant : {0u, 1u, 0x10u}) {
            manifest.ContainsAssetPath(variant, path);
            manifest.ContainsSceneName(variant, path);
            manifest.TryGetValueByAssetPathAndVariant(path, variant);
            manifest.TryGetManifestBySceneNameAndVariant(path, variant);
        }
    }
}

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    WriteSeed(folder, "groups.manifest", ReadFile(DataFolder() / "AddressableAssetBundles/groups.manifest"));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FreshEngine engine;
    std::shared_ptr<MainManifest> manifest;
    try {
        manifest = MainManifest::FromBytes({data, size});
    } catch (const engine::FormatError&) {
        return 0;
    }
    if (!TreeIsUsable(*manifest)) return 0;
    Query(*manifest);
    // What was read writes what reads back the same.
    const engine::Bytes once = manifest->ToBytes();
    if (MainManifest::FromBytes(once)->ToBytes() != once) fuzz::Fault("a manifest doesn't read back what it wrote");
    return 0;
}
