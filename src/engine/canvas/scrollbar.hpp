#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

/// A handle that covers a share of its track, from left to right. At value 0 the share alone makes a progress bar.
class Scrollbar final : public UiComponent {
public:
    static void Describe(Fields<Scrollbar>& fields);

    float GetValue() const { return value; }
    float Size() const { return size; }
    /// Both from 0 to 1.
    void SetValue(float wanted);
    void SetSize(float wanted);

private:
    void OnEnabled() override;
    void Show();

    float value = 0;
    float size = 1;
    /// From top to bottom instead.
    bool vertical = false;
    Ref<UiRect> handle;
};

}  // namespace engine
