#pragma once

#include <string_view>

#include "sound/model/authoring/code_event_manager.hpp"
#include "sound/model/project/asset_object_extension.hpp"
#include "sound/model/tree/tree_utility.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_strings.hpp"

namespace OVLibrarySound {

/// An asset that holds one flat tree, whose first node is its root. Lookups give null when they find nothing. Each
/// kind of list names its own field, `Derived::StoredList`.
template <class Derived, class Node, CodeEventType ChangeEvent>
class ListAsset : public engine::Asset {
public:
    using NodePtr = std::shared_ptr<Node>;

    NodePtr GetRootItem() const { return List().empty() ? nullptr : List().front(); }
    NodePtr GetElementByID(int elementID) const { return FindShared(List(), elementID, &TreeElement::TreeTempID); }
    NodePtr GetElementByName(std::string_view name) const { return FindShared(List(), name, &TreeElement::m_Name); }
    static int GetChildDepth(const TreeElement* parent) { return parent ? parent->m_Depth + 1 : 0; }

    /// Whatever the case.
    virtual bool IsRepeatName(std::string_view name) const {
        return std::ranges::any_of(
            List(), [&](const NodePtr& node) { return StringExtension::LowerIsEqual(node->m_Name, name); });
    }

    /// For display: clones of the nodes below it, under a hidden root.
    virtual NodeList<Node> GetSubTreeByElement(const Node& element) const = 0;

    void TreeToList() {
        if (!List().empty()) TreeElementUtility::TreeToList(List().front(), List());
    }

    void ListToTree() {
        if (!List().empty()) TreeElementUtility::ListToSubTree(List());
    }

    /// Marks the asset changed, then tells the listeners.
    void OnDataChangeNeedBroadcast() const {
        AssetObjectExtension::OnDataChange(*this, false);
        CodeEventManager::Instance().ExecuteCodeEvent(ChangeEvent);
    }
    /// Saving is the authoring tool's; the game never writes the project.
    void SaveAssetIfDirty() const {}

    /// Appends a clone of each child, one level below `depth`, each followed by those of its own children.
    static void AddRecursion(NodeList<Node>& list, const TreeElement& element, int depth) {
        for (const auto& child : element.m_Children) {
            list.push_back(std::static_pointer_cast<Node>(child->Clone()));
            list.back()->m_Depth = depth + 1;
            AddRecursion(list, *child, depth + 1);
        }
    }

    /// After the linked tree has been edited.
    void RefreshModel() {
        TreeToList();
        OnDataChangeNeedBroadcast();
    }

protected:
    NodeList<Node>& List() { return static_cast<Derived&>(*this).*Derived::StoredList; }
    const NodeList<Node>& List() const { return static_cast<const Derived&>(*this).*Derived::StoredList; }

    static NodePtr NewHiddenRoot(std::string_view name) {
        auto root = std::make_shared<Node>();
        root->m_Name = name;
        root->m_Depth = TreeElement::HiddenRootDepth;
        return root;
    }

    /// The new node joins the parent's children in the order of their names, and the list is written anew.
    NodePtr Adopt(Node& parent, NodePtr child) {
        child->m_Parent = parent.weak_from_this();
        parent.AddChild(child, true);
        RefreshModel();
        return child;
    }
};

}  // namespace OVLibrarySound
