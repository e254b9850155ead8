/*
 * Turns queued events into pointer, key and wheel state that is settled once a frame. `BeginFrame`
 * clears the last frame's changes and applies events in order until an `Apply` returns false; that
 * event and those behind it wait. A press and release that arrive together thus show in two
 * successive frames.
 */
#include "engine/platform/input.hpp"

#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"

namespace engine {

InputState::InputState() {
    App().Phase(FramePhase::Input).Add([this] { BeginFrame(); });
}

void InputState::BeginFrame() {
    // Must come before the loop, which would turn lifted pointers back into held ones.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.IsDown(); });
    for (Pointer& pointer : pointers) {
        pointer.phase = PointerPhase::Held;
        pointer.delta = Vec2(0);
    }
    for (KeyState& key : keys) key.changed = false;
    wheel = 0;

    polling.SendGuarded();
    auto next = queue.begin();
    while (next != queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    queue.erase(queue.begin(), next);
    polled.SendGuarded();
}

bool InputState::Apply(const PointerEvent& event) {
    const auto pointer = std::ranges::find(pointers, event.id, &Pointer::id);
    if (pointer == pointers.end()) {
        if (!multiTouch && !pointers.empty()) {
            // It is a second finger unless the first has just been lifted.
            return pointers.front().IsDown();
        }
        if (event.phase == PointerPhase::Began) {
            pointers.push_back({event.id, event.phase, event.position, Vec2(0), event.position});
        }
    } else if (pointer->phase != PointerPhase::Held) {
        return false;
    } else {
        // Moves add up within a frame: 3 and then 4 make 7.
        pointer->delta += event.position - pointer->position;
        pointer->position = event.position;
        if (event.phase == PointerPhase::Ended) pointer->phase = event.phase;
    }
    lastPosition = event.position;
    return true;
}

bool InputState::Apply(const KeyEvent& event) {
    KeyState& key = keys[static_cast<std::size_t>(event.key)];
    if (key.changed) return false;
    // A repeated press changes nothing, so it doesn't hold up the queue.
    key.changed = std::exchange(key.held, event.down) != event.down;
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool InputState::Apply(const Interruption&) {
    for (Pointer& pointer : pointers) {
        if (pointer.IsDown()) pointer.phase = PointerPhase::Cancelled;
    }
    for (KeyState& key : keys) {
        // Skips the `KeyEvent` path, which would mark the key as changed.
        if (key.held) key = {};
    }
    return true;
}

InputState& Input() {
    return Global<InputState>();
}

}  // namespace engine
