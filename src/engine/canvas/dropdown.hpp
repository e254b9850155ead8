#pragma once

#include "engine/canvas/text.hpp"
#include "engine/canvas/widget.hpp"
#include "engine/scene/bound_event.hpp"

namespace engine {

/// A choice among texts. A tap opens its list in front of everything else, and a tap anywhere closes it again.
class Dropdown final : public Widget, public ClickHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    int GetValue() const { return value; }
    /// A change is announced. An index without an option is ignored.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<int> onValueChanged;

private:
    void OnEnabled() override;
    void ShowCaption();
    void BuildList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// Inactive, with a layout group.
    Ref<SceneObject> list;
    /// An inactive button with a text in the list, copied for each option.
    Ref<SceneObject> item;
    bool listBuilt = false;
};

}  // namespace engine
