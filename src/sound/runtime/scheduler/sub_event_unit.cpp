/*
 * Carries one scheduled action from its first update to its end. Each update reads the record for
 * the unit's key, then stops, pauses, resumes or finishes the unit. Finishing runs the action and
 * leaves a record of its own or lifts pauses, which units later in the same pass already see.
 * Trigger index and delay decide which waiting units a record catches.
 */
#include "sound/runtime/scheduler/sub_event_unit.hpp"

#include "engine/core/clock.hpp"
#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {

// Members are initialised in the order of their declaration, and several read `_subEventUnit` or
// `_delayTime`, so those two must stay declared before them.
SubEventUnit::SubEventUnit(AddSubEventUnit given, int triggerIndex, std::function<void(SubEventUnit&)> endCall)
    : _subEventUnit(std::move(given)),
      _triggerIndex(triggerIndex),
      _delayTime(_subEventUnit.DelayTime),
      _remainDelayTime(_delayTime),
      _containerCacheId(_subEventUnit.ContainerCacheId),
      _finishCall(std::exchange(_subEventUnit.FinishCall, nullptr)),
      _endCall(std::move(endCall)) {
    // An action for everything drops the element it was given, so it lands under the shared key,
    // as does a request without an element.
    _subEventContainer.TargetElement =
        RuntimeUtils::IsExecuteAllSound(_subEventUnit.SoundType) ? nullptr : _subEventUnit.Element;
    _subEventContainer.ElementName =
        _subEventContainer.TargetElement ? _subEventContainer.TargetElement->m_Name : std::string(ControlAllKey);
    if (_subEventContainer.TargetElement) _showNameForLog = "(" + _subEventContainer.ElementName + ")";
}

void SubEventUnit::OnUpdate(SubEventStateModel& states) {
    if (HasEnded()) return;
    // The delay counts from the first update, not from scheduling. The normal record registers the
    // key, so that stops and pauses for a parent or for everything can reach it, and it doesn't
    // lift one already in force.
    if (_subEventState == SubEventState::Default) {
        StartWaiting();
        states.AddSpecialState(_subEventContainer.TargetElement.get(), Key(),
                               {EventSpecialState::Normal, _triggerIndex, _delayTime});
    }

    // A copy: a stop or pause that the finished action leaves may replace the record.
    const SpecialStateCache* held = states.GetSpecialState(Key());
    const SpecialStateCache record = held ? *held : SpecialStateCache{};
    if (_subEventState == SubEventState::Pause) {
        if (record.State == EventSpecialState::Stop) return StopSubEvent(true);
        if (record.State == EventSpecialState::Pause) return;
        ResumeSubEvent();
    }

    // With a delay of 3 begun at 10, a pause at 11.2 keeps 1.8, and a resume at 20 makes the
    // action due at 21.8.
    const double remaining = _remainDelayTime - (engine::Time::RealTime() - _startTime);
    // Stop and pause are tested before the finish, so they still catch a unit that is due in this
    // very update.
    if (record.State == EventSpecialState::Stop && CanStop(record)) return StopSubEvent(false);
    if (record.State == EventSpecialState::Pause && CanPause(record)) return PauseSubEvent(remaining);
    if (remaining <= 0) Finish(states);
}

// A stop with index 5 and no delay catches units 0 to 4 and lets unit 6 run.
bool SubEventUnit::CanStop(const SpecialStateCache& record) const {
    return _triggerIndex < record.TriggerIndex || ComesAfterDelayed(record);
}

// Unlike a stop, a delayed pause spares units that come before it by delay: with index 5 and delay
// 2, it passes over unit 3 with delay 1 but holds unit 3 with delay 4.
bool SubEventUnit::CanPause(const SpecialStateCache& record) const {
    return (record.DelayTime == 0 && _delayTime > 0 && _triggerIndex < record.TriggerIndex) ||
           ComesAfterDelayed(record);
}

bool SubEventUnit::ComesAfterDelayed(const SpecialStateCache& record) const {
    // Pairs compare by delay first and by index on a tie, so at an equal delay of 2, unit 6 comes
    // after record 5.
    return record.DelayTime > 0 &&
           std::pair(_delayTime, _triggerIndex) > std::pair(record.DelayTime, record.TriggerIndex);
}

void SubEventUnit::StartWaiting() {
    _subEventState = SubEventState::Start;
    _startTime = engine::Time::RealTime();
}

// The callback only files the unit for removal, so the callers may go on using it afterwards.
void SubEventUnit::End() {
    _subEventState = SubEventState::End;
    if (_endCall) _endCall(*this);
}

void SubEventUnit::ResumeSubEvent() {
    StartWaiting();
    Report("子事件已被恢复", CaptureDescription::Resumed);
}

void SubEventUnit::PauseSubEvent(double remaining) {
    _subEventState = SubEventState::Pause;
    _remainDelayTime = remaining;
    Report("子事件已被暂停", CaptureDescription::Paused);
}

void SubEventUnit::StopSubEvent(bool /*isForce*/) {
    End();
    Report("子事件已被Stop子事件终止", CaptureDescription::DelayAborted);
    MySendEditorEvent(ReduceChainArgDataCount{_subEventUnit.chainArg});
}

void SubEventUnit::Finish(SubEventStateModel& states) {
    // Emptied before the call, so the action can't run a second time.
    if (const auto finish = std::exchange(_finishCall, nullptr)) finish();
    End();

    const auto leave = [&](EventSpecialState left) {
        states.AddSpecialState(_subEventContainer.TargetElement.get(), Key(), {left, _triggerIndex, _delayTime});
    };
    // A resume lifts pauses only, and a stop stays. The normal record of the other types replaces
    // no stop or pause either.
    switch (_subEventUnit.SoundType) {
        case ExecuteSoundType::Stop:
        case ExecuteSoundType::StopAll: return leave(EventSpecialState::Stop);
        case ExecuteSoundType::Pause:
        case ExecuteSoundType::PauseAll: return leave(EventSpecialState::Pause);
        case ExecuteSoundType::Resume:
        case ExecuteSoundType::ResumeAll:
            return _subEventContainer.TargetElement ? states.RemovePauseState(*_subEventContainer.TargetElement, Key())
                                                    : states.RemoveAllPauseState();
        default: return leave(EventSpecialState::Normal);
    }
}

void SubEventUnit::Report(std::string_view logText, std::string_view description) const {
    SoundLog::Log(fmt::format("{}{}{}", engine::EnumName(_subEventUnit.SoundType), _showNameForLog, logText),
                  LogTag::SubEventLog, nullptr);
    CaptureLogUtility::SendNotification(_subEventUnit.chainArg, description, _subEventContainer.TargetElement, false,
                                        "");
}

}  // namespace OVLibrarySound
