#pragma once

#include <string_view>

#include "engine/core/global.hpp"
#include "engine/core/listeners.hpp"

namespace torvane {

/// The names of the sound events that the game asks for, for whatever plays them.
struct SoundEvents {
    engine::Listeners<std::string_view> requested;
};

inline void RunSoundEvent(std::string_view name) {
    engine::Global<SoundEvents>().requested.SendGuarded(name);
}

}  // namespace torvane
