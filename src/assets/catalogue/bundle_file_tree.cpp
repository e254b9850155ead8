/*
 * Reads, writes and searches the catalogue tree. Paths are brought to one spelling both when nodes
 * are added and when files are looked up. A lookup tries the earlier finds, then the dictionary of
 * full paths, and walks the tree last. The dictionaries hold plain pointers to nodes, so their
 * entries are good only while those nodes live.
 */
#include "assets/catalogue/bundle_file_tree.hpp"

#include "assets/settings/constants.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace VirtualTree {
namespace {

using ORVIK::Addressable::Constants::FORWARD_SLASH;
constexpr std::string_view Slash(&FORWARD_SLASH, 1);
constexpr int DeepestPath = 64;

// `Assets\UI\Icon.PNG` becomes `assets/ui/icon.png`.
std::string EnsurePath(std::string_view path) {
    return engine::ToLower(engine::ReplaceAll(path, "\\", Slash));
}

// Needs at least one segment. For `assets/ui/icon`, the root has to be `assets`, its child `ui` is
// searched with `ui/icon`, and the children of `ui` are tested as files against `icon`. The first
// match in child order wins.
const FileNode* Search(const TreeNode& node, std::span<const std::string_view> segments) {
    if (segments.size() == 1) {
        // A directory is no result, even when its name fits the last segment.
        const auto* file = dynamic_cast<const FileNode*>(&node);
        return file && file->IsMatchFileName(segments.front()) ? file : nullptr;
    }
    if (node.NodeName() != segments.front()) return nullptr;
    for (std::size_t i = 0; const TreeNode* child = node.Item(i); ++i) {
        if (const FileNode* found = Search(*child, segments.subspan(1))) return found;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<BundleFileTree> BundleFileTree::FromBytes(engine::ByteReader& reader) {
    // Made on the heap before anything is read, because the constructor stores the tree's own
    // address as its root. The fields then follow in the order in which `ToBytes` writes them.
    auto tree = std::make_unique<BundleFileTree>();
    tree->treeName = reader.ReadString();
    tree->activeVariant = reader.Read<std::uint32_t>();
    for (auto left = ReadCount(reader); left > 0; --left) tree->manifests.push_back(GroupManifest::FromBytes(reader));
    tree->CopyFrom(std::move(*ReadFromBytes(reader, *tree, nullptr, DeepestPath)));
    return tree;
}

std::unique_ptr<BundleFileTree> BundleFileTree::FromBytes(engine::ByteSpan bytes) {
    engine::ByteReader reader(bytes);
    return FromBytes(reader);
}

std::unique_ptr<BundleFileTree> BundleFileTree::FromPath(const engine::Path& path) {
    return engine::FileExists(path) ? FromBytes(ORVIK::IO::ReadAllBytes(path)) : nullptr;
}

void BundleFileTree::ToBytes(engine::ByteWriter& writer) const {
    writer.WriteString(treeName);
    writer.Write(activeVariant);
    writer.Write(static_cast<std::int32_t>(manifests.size()));
    for (const GroupManifest& group : manifests) group.ToBytes(writer);
    // Named with its class: an unqualified call would come back to this override and never end.
    TreeNode::ToBytes(writer);
}

void BundleFileTree::SaveToPath(const engine::Path& path) const {
    engine::ByteWriter writer;
    ToBytes(writer);
    if (const std::error_code error = engine::Files().Write(path, writer.Data())) engine::LogError(error.message());
}

const FileNode* BundleFileTree::TryGetNode(std::string_view path) const {
    const std::string normal = EnsurePath(path);
    if (const auto known = cachedFileNodeDict.find(normal); known != cachedFileNodeDict.end()) return known->second;
    if (const auto known = allFileNodeDict.find(normal); known != allFileNodeDict.end()) return known->second;
    const FileNode* found = Search(*this, engine::Split(normal, Slash));
    // Only finds are kept; a path that isn't there is searched for again each time.
    if (found) cachedFileNodeDict.emplace(normal, found);
    return found;
}

std::optional<const VariantValue*> BundleFileTree::TryGetFile(std::string_view path, std::uint32_t variant) const {
    const FileNode* node = TryGetNode(path);
    // An optional that holds a null pointer still counts as filled, so a caller that needs a value
    // has to check both layers, as `value_or(nullptr)` does.
    return node ? std::optional(node->TryGetVariantResult(variant)) : std::nullopt;
}

std::optional<const VariantValue*> BundleFileTree::TryGetScene(std::string_view sceneName,
                                                               std::uint32_t variant) const {
    const auto found = sceneNodeDict.find(sceneName);
    return found == sceneNodeDict.end() ? std::nullopt : std::optional(found->second->TryGetVariantResult(variant));
}

void BundleFileTree::AddTreeNode(std::string_view path, NodeData nodeData, NodeType type) {
    const std::string normal = EnsurePath(path);
    // Tested before the root gets its name, so that such a path can't become the root. It is left
    // out without a log line.
    if (normal.starts_with("packages")) return;
    const std::vector<std::string_view> segments = engine::Split(normal, Slash);
    if (NodeName().empty()) SetNodeName(std::string(segments.front()));
    if (NodeName() != segments.front()) return engine::LogError("Error Add Node:" + normal);
    // A path of one segment can name the root, but its data isn't stored.
    if (segments.size() < 2) return;

    TreeNode* node = this;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const std::string name(engine::Trim(segments[i]));
        TreeNode* child = node->GetChild(name);
        // Only the last segment gets the given type: `assets/ui/icon.png` as a file makes the
        // directory `ui`, then the file `icon.png`. A node that is already there keeps its type,
        // and its data is replaced below.
        node = child ? child : &node->AddChild(Create(i + 1 == segments.size() ? type : NodeType::Directory, name));
    }
    node->data = std::move(nodeData);
}

void BundleFileTree::AddToAll(const TreeNode& node) {
    const std::string fullPath = node.GetFullPath();
    // A later node with the same full path takes the earlier one's place.
    allNodeDict[fullPath] = &node;
    if (const auto* file = dynamic_cast<const FileNode*>(&node)) allFileNodeDict[fullPath] = file;
}

}  // namespace VirtualTree
