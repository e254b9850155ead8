#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Where sounds that have a place are heard from: the one enabled last, or else the world's origin.
class AudioListener final : public Component {
public:
    /// A place in the world as the listener hears it: from its own place, and turned with it.
    static Vec3 Hear(Vec3 position);

private:
    void OnEnabled() override;
};

}  // namespace engine
