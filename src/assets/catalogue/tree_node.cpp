#include "assets/catalogue/tree_node.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "assets/catalogue/bundle_file_tree.hpp"
#include "assets/settings/constants.hpp"

namespace VirtualTree {
namespace {

using ORVIK::Addressable::Constants::DOT;
using ORVIK::Addressable::Constants::FORWARD_SLASH;

/// The two words that say whether a part of a record follows.
struct Marker {
    std::uint64_t present;
    std::uint64_t absent;
};

constexpr Marker DataMarker{TreeNode::NodeDataStart, TreeNode::NullDataCheck};
constexpr Marker ChildrenMarker{TreeNode::NodeChildrenStart, TreeNode::NullChildrenCheck};

[[noreturn]] void FailParsing() {
    throw engine::FormatError("Error Bytes Parsing");
}

bool ReadMarker(engine::ByteReader& reader, Marker marker) {
    const auto word = reader.Read<std::uint64_t>();
    if (word != marker.present && word != marker.absent) FailParsing();
    return word == marker.present;
}

}  // namespace

std::unique_ptr<TreeNode> TreeNode::Create(NodeType type, std::string name) {
    switch (type) {
        case NodeType::Default:
        case NodeType::Directory: return std::make_unique<DirectoryNode>(std::move(name));
        case NodeType::File: return std::make_unique<FileNode>(std::move(name));
        case NodeType::Scene: return std::make_unique<SceneNode>(std::move(name));
    }
    FailParsing();
}

const std::string& TreeNode::GetFullPath() const {
    if (!_fullPath) _fullPath = parentNode ? parentNode->GetFullPath() + FORWARD_SLASH + _nodeName : _nodeName;
    return *_fullPath;
}

TreeNode& TreeNode::AddChild(std::unique_ptr<TreeNode> child) {
    child->_root = _root;
    child->parentNode = this;
    hasChildList = true;
    if (_root) _root->AddToAll(*child);
    return *childrenNodes.emplace_back(std::move(child));
}

TreeNode* TreeNode::GetChild(std::string_view childName) const {
    const auto found = std::ranges::find(childrenNodes, childName, &TreeNode::_nodeName);
    return found == childrenNodes.end() ? nullptr : found->get();
}

TreeNode* TreeNode::FindNodeByName(std::string_view wanted) {
    TreeNode* found = nullptr;
    WalkNodes([&](TreeNode& node) {
        if (node._nodeName == wanted) found = &node;
        return found != nullptr;
    });
    return found;
}

void TreeNode::WalkNodes(const std::function<bool(TreeNode&)>& stop) {
    if (!stop || !hasChildList) return;
    for (std::vector<TreeNode*> pending = {this}; !pending.empty();) {
        TreeNode& node = *pending.back();
        pending.pop_back();
        if (stop(node)) return;
        for (const auto& child : node.childrenNodes) pending.push_back(child.get());
    }
}

void TreeNode::CopyFrom(TreeNode&& other) {
    _nodeName = std::move(other._nodeName);
    data = std::move(other.data);
    childrenNodes = std::exchange(other.childrenNodes, {});
    hasChildList = other.hasChildList;
    parentNode = other.parentNode;
    _root = other._root;
    for (const auto& child : childrenNodes) child->parentNode = this;
}

void TreeNode::ToBytes(engine::ByteWriter& writer) const {
    writer.WriteString(_nodeName);
    writer.Write(Type());
    writer.Write(data ? DataMarker.present : DataMarker.absent);
    if (data) data->ToBytes(writer);
    writer.Write(hasChildList ? ChildrenMarker.present : ChildrenMarker.absent);
    if (hasChildList) writer.Write(static_cast<std::int32_t>(childrenNodes.size()));
    for (const auto& child : childrenNodes) child->ToBytes(writer);
}

void TreeNode::ReadContent(engine::ByteReader& reader, int depthLeft) {
    if (depthLeft == 0) FailParsing();
    if (ReadMarker(reader, DataMarker)) data = NodeData::FromBytes(reader);
    hasChildList = false;
    if (!ReadMarker(reader, ChildrenMarker)) return;

    // A file whose record announces children fails as its first child is added.
    for (auto left = ReadCount(reader); left > 0; --left) AddChild(ReadFromBytes(reader, *_root, this, depthLeft - 1));
}

std::unique_ptr<TreeNode> TreeNode::ReadFromBytes(engine::ByteReader& reader, BundleFileTree& root, TreeNode* parent,
                                                  int depthLeft) {
    std::string name = reader.ReadString();
    const auto type = reader.Read<NodeType>();
    // The root's record is copied into the tree and then dropped, so a scene there would leave its entry behind.
    if (!parent && type == NodeType::Scene) FailParsing();
    std::unique_ptr<TreeNode> node = Create(type, std::move(name));
    node->_root = &root;
    node->parentNode = parent;
    if (auto* scene = dynamic_cast<SceneNode*>(node.get())) root.AddSceneNode(*scene);
    node->ReadContent(reader, depthLeft);
    return node;
}

TreeNode& FileNode::AddChild(std::unique_ptr<TreeNode> child) {
    throw InvalidOperationError(fmt::format("{}(FileNode) Adding {} is Invalid", NodeName(), child->NodeName()));
}

const std::string& FileNode::fileExtension() const {
    if (!_fileExtension) _fileExtension = NodeName().substr(NodeName().rfind(DOT) + 1);
    return *_fileExtension;
}

const std::string& FileNode::fileNameWithOutExtension() const {
    if (!_fileNameWithOutExtension) {
        _fileNameWithOutExtension = engine::ReplaceAll(NodeName(), DOT + fileExtension(), "");
    }
    return *_fileNameWithOutExtension;
}

bool FileNode::IsMatchFileName(std::string_view fileName) const {
    return fileName == NodeName() || fmt::format("{}.{}", fileName, fileExtension()) == NodeName();
}

}  // namespace VirtualTree
