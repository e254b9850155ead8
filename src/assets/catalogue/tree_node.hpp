#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/catalogue/records.hpp"

namespace VirtualTree {

class BundleFileTree;

/// A node was asked to take a child that it can't hold. In bytes that were read, that is damage.
class InvalidOperationError : public engine::FormatError {
public:
    using FormatError::FormatError;
};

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
    virtual const std::string& NodeName() const { return _nodeName; }
    virtual void SetNodeName(std::string value) { _nodeName = std::move(value); }
    /// The same name as `NodeName`.
    const std::string& Name() const { return _nodeName; }
    /// Null for a node outside any tree.
    virtual BundleFileTree* Root() const { return _root; }
    virtual void SetRoot(BundleFileTree* value) { _root = value; }
    TreeNode* Parent() const { return parentNode; }
    /// Worked out once, when it is first asked for; a node's place doesn't change once it is in a tree.
    virtual const std::string& GetFullPath() const;

    /// Also enters the child, not what lies below it, in the tree's index.
    virtual TreeNode& AddChild(std::unique_ptr<TreeNode> child);
    /// A node read as a leaf has no list of children; this gives it an empty one.
    std::size_t Count() {
        hasChildList = true;
        return childrenNodes.size();
    }
    /// These three give null when there is none.
    TreeNode* Item(std::size_t index) const {
        return hasChildList && index < childrenNodes.size() ? childrenNodes[index].get() : nullptr;
    }
    virtual TreeNode* GetChild(std::string_view childName) const;
    virtual TreeNode* FindNodeByName(std::string_view wanted);
    /// Depth first from this node, the last child first, until `stop` gives true.
    virtual void WalkNodes(const std::function<bool(TreeNode&)>& stop);

    /// Takes over the other's name, data, children, parent and root. The children it takes now name this node as their
    /// parent, since the other one no longer holds them.
    void CopyFrom(TreeNode&& other);

    const VariantValue* TryGetVariantResult(std::uint32_t variant) const {
        return data ? data->TryGetVariantResult(variant) : nullptr;
    }

    virtual void ToBytes(engine::ByteWriter& writer) const;

    std::optional<NodeData> data;

    /// Reads a node's record, and its children's, for the parent to add; the root's record has no parent. Throws
    /// `engine::FormatError`, also when the nodes lie deeper than `depthLeft` or a scene stands at the root.
    static std::unique_ptr<TreeNode> ReadFromBytes(engine::ByteReader& reader, BundleFileTree& root, TreeNode* parent,
                                                   int depthLeft);

protected:
    /// Reads what follows the name and the type in this node's record.
    void ReadContent(engine::ByteReader& reader, int depthLeft);

    BundleFileTree* _root = nullptr;

private:
    std::string _nodeName;
    mutable std::optional<std::string> _fullPath;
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
    /// Throws `InvalidOperationError`: a file holds no other nodes.
    TreeNode& AddChild(std::unique_ptr<TreeNode> child) override;

    /// After the last dot; the whole name when it has none. This and the next are worked out once.
    const std::string& fileExtension() const;
    const std::string& fileNameWithOutExtension() const;
    /// With or without the extension.
    bool IsMatchFileName(std::string_view fileName) const;

private:
    mutable std::optional<std::string> _fileExtension;
    mutable std::optional<std::string> _fileNameWithOutExtension;
};

class SceneNode final : public FileNode {
public:
    using FileNode::FileNode;

    NodeType Type() const override { return NodeType::Scene; }
    std::string SceneName() const { return fileNameWithOutExtension(); }
};

}  // namespace VirtualTree

/// A node hashes as its full path.
template <>
struct std::hash<VirtualTree::TreeNode> {
    std::size_t operator()(const VirtualTree::TreeNode& node) const noexcept {
        return std::hash<std::string>()(node.GetFullPath());
    }
};
