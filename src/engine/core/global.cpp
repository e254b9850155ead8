#include "engine/core/global.hpp"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void detail::OnGlobalsReset(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void ResetGlobals() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace engine
