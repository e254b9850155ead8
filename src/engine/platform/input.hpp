#pragma once

#include <array>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/listeners.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// Escape stands for a phone's back key.
enum class Key { Escape, Menu, SecondaryButton };

/// `Cancelled` ends a press that must not count as a tap, as when the window loses the focus.
enum class PointerPhase { Began, Held, Ended, Cancelled };

/// A finger, or the mouse while its first button is down. Positions are screen pixels from the bottom left.
struct Pointer {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};

    bool IsDown() const { return phase == PointerPhase::Began || phase == PointerPhase::Held; }
};

/// Fingers and keys as they stand in this frame.
///
/// The window, play scripts and tests all feed it through the same calls, which take effect at the start of the next
/// frame. A press and its release never share a frame, so the shortest tap is still seen.
class InputState {
public:
    InputState();

    void Press(Vec2 position, int id = 0) { queue.emplace_back(PointerEvent{id, PointerPhase::Began, position}); }
    void Move(Vec2 position, int id = 0) { queue.emplace_back(PointerEvent{id, PointerPhase::Held, position}); }
    void Release(Vec2 position, int id = 0) { queue.emplace_back(PointerEvent{id, PointerPhase::Ended, position}); }
    /// Cancels every pointer and lets go of every key.
    void Interrupt() { queue.emplace_back(Interruption{}); }
    void Scroll(float notches) { queue.emplace_back(WheelEvent{notches}); }
    void PressKey(Key key) { queue.emplace_back(KeyEvent{key, true}); }
    void ReleaseKey(Key key) { queue.emplace_back(KeyEvent{key, false}); }

    /// Those that are down or ended in this frame, the oldest first.
    std::span<const Pointer> Pointers() const { return pointers; }
    /// Where the mouse or a finger was last seen, pressed or not.
    Vec2 PointerPosition() const { return lastPosition; }
    /// This frame's notches of the wheel, which stands for a pinch: above 0 spreads the fingers.
    float Wheel() const { return wheel; }

    bool IsKeyHeld(Key key) const { return keys[static_cast<std::size_t>(key)].held; }
    bool WasKeyPressed(Key key) const { return keys[static_cast<std::size_t>(key)].changed && IsKeyHeld(key); }
    bool WasKeyReleased(Key key) const { return keys[static_cast<std::size_t>(key)].changed && !IsKeyHeld(key); }

    /// While it is off, a finger that comes down beside another is ignored.
    bool MultiTouchEnabled() const { return multiTouch; }
    void SetMultiTouchEnabled(bool value) { multiTouch = value; }

    /// At the start of a frame, for whoever has events to feed.
    Listeners<> polling;
    /// Straight after, when the frame's state is ready.
    Listeners<> polled;
    /// The game wants the device to vibrate once. A desktop has nothing to shake, so there nobody listens.
    Listeners<> vibrationRequested;

private:
    struct PointerEvent {
        int id;
        PointerPhase phase;
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct WheelEvent {
        float notches;
    };
    /// A break in the input, after which no pointer or key is held.
    struct Interruption {};
    /// A key as the last frame left it.
    struct KeyState {
        bool held = false;
        bool changed = false;
    };

    void BeginFrame();
    /// False when the event has to wait for the next frame.
    bool Apply(const PointerEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const Interruption&);

    std::vector<std::variant<PointerEvent, KeyEvent, WheelEvent, Interruption>> queue;
    std::vector<Pointer> pointers;
    std::array<KeyState, 3> keys;
    Vec2 lastPosition{0};
    float wheel = 0;
    bool multiTouch = true;
};

InputState& Input();

}  // namespace engine
