#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// A scene's settings for the way in which pointers reach the canvas. The one that was enabled last counts.
class InputDispatcher final : public Component {
public:
    static void Describe(Fields<InputDispatcher>& fields) {
        fields.Add("dragThreshold", &InputDispatcher::dragThreshold);
    }

private:
    void OnEnabled() override;

    float dragThreshold = 10;
};

}  // namespace engine
