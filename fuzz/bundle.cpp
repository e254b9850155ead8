// A bundle file, as the game opens it from the persistent folder and loads each of its assets.
#include "engine/graphics/texture.hpp"
#include "engine/resources/resources.hpp"
#include "support/fuzz_support.hpp"

namespace {

/// The small bundles of the package.
constexpr std::string_view Seeds[] = {"common_scenes", "shared_assets"};

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "AddressableAssetBundles")) {
        const std::string name = entry.path().filename();
        for (const std::string_view seed : Seeds) {
            if (name.starts_with(seed)) WriteSeed(folder, name, ReadFile(entry.path()));
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FreshEngine engine;
    const engine::Path file = engine.Persistent() / "AddressableAssetBundles/bundle";
    fuzz::WriteFile(file, {data, size});
    const auto bundle = engine::Resources().OpenBundle(file);
    if (!bundle) return 0;
    // A damaged asset is logged and loads as null.
    for (const std::string& path : bundle->Paths()) {
        if (const auto texture = bundle->Load<engine::Texture>(path)) {
            try {
                texture->ReadPixels();
            } catch (const engine::FormatError&) {
            }
        } else {
            bundle->Load(path);
        }
    }
    return 0;
}
