#pragma once

#include "sound/runtime/scheduler/sub_event_state_model.hpp"
#include "sound/runtime/sound_events.hpp"

namespace OVLibrarySound {

/// Where a waiting action is filed: its target, and the key under which it waits.
struct SubEventContainer {
    /// Null for an action under the shared key.
    ContainerNode TargetElement;
    std::string ElementName;
};

/// One action that waits out its delay, in real time, and then runs, unless a stop for its container comes first. A
/// pause holds up its wait.
class SubEventUnit {
public:
    /// The trigger index is its place in the order of scheduling. `endCall` is called when it ends, either way.
    SubEventUnit(AddSubEventUnit request, int triggerIndex, std::function<void(SubEventUnit&)> endCall);

    void OnUpdate(SubEventStateModel& states);
    bool HasEnded() const { return _subEventState == SubEventState::End; }
    const std::string& Key() const { return _subEventContainer.ElementName; }

    /// What is left of the wait is kept for the resume.
    void PauseSubEvent(double remaining);
    void ResumeSubEvent();
    /// The action never runs. `isForce`: a paused unit ends so whether or not the stop would catch it.
    void StopSubEvent(bool isForce);
    /// Whether the action that left the record catches this one.
    bool CanStop(const SpecialStateCache& record) const;
    bool CanPause(const SpecialStateCache& record) const;

private:
    enum class SubEventState { Default, Start, Pause, End };

    bool ComesAfterDelayed(const SpecialStateCache& record) const;
    void StartWaiting();
    void End();
    void Finish(SubEventStateModel& states);
    void Report(std::string_view logText, std::string_view description) const;

    AddSubEventUnit _subEventUnit;
    SubEventContainer _subEventContainer;
    int _triggerIndex;
    /// As scheduled; the wait that is left is counted from `_startTime`.
    float _delayTime;
    double _remainDelayTime;
    double _startTime = 0;
    int _containerCacheId;
    /// Taken from the request; it runs once at most.
    std::function<void()> _finishCall;
    std::function<void(SubEventUnit&)> _endCall;
    std::string _showNameForLog;
    SubEventState _subEventState = SubEventState::Default;
};

}  // namespace OVLibrarySound
