/*
 * Shows the chosen option as a caption and offers the others in a list. The first permitted tap
 * builds the list's rows from the template, and later taps only show it again. A tapped row hides
 * the list and goes through SetValue, which updates the caption and announces the change.
 */
#include "engine/canvas/dropdown.hpp"

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout_element.hpp"

namespace engine {
namespace {

const RegisterComponents<Dropdown> registration;

constexpr int ListSortOrder = 30000;
/// Reaches past the edges of any screen.
constexpr float BackdropSize = 20000;

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Widget>()
        .Add("options", &Dropdown::options)
        .Add("value", &Dropdown::value)
        .Add("caption", &Dropdown::caption)
        .Add("list", &Dropdown::list)
        .Add("item", &Dropdown::item)
        .Add("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetValue(int index) {
    // The range is tested before the exchange, so a bad index leaves the value untouched. Choosing
    // the current value again announces nothing.
    if (index < 0 || index >= std::ssize(options) || std::exchange(value, index) == index) return;
    ShowCaption();
    onValueChanged.Send(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!Interactable()) return;
    if (!std::exchange(listBuilt, true)) BuildList();
    list->SetActive(true);
}

void Dropdown::OnEnabled() {
    Widget::OnEnabled();
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (caption && value >= 0 && value < std::ssize(options)) caption->SetText(options[value]);
}

void Dropdown::BuildList() {
    auto& canvas = list->GetOrAddComponent<Canvas>();
    // The override also frees the list from any clip above the dropdown.
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(ListSortOrder);

    SceneObject& backdrop = SceneObject::Create("backdrop", list.Get());
    backdrop.AddComponent<UiRect>().SetSizeDelta(Vec2(BackdropSize));
    // Otherwise the list's layout group would arrange the backdrop like one of the rows.
    backdrop.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    backdrop.AddComponent<Button>().onClick.Add(*this, [this] { list->SetActive(false); });

    for (int index = 0; index < std::ssize(options); ++index) {
        SceneObject& row = SceneObject::Instantiate(*item, item->Parent());
        // The copy is made from an inactive template.
        row.SetActive(true);
        if (auto* label = row.GetComponentInChildren<Text>()) label->SetText(options[index]);
        // The index is captured by value, so each row keeps its own. The list is hidden before
        // SetValue runs, and listeners find it closed.
        row.Require<Button>().onClick.Add(*this, [this, index] {
            list->SetActive(false);
            SetValue(index);
        });
    }
}

}  // namespace engine
