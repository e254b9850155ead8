#include "sound/model/tree/tree_element.hpp"

#include "engine/core/strings.hpp"

namespace OVLibrarySound {

void TreeElement::Describe(engine::Fields<TreeElement>& fields) {
    fields.Add("name", &TreeElement::name).Add("depth", &TreeElement::depth).Add("iconName", &TreeElement::iconName);
}

int TreeElement::TreeTempID() const {
    if (depth == HiddenRootDepth) return 0;
    if (_tempTreeTreeTempID <= 0) _tempTreeTreeTempID = IDHelper::TreeElementTempID();
    return _tempTreeTreeTempID;
}

void TreeElement::AddChild(std::shared_ptr<TreeElement> child, bool orderByName) {
    child->parent = weak_from_this();
    children.push_back(std::move(child));
    if (orderByName) ChildrenOrderByName();
}

void TreeElement::ChildrenOrderByName() {
    // Letter case decides only between names that are otherwise the same, and then lower case comes first. Within the
    // ASCII letters a lower-case one has the greater code, hence the reversed comparison.
    std::ranges::stable_sort(children, [](const auto& a, const auto& b) {
        const std::string left = engine::ToLower(a->name);
        const std::string right = engine::ToLower(b->name);
        return left != right ? left < right : a->name > b->name;
    });
}

void TreeElement::LeaveParent() {
    if (const auto former = std::exchange(parent, {}).lock()) std::erase(former->children, shared_from_this());
}

bool TreeElement::TryGetChildIndex(const TreeElement& child, int& index) const {
    index = -1;
    // Every node whose id was never drawn holds the same empty field, so matching that field would answer the first
    // such sibling for each of them; such a node is found only as itself.
    const auto found = child._tempTreeTreeTempID > 0
                           ? std::ranges::find(children, child._tempTreeTreeTempID, &TreeElement::_tempTreeTreeTempID)
                           : std::ranges::find(children, &child, &NodeList<TreeElement>::value_type::get);
    if (found == children.end()) return false;
    index = static_cast<int>(found - children.begin());
    return true;
}

}  // namespace OVLibrarySound
