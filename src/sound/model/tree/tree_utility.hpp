#pragma once

#include <functional>
#include <span>

#include "sound/model/runtime_links.hpp"
#include "sound/model/tree/audio_tree_element.hpp"
#include "sound/model/tree/event_element.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

struct RefreshContainerTreeViewEvent {};

/// Between the two forms of a tree: the flat list, depth first, and the linked nodes.
namespace RuntimeUtils {

/// Visits the nodes below it, depth first.
void GetAllChild(const TreeElement& targetElement,
                 const std::function<void(const std::shared_ptr<TreeElement>&)>& call);

}  // namespace RuntimeUtils

namespace TreeElementUtility {

using Nodes = std::span<const std::shared_ptr<TreeElement>>;

/// These two throw `std::invalid_argument` for depths that make no tree. The first also wants a hidden root.
void ValidateDepthValues(Nodes list);
void ValidateSubTreeDepthValues(Nodes list);
/// Sets every parent and child from the depths.
void Link(Nodes list);
void UpdateDepthValues(TreeElement& root);

template <class T>
std::shared_ptr<T> ListToTree(const NodeList<T>& list) {
    const NodeList<TreeElement> nodes(list.begin(), list.end());
    ValidateDepthValues(nodes);
    Link(nodes);
    return list.front();
}

template <class T>
std::shared_ptr<T> ListToSubTree(const NodeList<T>& list) {
    const NodeList<TreeElement> nodes(list.begin(), list.end());
    ValidateSubTreeDepthValues(nodes);
    Link(nodes);
    return list.front();
}

template <class T>
void TreeToList(std::shared_ptr<T> root, NodeList<T>& result) {
    result = {root};
    RuntimeUtils::GetAllChild(*root, [&](const auto& node) {
        if (auto typed = std::dynamic_pointer_cast<T>(node)) result.push_back(std::move(typed));
    });
    MySendEvent<RefreshContainerTreeViewEvent>();
}

/// Whether one of its ancestors is among the elements.
template <class T>
bool IsChildOf(const TreeElement& child, const NodeList<T>& elements) {
    const auto parent = child.parent();
    return parent && (std::ranges::count(elements, parent) > 0 || IsChildOf(*parent, elements));
}

/// The topmost of them.
template <class T>
NodeList<T> FindCommonAncestorsWithinList(const NodeList<T>& elements) {
    NodeList<T> topmost = elements;
    std::erase_if(topmost, [&](const auto& element) { return IsChildOf(*element, elements); });
    return topmost;
}

}  // namespace TreeElementUtility

namespace TreeElementExtension {

/// Of all the nodes below it.
int GetChildrenCount(const TreeElement& element);
/// Its children, and for each of them the count below it.
int RecursionChildren(const TreeElement& element);

/// The same in a flat list.
template <class T>
int GetChildrenCount(const T& element, const NodeList<T>& elementList) {
    const auto after = elementList | std::views::drop(PositionOf(elementList, element) + 1);
    const auto end = std::ranges::find_if(after, [&](const auto& node) { return node->m_Depth <= element.m_Depth; });
    return static_cast<int>(end - after.begin());
}

/// Only the nodes of the container, mixer and event lists are cloned here; null for any other kind.
template <class T>
std::shared_ptr<T> GetCloneTreeElement(const T& element) {
    const TreeElement& node = element;
    if (!dynamic_cast<const AudioTreeElement*>(&node) && !dynamic_cast<const EventElement*>(&node)) {
        SoundLog::LogError("clone 节点无效!", LogTag::SystemLog);
        return nullptr;
    }
    return std::dynamic_pointer_cast<T>(element.Clone());
}

template <std::ranges::range Range>
auto GetCloneList(const Range& elements) {
    std::vector<std::ranges::range_value_t<Range>> clones;
    if constexpr (std::ranges::sized_range<Range>) clones.reserve(std::ranges::size(elements));
    for (const auto& element : elements) clones.push_back(GetCloneTreeElement(*element));
    return clones;
}

/// Clones of the nodes below it in a flat list, each made by its own kind; one that isn't a `T` is entered as null.
template <class T>
NodeList<T> GetChildren(const T& element, const NodeList<T>& elementList) {
    NodeList<T> clones;
    for (const auto& node : elementList | std::views::drop(PositionOf(elementList, element) + 1) |
                                std::views::take(GetChildrenCount(element, elementList)))
        clones.push_back(std::dynamic_pointer_cast<T>(node->Clone()));
    return clones;
}

/// Gives the node another parent and rewrites the list. Nothing moves without a node and a parent to take it, nor a
/// node that no parent holds among its children, nor a node to below itself.
template <class T>
void MoveElement(NodeList<T>& scrElements, std::shared_ptr<T> moveElement, TreeElement* targetParent,
                 bool orderByName) {
    if (!moveElement || !targetParent) return;
    const auto parent = moveElement->parent();
    if (!parent || std::ranges::count(parent->m_Children, moveElement) == 0) return;
    const bool isIntoItself =
        moveElement.get() == targetParent || TreeElementUtility::IsChildOf(*targetParent, NodeList<T>{moveElement});
    if (isIntoItself) return;
    moveElement->LeaveParent();
    moveElement->m_Parent = targetParent->weak_from_this();
    targetParent->AddChild(std::move(moveElement), orderByName);
    TreeElementUtility::UpdateDepthValues(*scrElements.front());
    TreeElementUtility::TreeToList(scrElements.front(), scrElements);
}

/// Gives the node the depth below `depth`, and its descendants theirs below it.
inline void RecursionDepth(int depth, TreeElement& element) {
    element.m_Depth = depth + 1;
    for (const auto& child : element.m_Children) RecursionDepth(element.m_Depth, *child);
}

/// Numbers the depths below the node again, from its own.
inline void RefreshChildrenDepth(TreeElement& element) {
    for (const auto& child : element.m_Children) RecursionDepth(element.m_Depth, *child);
}

}  // namespace TreeElementExtension

namespace AudioTreeElementExtension {

/// The mixer of a mixer node's own asset. A mixer node holds no asset of its own, only the name of a group, so no node
/// of the project answers one.
inline std::shared_ptr<engine::AudioMixer> GetElementBelongAudioMixer(const TreeElement* element) {
    const auto* mixerNode = dynamic_cast<const MixerTreeElement*>(element);
    return mixerNode ? std::dynamic_pointer_cast<engine::AudioMixer>(mixerNode->GetReferenceObject()) : nullptr;
}

}  // namespace AudioTreeElementExtension

}  // namespace OVLibrarySound
