#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/motion/easing.hpp"

namespace engine {

namespace detail {

struct TweenState;

/// What a tween changes.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    /// Takes the start value.
    virtual void Begin() = 0;
    /// Makes the given value the start, at once, and the present one the end.
    virtual void Reverse() = 0;
    virtual void Apply(float progress) = 0;

    bool relative = false;
};

/// Moves one value, which it reads and writes through a getter and a setter, from its start to its end.
template <class T, class Get, class Set>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Get get, Set set, T end) : get(std::move(get)), set(std::move(set)), end(end) {}

    void Begin() override {
        if (reversed) return;
        start = get();
        if (relative) end = start + end;
    }

    void Reverse() override {
        Begin();
        std::swap(start, end);
        reversed = true;
        set(start);
    }

    void Apply(float progress) override { set(progress == 1 ? end : start + (end - start) * progress); }

private:
    Get get;
    Set set;
    T start{};
    T end;
    bool reversed = false;
};

}  // namespace detail

/// A handle to a change over game time. The change begins by itself in this frame's or the next one's motion phase, and
/// is killed when its owner ends. The handle may be dropped, or outlive it. The usual ones are made in tweens.hpp.
class Tween {
public:
    Tween() = default;
    Tween(const Referable& owner, std::unique_ptr<detail::TweenTrack> track, float seconds);

    /// Moves a value from what it is when the tween begins to `end`.
    template <class T, class Get, class Set>
    static Tween To(const Referable& owner, Get get, Set set, T end, float seconds) {
        return {owner, std::make_unique<detail::ValueTrack<T, Get, Set>>(std::move(get), std::move(set), end), seconds};
    }

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The given value counts from the start value.
    Tween SetRelative() const;
    /// Jumps to the given value now, and moves back to the present one.
    Tween From() const;
    Tween OnComplete(std::function<void()> action) const;
    /// Runs when it is over for any reason but the end of its owner, after `OnComplete`.
    Tween OnKill(std::function<void()> action) const;

    bool IsPlaying() const;
    /// Leaves the value where it is.
    void Kill() const;

protected:
    friend class Sequence;

    std::shared_ptr<detail::TweenState> state;
};

/// Tweens on one timeline. Those that it is given no longer play by themselves, and take their start values when their
/// turn comes.
class Sequence : public Tween {
public:
    explicit Sequence(const Referable& owner) : Tween(owner, nullptr, 0) {}

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

void KillTweensOf(const Referable& owner);
int PlayingTweenCount();
/// Those still held, playing or ended but not yet let go. For leak checks.
int HeldTweenCount();

}  // namespace engine
