/*
 * Turns a flat, depth-first node list into linked nodes, and walks linked nodes to renumber, visit
 * or count them. Linking takes the depths as they stand, so the list templates validate them
 * first. Once nodes have moved, the links lead and the depths are rewritten from them.
 */
#include "sound/model/tree/tree_utility.hpp"

namespace OVLibrarySound {
namespace {

using TreeElementUtility::Nodes;

void Validate(Nodes list, bool isWholeTree) {
    if (list.empty())
        throw std::invalid_argument("list should have items, count is 0, check before calling ValidateDepthValues");
    if (isWholeTree && list.front()->m_Depth != TreeElement::HiddenRootDepth) {
        throw std::invalid_argument(
            fmt::format("list item at index 0 should have a depth of -1 (since this should be the hidden root of the "
                        "tree). Depth is: {}",
                        list.front()->m_Depth));
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        const TreeElement& above = *list[i - 1];
        const TreeElement& node = *list[i];
        // Depth may fall by any amount but rise by one at most: 0, 1, 2, 0 passes, while 0, 2
        // throws. The long long sum can't overflow at the largest int.
        if (node.m_Depth <= above.m_Depth + 1LL) continue;
        if (isWholeTree)
            engine::LogError(
                fmt::format("depth异常 : {} {} -- {} {}", above.m_Name, above.m_Depth, node.m_Name, node.m_Depth));
        throw std::invalid_argument(
            fmt::format("Invalid depth info in input list. Depth cannot increase more than 1 per row. Index {} has "
                        "depth {} while index {} has depth {}",
                        i - 1, above.m_Depth, i, node.m_Depth));
    }
    // The loop above lets a fall to -1 through, as in -1, 0, -1, so negative depths after the
    // first item are caught here.
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i]->m_Depth >= 0) continue;
        throw std::invalid_argument(fmt::format(
            "Invalid depth value for item at index {}. Only the first item (the root) should have depth below 0.{}", i,
            isWholeTree ? fmt::format("{}  {}", list[i]->m_Name, list[i]->TreeTempID()) : ""));
    }
}

}  // namespace

void TreeElementUtility::ValidateDepthValues(Nodes list) {
    Validate(list, true);
}

void TreeElementUtility::ValidateSubTreeDepthValues(Nodes list) {
    Validate(list, false);
}

void TreeElementUtility::Link(Nodes list) {
    // Holds the path from the root to the latest node. For depths -1, 0, 1, 0 the last node pops
    // the 1 and the first 0, which leaves the root as its parent.
    std::vector<TreeElement*> ancestors;
    for (const auto& node : list) {
        // Old links can be dropped in the same pass, because a parent stands before its children
        // and is cleared before it gains one.
        node->m_Parent.reset();
        node->m_Children.clear();
        while (!ancestors.empty() && ancestors.back()->m_Depth >= node->m_Depth) ancestors.pop_back();
        if (!ancestors.empty()) {
            node->m_Parent = ancestors.back()->weak_from_this();
            ancestors.back()->AddChild(node);
        }
        ancestors.push_back(node.get());
    }
}

void TreeElementUtility::UpdateDepthValues(TreeElement& root) {
    for (const auto& child : root.m_Children) {
        child->m_Depth = root.m_Depth + 1;
        UpdateDepthValues(*child);
    }
}

void RuntimeUtils::GetAllChild(const TreeElement& element,
                               const std::function<void(const std::shared_ptr<TreeElement>&)>& call) {
    // The callback gets a node before that node's own children, and must not add or remove
    // children of the element being walked, as that would invalidate the loop.
    for (const auto& child : element.m_Children) {
        call(child);
        GetAllChild(*child, call);
    }
}

int TreeElementExtension::GetChildrenCount(const TreeElement& element) {
    return RecursionChildren(element);
}

int TreeElementExtension::RecursionChildren(const TreeElement& element) {
    auto count = static_cast<int>(element.m_Children.size());
    for (const auto& child : element.m_Children) count += RecursionChildren(*child);
    return count;
}

}  // namespace OVLibrarySound
