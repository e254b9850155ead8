#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Keeps a piece of scenery moving about the place where it was put: a wheel spins, a sign sways, a boat bobs. It holds
/// still while it is disabled.
class Fidget final : public Component {
public:
    static void Describe(Fields<Fidget>& fields);

private:
    void OnObjectCreated() override;
    void OnUpdate() override;

    /// Degrees a second.
    Vec3 spin{0};
    /// How far it swings to either side in each period: in degrees, and in its parent's units.
    Vec3 sway{0};
    Vec3 bob{0};
    float period = 3;

    Vec3 restPosition{0};
    Quat restRotation = NoRotation;
    Vec3 spun{0};
    float phase = 0;
};

}  // namespace engine
