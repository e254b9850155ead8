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
    child->parentNode = this;
    const auto join = [this](TreeNode& node) {
        node._root = _root;
        if (_root) _root->AddToAll(node);
        return false;
    };
    if (child->childrenNodes.empty()) {
        join(*child);
    } else {
        child->WalkNodes(join);
    }
    hasChildList = true;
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
    hasChildList = other.hasChildList;
    for (auto& child : std::exchange(other.childrenNodes, {})) AddChild(std::move(child));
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
    for (auto left = ReadCount(reader); left > 0; --left) ReadFromBytes(reader, *_root, *this, depthLeft - 1);
}

TreeNode& TreeNode::ReadFromBytes(engine::ByteReader& reader, BundleFileTree& root, TreeNode& parent, int depthLeft) {
    std::string name = reader.ReadString();
    TreeNode& node = parent.AddChild(Create(reader.Read<NodeType>(), std::move(name)));
    if (auto* scene = dynamic_cast<SceneNode*>(&node)) root.AddSceneNode(*scene);
    node.ReadContent(reader, depthLeft);
    return node;
}

TreeNode& FileNode::AddChild(std::unique_ptr<TreeNode> child) {
    throw InvalidOperationError(fmt::format("{}(FileNode) Adding {} is Invalid", NodeName(), child->NodeName()));
}

const std::string& FileNode::FileExtension() const {
    if (!_fileExtension) _fileExtension = NodeName().substr(NodeName().rfind(DOT) + 1);
    return *_fileExtension;
}

const std::string& FileNode::FileNameWithOutExtension() const {
    if (!_fileNameWithOutExtension) {
        _fileNameWithOutExtension = engine::ReplaceAll(NodeName(), DOT + FileExtension(), "");
    }
    return *_fileNameWithOutExtension;
}

bool FileNode::IsMatchFileName(std::string_view fileName) const {
    return fileName == NodeName() || fmt::format("{}.{}", fileName, FileExtension()) == NodeName();
}

}  // namespace VirtualTree
