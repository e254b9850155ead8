#include "sound/model/tree/tree_element.hpp"

#include "engine/core/strings.hpp"

namespace OVLibrarySound {

void TreeElement::Describe(engine::Fields<TreeElement>& fields) {
    fields.Add("name", &TreeElement::m_Name)
        .Add("depth", &TreeElement::m_Depth)
        .Add("iconName", &TreeElement::mIconName);
}

int TreeElement::TreeTempID() const {
    if (m_Depth == HiddenRootDepth) return 0;
    if (_tempTreeTreeTempID <= 0) _tempTreeTreeTempID = IDHelper::TreeElementTempID();
    return _tempTreeTreeTempID;
}

void TreeElement::AddChild(std::shared_ptr<TreeElement> child, bool orderByName) {
    m_Children.push_back(std::move(child));
    if (orderByName) ChildrenOrderByName();
}

void TreeElement::ChildrenOrderByName() {
    // Letter case decides only between names that are otherwise the same, and then lower case comes first. Within the
    // ASCII letters a lower-case one has the greater code, hence the reversed comparison.
    std::ranges::stable_sort(m_Children, [](const auto& a, const auto& b) {
        const std::string left = engine::ToLower(a->m_Name);
        const std::string right = engine::ToLower(b->m_Name);
        return left != right ? left < right : a->m_Name > b->m_Name;
    });
}

void TreeElement::LeaveParent() {
    if (const auto former = std::exchange(m_Parent, {}).lock()) std::erase(former->m_Children, shared_from_this());
}

bool TreeElement::TryGetChildIndex(const TreeElement& child, int& index) const {
    index = -1;
    // Every node whose id was never drawn holds the same empty field, so matching that field would answer the first
    // such sibling for each of them; such a node is found only as itself.
    const auto found = child._tempTreeTreeTempID > 0
                           ? std::ranges::find(m_Children, child._tempTreeTreeTempID, &TreeElement::_tempTreeTreeTempID)
                           : std::ranges::find(m_Children, &child, &NodeList<TreeElement>::value_type::get);
    if (found == m_Children.end()) return false;
    index = static_cast<int>(found - m_Children.begin());
    return true;
}

}  // namespace OVLibrarySound
