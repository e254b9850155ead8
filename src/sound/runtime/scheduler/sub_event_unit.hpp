#pragma once

#include "sound/runtime/scheduler/sub_event_state_model.hpp"
#include "sound/runtime/sound_events.hpp"

namespace OVLibrarySound {

/// One action that waits out its delay, in real time, and then runs, unless a stop for its container comes first. A
/// pause holds up its wait.
class SubEventUnit {
public:
    /// The trigger index is its place in the order of scheduling.
    SubEventUnit(AddSubEventUnit request, int triggerIndex);

    void OnUpdate(SubEventStateModel& states);
    bool HasEnded() const { return state == SubEventState::End; }
    const std::string& Key() const { return key; }

    /// Whether the action that left the record catches this one.
    bool CanStop(const SpecialStateCache& record) const;
    bool CanPause(const SpecialStateCache& record) const;

private:
    enum class SubEventState { Default, Start, Pause, End };

    bool ComesAfterDelayed(const SpecialStateCache& record) const;
    void StartWaiting();
    void PauseSubEvent(double remaining);
    void StopSubEvent();
    void Finish(SubEventStateModel& states);
    void Report(std::string_view logText, std::string_view description) const;

    AddSubEventUnit request;
    /// Null for an action under the shared key.
    ContainerNode target;
    std::string key;
    int triggerIndex;
    SubEventState state = SubEventState::Default;
    double startTime = 0;
    double remainDelayTime;
};

}  // namespace OVLibrarySound
