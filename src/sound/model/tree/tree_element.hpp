#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/model/runtime_links.hpp"
#include "sound/model/util/id_helper.hpp"
#include "sound/model/util/shared_record.hpp"

namespace OVLibrarySound {

template <class T>
using NodeList = std::vector<std::shared_ptr<T>>;

/// The state of a node in the authoring tool's search.
struct SearchData {
    bool isSearched = false;
    bool isShowAllChildren = false;
    bool isShowSelfNotSearch = false;
};

/// A node of one of the project's trees. They are stored flat, depth first, and linked by their depths after a load.
/// Nodes are shared, since a sound that is playing outlives a reload of the project; it then finds no parent.
class TreeElement : public SharedRecord, public SendEventBase, public std::enable_shared_from_this<TreeElement> {
public:
    /// That of a root which is never shown.
    static constexpr int HiddenRootDepth = -1;

    static void Describe(engine::Fields<TreeElement>& fields);

    TreeElement() = default;
    TreeElement(std::string name, int depth) : m_Name(std::move(name)), m_Depth(depth) {}
    ~TreeElement() override = default;

    /// Tells nodes apart within one run; drawn when it is first asked for.
    int TreeTempID() const;
    void ReSetTempID() { _tempTreeTreeTempID = IDHelper::TreeElementTempID(); }

    /// The fields as they stand.
    const std::string& name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    int depth() const { return m_Depth; }
    void SetDepth(int value) { m_Depth = value; }
    std::shared_ptr<TreeElement> parent() const { return m_Parent.lock(); }
    void SetParent(const std::shared_ptr<TreeElement>& value) { m_Parent = value; }
    const NodeList<TreeElement>& children() const { return m_Children; }
    void SetChildren(NodeList<TreeElement> value) { m_Children = std::move(value); }
    bool HasChildren() const { return !m_Children.empty(); }
    /// The caller makes this node the child's parent.
    void AddChild(std::shared_ptr<TreeElement> child, bool orderByName = false);
    void ChildrenOrderByName();
    void LeaveParent();
    /// A clone finds its original. It compares the ids as they stand, and draws none.
    bool TryGetChildIndex(const TreeElement& child, int& index) const;

    /// Has the same `TreeTempID`, but no parent, children or cached assets. Each kind of node clones itself; a node of
    /// no kind answers null.
    virtual std::shared_ptr<TreeElement> Clone() const { return nullptr; }

    /// Hooks of the authoring tool's tree views, which a running game doesn't have.
    virtual bool IsShowRed() const { return false; }
    virtual void OnChildRemove(const TreeElement& /*element*/) {}
    const NodeList<TreeElement>& logicChildren() const { return m_Children; }
    bool hasChildren_MainTree() const { return HasChildren(); }
    /// A node of no container kind has only its tree children.
    virtual bool hasChildren_SequencePlayList() const { return hasChildren_MainTree(); }
    virtual bool hasChildren_Logic() const { return hasChildren_MainTree(); }

    const std::string& IconName() const { return mIconName; }
    void SetIconName(std::string value) { mIconName = std::move(value); }
    int SearchChildCount() const { return _searchChildCount; }
    void SetSearchChildCount(int value) { _searchChildCount = value; }

    std::string m_Name;
    int m_Depth = 0;
    std::string mIconName;
    /// The authoring tool's search state of its tree view.
    int _searchChildCount = 0;
    SearchData searchData;
    std::weak_ptr<TreeElement> m_Parent;
    NodeList<TreeElement> m_Children;

protected:
    template <class T>
    static std::shared_ptr<T> CloneOf(const T& original) {
        auto copy = std::make_shared<T>();
        engine::FieldTableOf<T>().Copy(&original, copy.get());
        copy->searchData = original.searchData;
        copy->_searchChildCount = original._searchChildCount;
        // A hidden root's clone has no id of its own; any other shares its original's, drawn now if need be.
        copy->_tempTreeTreeTempID = original.m_Depth == HiddenRootDepth ? 0 : original.TreeTempID();
        return copy;
    }

private:
    mutable int _tempTreeTreeTempID = -1;
};

}  // namespace OVLibrarySound
