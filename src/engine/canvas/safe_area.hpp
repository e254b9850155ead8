#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Anchors its rectangle to the part of the screen that no notch covers. Its parent must fill the screen.
class SafeArea final : public UiComponent {
private:
    void OnObjectCreated() override;
    void Follow();
};

}  // namespace engine
