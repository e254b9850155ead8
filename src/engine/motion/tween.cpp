/*
 * Advances tweens by game time and nests them on the timelines of sequences. Constructing a tween
 * puts its shared state in one global list; `Tweener::Advance` adds the frame's time to those
 * outside a sequence and seeks them, and a sequence seeks its members in turn. Ending a tween only
 * marks it, and `Advance` drops the marked ones after its pass, so indices into the list hold
 * while callbacks run.
 */
#include "engine/motion/tween.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"

namespace engine {

/// A tween's progress and settings, shared with the handle that the caller keeps.
struct detail::TweenState {
    /// A tween placed in a sequence, and when it starts there.
    struct Member {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };

    bool IsPlaying() const { return !over && owner; }
    float Length() const { return delay + duration; }

    /// `time` counts from the start of the delay.
    void Seek(float time) {
        const bool done = time >= Length();
        if (time < delay) return;
        // `Begin` waits until the delay has passed, so the start value is read then. With a delay
        // of 0.5 and a duration of 2, time 1.5 gives (1.5 - 0.5) / 2 = 0.5 before easing. A
        // duration of 0 is already done here and never divides.
        if (track) {
            if (!std::exchange(begun, true)) track->Begin();
            track->Apply(done ? 1 : Eased(ease, (time - delay) / duration));
        }
        // The member is copied and `IsPlaying` asked again on each turn, because a member's
        // callback may insert into this sequence or kill it. A member whose turn hasn't come gets
        // a negative time and returns at its delay check.
        for (std::size_t i = 0; i < members.size() && IsPlaying(); ++i) {
            const Member member = members[i];
            if (!member.tween->IsPlaying()) continue;
            // Told its own length, a member can't be left short of its end by a rounding error.
            member.tween->Seek(done ? member.tween->Length() : time - delay - member.startsAt);
        }
        if (done && IsPlaying()) End(std::exchange(onComplete, nullptr));
    }

    // `over` is set before any callback runs, so a `Kill` from inside one does nothing. Both
    // callbacks are taken out of the state first, which frees whatever they hold and keeps them
    // from running twice.
    void End(const std::function<void()>& first = {}) {
        over = true;
        onComplete = nullptr;
        const auto last = std::exchange(onKill, nullptr);
        for (const Member& member : members) member.tween->over = true;
        if (first) Guarded(first);
        if (last && owner) Guarded(last);
    }

    OwnerRef owner;
    std::unique_ptr<TweenTrack> track;
    float duration = 0;
    float delay = 0;
    // Counts only outside a sequence; a member is given its time by the sequence.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    std::vector<Member> members;
    float lastAppendedAt = 0;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    bool begun = false;
    bool over = false;
    bool inSequence = false;
};

namespace {

class Tweener final : public Referable {
public:
    Tweener() { App().Phase(FramePhase::Motion).Add({this, &Tweener::Advance}); }

    std::vector<std::shared_ptr<detail::TweenState>> tweens;

private:
    void Advance() {
        // NOLINTNEXTLINE(modernize-loop-convert): a callback may start tweens, which move the list.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // The reference survives a callback that grows the list: the vector moves its
            // pointers, not the states, and nothing is erased until the end. `count` is fixed, so
            // new tweens first advance in the next frame.
            detail::TweenState& tween = *tweens[i];
            if (tween.inSequence || !tween.IsPlaying()) continue;
            tween.elapsed += Time::DeltaTime();
            if (!Guarded([&] { tween.Seek(tween.elapsed); })) tween.End();
        }
        // A callback that holds its own tween's handle would keep both alive.
        for (const auto& tween : tweens) {
            // A tween whose owner has gone isn't `over` yet; `End` marks it for the erase below.
            if (!tween->IsPlaying()) tween->End();
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->over; });
    }
};

}  // namespace

Tween::Tween(const Referable& owner, std::unique_ptr<detail::TweenTrack> track, float seconds)
    : state(std::make_shared<detail::TweenState>()) {
    state->owner = owner;
    state->track = std::move(track);
    state->duration = std::max(0.0f, seconds);
    Global<Tweener>().tweens.push_back(state);
}

Tween Tween::SetEase(Ease ease) const {
    if (IsPlaying()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsPlaying()) state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetRelative() const {
    if (IsPlaying() && state->track) state->track->relative = true;
    return *this;
}

// For a `ValueTrack`, `SetRelative` must come first, since `Reverse` settles both ends at once. A
// value of 5 with a relative 2 jumps to 7 and moves back to 5.
Tween Tween::From() const {
    if (IsPlaying() && state->track) state->track->Reverse();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (IsPlaying()) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(std::function<void()> action) const {
    if (IsPlaying()) state->onKill = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    // The copy keeps the state alive if a callback drops this handle.
    if (IsPlaying()) std::shared_ptr(state)->End();
}

Sequence Sequence::Append(const Tween& tween) const {
    state->lastAppendedAt = state->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(state->lastAppendedAt, tween);
}

// Members stay sorted by start, and equal starts keep their order of insertion. A frame that
// crosses from one member into the next thus finishes the first before the second reads its start
// value. The length is counted now, so set a tween's delay before adding it.
Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (!tween.IsPlaying()) return *this;
    tween.state->inSequence = true;
    auto& members = state->members;
    members.insert(std::ranges::upper_bound(members, atSeconds, {}, &detail::TweenState::Member::startsAt),
                   {atSeconds, tween.state});
    state->duration = std::max(state->duration, atSeconds + tween.state->Length());
    return *this;
}

// After an interval of 1 on a sequence of length 2, `Join` places a tween at 2 and `Append` at 3.
Sequence Sequence::AppendInterval(float seconds) const {
    state->lastAppendedAt = state->duration;
    state->duration += std::max(0.0f, seconds);
    return *this;
}

// The action is the `OnComplete` of a tween with no track and no length. It needs a live owner to
// dereference, hence the check.
Sequence Sequence::AppendCallback(std::function<void()> action) const {
    return IsPlaying() ? Append(Tween(*state->owner, nullptr, 0).OnComplete(std::move(action))) : *this;
}

void KillTweensOf(const Referable& owner) {
    const auto& tweens = Global<Tweener>().tweens;
    // NOLINTNEXTLINE(modernize-loop-convert): a tween that ends may start others, which moves the list.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsPlaying() && tweens[i]->owner.Get() == &owner) tweens[i]->End();
    }
}

int HeldTweenCount() {
    return static_cast<int>(Global<Tweener>().tweens.size());
}

int PlayingTweenCount() {
    return static_cast<int>(std::ranges::count_if(Global<Tweener>().tweens, &detail::TweenState::IsPlaying));
}

}  // namespace engine
