#pragma once

#include "assets/catalogue/tree_node.hpp"
#include "engine/core/files.hpp"
#include "engine/core/strings.hpp"

namespace VirtualTree {

/// The catalogue of a manifest: the groups, and the root of a tree of lower-case asset paths whose files say which
/// group holds them. The packer builds it, and the game only reads it.
class BundleFileTree final : public TreeNode {
public:
    BundleFileTree() { _root = this; }

    /// Throws `engine::FormatError`.
    static std::unique_ptr<BundleFileTree> FromBytes(engine::ByteReader& reader);
    static std::unique_ptr<BundleFileTree> FromBytes(engine::ByteSpan bytes);
    /// Null when there is no such file.
    static std::unique_ptr<BundleFileTree> FromPath(const engine::Path& path);
    void ToBytes(engine::ByteWriter& writer) const override;
    /// A failure is logged.
    void SaveToPath(const engine::Path& path) const;

    /// By a path in any case, with either slash, and with or without its extension. Null when there is none.
    const FileNode* TryGetNode(std::string_view path) const;
    /// Nothing when there is no such file; null inside when it has nothing for that variant.
    std::optional<const VariantValue*> TryGetFile(std::string_view path, std::uint32_t variant) const;
    /// The same by a scene's lower-case name. Only a tree that was read knows its scenes.
    std::optional<const VariantValue*> TryGetScene(std::string_view sceneName, std::uint32_t variant) const;

    /// Makes the directories on the way. The first path names the root; one that begins otherwise is logged and left
    /// out.
    void AddTreeNode(std::string_view path, NodeData nodeData, NodeType type);
    void AddToAll(const TreeNode& node);
    void AddSceneNode(const SceneNode& node) { sceneNodeDict[node.SceneName()] = &node; }

    std::string treeName = "VirtualFileTree";
    std::vector<GroupManifest> manifests;
    std::uint32_t activeVariant = 0;

private:
    /// Every node by its full path, and the files among them.
    engine::StringMap<const TreeNode*> allNodeDict;
    engine::StringMap<const FileNode*> allFileNodeDict;
    /// What earlier lookups found, by the spelling that they asked for.
    mutable engine::StringMap<const FileNode*> cachedFileNodeDict;
    engine::StringMap<const SceneNode*> sceneNodeDict;
};

}  // namespace VirtualTree
