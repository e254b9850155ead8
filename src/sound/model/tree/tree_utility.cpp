#include "sound/model/tree/tree_utility.hpp"

namespace OVLibrarySound {
namespace {

using TreeElementUtility::Nodes;

void Validate(Nodes list, bool isWholeTree) {
    if (list.empty())
        throw std::invalid_argument("list should have items, count is 0, check before calling ValidateDepthValues");
    if (isWholeTree && list.front()->depth != TreeElement::HiddenRootDepth) {
        throw std::invalid_argument(
            fmt::format("list item at index 0 should have a depth of -1 (since this should be the hidden root of the "
                        "tree). Depth is: {}",
                        list.front()->depth));
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        const TreeElement& above = *list[i - 1];
        const TreeElement& node = *list[i];
        if (node.depth <= above.depth + 1LL) continue;
        if (isWholeTree)
            engine::LogError(fmt::format("depth异常 : {} {} -- {} {}", above.name, above.depth, node.name, node.depth));
        throw std::invalid_argument(
            fmt::format("Invalid depth info in input list. Depth cannot increase more than 1 per row. Index {} has "
                        "depth {} while index {} has depth {}",
                        i - 1, above.depth, i, node.depth));
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i]->depth >= 0) continue;
        throw std::invalid_argument(fmt::format(
            "Invalid depth value for item at index {}. Only the first item (the root) should have depth below 0.{}", i,
            isWholeTree ? fmt::format("{}  {}", list[i]->name, list[i]->TreeTempID()) : ""));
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
    std::vector<TreeElement*> ancestors;
    for (const auto& node : list) {
        node->m_Parent.reset();
        node->m_Children.clear();
        while (!ancestors.empty() && ancestors.back()->depth >= node->depth) ancestors.pop_back();
        if (!ancestors.empty()) ancestors.back()->AddChild(node);
        ancestors.push_back(node.get());
    }
}

void TreeElementUtility::UpdateDepthValues(TreeElement& root) {
    for (const auto& child : root.m_Children) {
        child->depth = root.depth + 1;
        UpdateDepthValues(*child);
    }
}

void RuntimeUtils::GetAllChild(const TreeElement& element,
                               const std::function<void(const std::shared_ptr<TreeElement>&)>& call) {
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
