/*
 * Gathers the bundle tree of the main manifest: Add enters one group at a time with its assets,
 * and Finish wraps the tree in a manifest and gives its bytes. Finish comes once, after the last
 * Add.
 */
#include "pack/manifest.hpp"

#include "assets/settings/constants.hpp"
#include "engine/resources/resources.hpp"

namespace pack {

using namespace ORVIK::Addressable;

std::string ManifestBuilder::Add(const Group& group, engine::ByteSpan bundle) {
    for (const engine::AssetRecord& asset : group.assets) {
        const bool isScene = asset.path.ends_with(engine::SceneAsset::Extension);
        const VirtualTree::VariantItem item{Constants::DEFAULT_GROUP_VARIANT_VALUE, {asset.path, group.name}};
        tree->AddTreeNode(asset.path, {{item}}, isScene ? VirtualTree::NodeType::Scene : VirtualTree::NodeType::File);
    }
    // The checksum and size are taken from the finished bytes of the bundle, so these must not
    // change afterwards. The file's name is asked of the stored entry, once it is filled in.
    tree->manifests.push_back({
        .crc = engine::Crc32(bundle),
        .size = std::ssize(bundle),
        .name = group.name,
        .embedded = true,
        .beforeCode = group.needed == Needed::BeforeCode,
        .beforeGame = group.needed == Needed::BeforeGame,
        .isScene = group.name.ends_with(Constants::SCENE_ASSETBUNDLE_NAME_SUFFIX),
        .dependencies = {group.dependencies.begin(), group.dependencies.end()},
    });
    return tree->manifests.back().FileName();
}

engine::Bytes ManifestBuilder::Finish() {
    const auto settings = engine::Resources().Load<AddressableSettings>("AddressableSettings");
    MainManifest manifest(settings ? settings->lastEditorBuildVersion : "");
    // The tree is handed over here, which leaves the builder without one.
    manifest.SetManifestTree(std::move(tree));
    return manifest.ToBytes();
}

}  // namespace pack
