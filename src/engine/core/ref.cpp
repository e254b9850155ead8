#include "engine/core/ref.hpp"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t FirstGeneration = 1;

/// The generation of each slot that a `Ref` can point to, and the slots free for reuse.
struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> unused;
};

/// Never reset and never destroyed: a reference may outlive everything else.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

const std::uint32_t* detail::slotGenerations = &FirstGeneration;

void detail::ThrowNullRef() {
    throw std::logic_error("used a reference whose target is missing or destroyed");
}

int LiveReferableCount() {
    const Slots& slots = AllSlots();
    return static_cast<int>(slots.generations.size() - 1 - slots.unused.size());
}

Referable::Referable() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(FirstGeneration);
        detail::slotGenerations = slots.generations.data();
    }
    slot = slots.unused.back();
    slots.unused.pop_back();
    generation = slots.generations[slot];
}

Referable::~Referable() {
    ReleaseRefs();
}

void Referable::ReleaseRefs() {
    if (slot == 0) return;
    Slots& slots = AllSlots();
    ++slots.generations[slot];
    slots.unused.push_back(slot);
    slot = generation = 0;
}

}  // namespace engine
