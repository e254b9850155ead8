/*
 * Keeps track of the listener enabled last and turns places in the world into places relative to
 * it.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/core/global.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {
const RegisterComponents<AudioListener> registration;
}

Vec3 AudioListener::Hear(Vec3 position) {
    const AudioListener* listener = Global<Ref<AudioListener>>().Get();
    if (!listener || !listener->IsActiveAndEnabled()) return position;
    // An unturned listener at x = 1 hears a sound at x = 3 at 2.
    return glm::inverse(listener->GetTransform().Rotation()) * (position - listener->GetTransform().Position());
}

void AudioListener::OnEnabled() {
    Global<Ref<AudioListener>>() = this;
}

}  // namespace engine
