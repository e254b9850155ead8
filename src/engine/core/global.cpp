#include "engine/core/global.hpp"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

/// Kept from one reset to the next: a field stays for the whole process.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::OnGlobalsReset(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void detail::OnEveryReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetGlobals() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
