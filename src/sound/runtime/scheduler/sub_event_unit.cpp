#include "sound/runtime/scheduler/sub_event_unit.hpp"

#include "engine/core/clock.hpp"
#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {

SubEventUnit::SubEventUnit(AddSubEventUnit given, int triggerIndex, std::function<void(SubEventUnit&)> endCall)
    : request(std::move(given)),
      endCall(std::move(endCall)),
      triggerIndex(triggerIndex),
      remainDelayTime(request.DelayTime) {
    container.TargetElement = RuntimeUtils::IsExecuteAllSound(request.SoundType) ? nullptr : request.Element;
    container.ElementName = container.TargetElement ? container.TargetElement->name : std::string(ControlAllKey);
}

void SubEventUnit::OnUpdate(SubEventStateModel& states) {
    if (HasEnded()) return;
    if (state == SubEventState::Default) {
        StartWaiting();
        states.AddSpecialState(container.TargetElement.get(),
                               {EventSpecialState::Normal, triggerIndex, request.DelayTime});
    }

    const SpecialStateCache record = states.GetSpecialState(Key());
    if (state == SubEventState::Pause) {
        if (record.State == EventSpecialState::Stop) return StopSubEvent();
        if (record.State == EventSpecialState::Pause) return;
        ResumeSubEvent();
    }

    const double remaining = remainDelayTime - (engine::Time::RealTime() - startTime);
    if (record.State == EventSpecialState::Stop && CanStop(record)) return StopSubEvent();
    if (record.State == EventSpecialState::Pause && CanPause(record)) return PauseSubEvent(remaining);
    if (remaining <= 0) Finish(states);
}

bool SubEventUnit::CanStop(const SpecialStateCache& record) const {
    return triggerIndex < record.TriggerIndex || ComesAfterDelayed(record);
}

bool SubEventUnit::CanPause(const SpecialStateCache& record) const {
    return (record.DelayTime == 0 && request.DelayTime > 0 && triggerIndex < record.TriggerIndex) ||
           ComesAfterDelayed(record);
}

bool SubEventUnit::ComesAfterDelayed(const SpecialStateCache& record) const {
    return record.DelayTime > 0 &&
           std::pair(request.DelayTime, triggerIndex) > std::pair(record.DelayTime, record.TriggerIndex);
}

void SubEventUnit::StartWaiting() {
    state = SubEventState::Start;
    startTime = engine::Time::RealTime();
}

void SubEventUnit::End() {
    state = SubEventState::End;
    if (endCall) endCall(*this);
}

void SubEventUnit::ResumeSubEvent() {
    StartWaiting();
    Report("子事件已被恢复", CaptureDescription::Resumed);
}

void SubEventUnit::PauseSubEvent(double remaining) {
    state = SubEventState::Pause;
    remainDelayTime = remaining;
    Report("子事件已被暂停", CaptureDescription::Paused);
}

void SubEventUnit::StopSubEvent() {
    End();
    Report("子事件已被Stop子事件终止", CaptureDescription::DelayAborted);
    MySendEditorEvent(ReduceChainArgDataCount{request.chainArg});
}

void SubEventUnit::Finish(SubEventStateModel& states) {
    End();
    std::exchange(request.FinishCall, nullptr)();

    const auto leave = [&](EventSpecialState left) {
        states.AddSpecialState(container.TargetElement.get(), {left, triggerIndex, request.DelayTime});
    };
    switch (request.SoundType) {
        case ExecuteSoundType::Stop:
        case ExecuteSoundType::StopAll: return leave(EventSpecialState::Stop);
        case ExecuteSoundType::Pause:
        case ExecuteSoundType::PauseAll: return leave(EventSpecialState::Pause);
        case ExecuteSoundType::Resume:
        case ExecuteSoundType::ResumeAll:
            return container.TargetElement ? states.RemovePauseState(*container.TargetElement)
                                           : states.RemoveAllPauseState();
        default: return leave(EventSpecialState::Normal);
    }
}

void SubEventUnit::Report(std::string_view logText, std::string_view description) const {
    SoundLog::Log(LogTag::SubEventLog, "{}{}{}", engine::EnumName(request.SoundType),
                  container.TargetElement ? "(" + Key() + ")" : "", logText);
    CaptureLogUtility::SendNotification(request.chainArg, description, container.TargetElement);
}

}  // namespace OVLibrarySound
