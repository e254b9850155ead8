#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/catalogue/records.hpp"

namespace VirtualTree {

class BundleFileTree;

/// Stored as these numbers.
enum class NodeType : std::uint8_t { Default, Directory, File, Scene };

/// One step of an asset path. A node owns its children.
class TreeNode {
public:
    /// The words in a node's record that say whether its data, and its list of children, follow.
    static constexpr std::uint64_t NodeDataStart = 0x2FED2AB6B47B28F7;
    static constexpr std::uint64_t NullDataCheck = 0x01B95545A558DFBD;
    static constexpr std::uint64_t NodeChildrenStart = 0x095F4F44327DE39B;
    static constexpr std::uint64_t NullChildrenCheck = 0x000000003BAA116B;

    explicit TreeNode(std::string name = {}) : _nodeName(std::move(name)) {}
    virtual ~TreeNode() = default;
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    /// `Default` makes a directory. Throws `engine::FormatError` for a number that is no type.
    static std::unique_ptr<TreeNode> Create(NodeType type, std::string name);

    virtual NodeType Type() const { return NodeType::Default; }
    const std::string& NodeName() const { return _nodeName; }
    void SetNodeName(std::string value) { _nodeName = std::move(value); }
    /// Null for a node outside any tree.
    BundleFileTree* Root() const { return _root; }
    TreeNode* Parent() const { return parentNode; }
    std::string GetFullPath() const;

    /// Also enters the child in the tree's index.
    virtual TreeNode& AddChild(std::unique_ptr<TreeNode> child);
    std::size_t Count() const { return childrenNodes.size(); }
    /// These three give null when there is none.
    TreeNode* Item(std::size_t index) const { return index < Count() ? childrenNodes[index].get() : nullptr; }
    TreeNode* GetChild(std::string_view childName) const;
    TreeNode* FindNodeByName(std::string_view wanted);
    /// Depth first from this node, the last child first, until `stop` gives true.
    void WalkNodes(const std::function<bool(TreeNode&)>& stop);

    /// Takes over the other's name, data and children.
    void CopyFrom(TreeNode&& other);

    const VariantValue* TryGetVariantResult(std::uint32_t variant) const {
        return data ? data->TryGetVariantResult(variant) : nullptr;
    }

    virtual void ToBytes(engine::ByteWriter& writer) const;

    std::optional<NodeData> data;

    /// Reads a node's record, and its children's, below the parent, which is already in the tree. Throws
    /// `engine::FormatError`, also when the nodes lie deeper than `depthLeft`.
    static TreeNode& ReadFromBytes(engine::ByteReader& reader, BundleFileTree& root, TreeNode& parent, int depthLeft);

protected:
    /// Reads what follows the name and the type in this node's record.
    void ReadContent(engine::ByteReader& reader, int depthLeft);

    BundleFileTree* _root = nullptr;

private:
    std::string _nodeName;
    TreeNode* parentNode = nullptr;
    std::vector<std::unique_ptr<TreeNode>> childrenNodes;
    /// The file tells an empty list from none, and a leaf that was read has none.
    bool hasChildList = true;
};

class DirectoryNode final : public TreeNode {
public:
    using TreeNode::TreeNode;

    NodeType Type() const override { return NodeType::Directory; }
};

class FileNode : public TreeNode {
public:
    using TreeNode::TreeNode;

    NodeType Type() const override { return NodeType::File; }
    /// Throws `std::logic_error`.
    TreeNode& AddChild(std::unique_ptr<TreeNode> child) override;

    /// After the last dot; the whole name when it has none.
    std::string FileExtension() const { return NodeName().substr(NodeName().rfind('.') + 1); }
    std::string FileNameWithOutExtension() const;
    /// With or without the extension.
    bool IsMatchFileName(std::string_view fileName) const;
};

class SceneNode final : public FileNode {
public:
    using FileNode::FileNode;

    NodeType Type() const override { return NodeType::Scene; }
    std::string SceneName() const { return FileNameWithOutExtension(); }
};

}  // namespace VirtualTree
