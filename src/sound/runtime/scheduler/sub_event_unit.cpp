#include "sound/runtime/scheduler/sub_event_unit.hpp"

#include "engine/core/clock.hpp"
#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {

SubEventUnit::SubEventUnit(AddSubEventUnit given, int triggerIndex)
    : request(std::move(given)),
      target(RuntimeUtils::IsExecuteAllSound(request.SoundType) ? nullptr : request.Element),
      key(target ? target->name : ControlAllKey),
      triggerIndex(triggerIndex),
      remainDelayTime(request.DelayTime) {}

void SubEventUnit::OnUpdate(SubEventStateModel& states) {
    if (HasEnded()) return;
    if (state == SubEventState::Default) {
        StartWaiting();
        states.AddSpecialState(target.get(), {EventSpecialState::Normal, triggerIndex, request.DelayTime});
    }

    const SpecialStateCache record = states.GetSpecialState(key);
    if (state == SubEventState::Pause) {
        if (record.State == EventSpecialState::Stop) return StopSubEvent();
        if (record.State == EventSpecialState::Pause) return;
        StartWaiting();
        Report("子事件已被恢复", CaptureDescription::Resumed);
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

void SubEventUnit::PauseSubEvent(double remaining) {
    state = SubEventState::Pause;
    remainDelayTime = remaining;
    Report("子事件已被暂停", CaptureDescription::Paused);
}

void SubEventUnit::StopSubEvent() {
    state = SubEventState::End;
    Report("子事件已被Stop子事件终止", CaptureDescription::DelayAborted);
    MySendEditorEvent(ReduceChainArgDataCount{request.chainArg});
}

void SubEventUnit::Finish(SubEventStateModel& states) {
    state = SubEventState::End;
    std::exchange(request.FinishCall, nullptr)();

    const auto leave = [&](EventSpecialState left) {
        states.AddSpecialState(target.get(), {left, triggerIndex, request.DelayTime});
    };
    switch (request.SoundType) {
        case ExecuteSoundType::Stop:
        case ExecuteSoundType::StopAll: return leave(EventSpecialState::Stop);
        case ExecuteSoundType::Pause:
        case ExecuteSoundType::PauseAll: return leave(EventSpecialState::Pause);
        case ExecuteSoundType::Resume:
        case ExecuteSoundType::ResumeAll:
            return target ? states.RemovePauseState(*target) : states.RemoveAllPauseState();
        default: return leave(EventSpecialState::Normal);
    }
}

void SubEventUnit::Report(std::string_view logText, std::string_view description) const {
    SoundLog::Log(LogTag::SubEventLog, "{}{}{}", engine::EnumName(request.SoundType), target ? "(" + key + ")" : "",
                  logText);
    CaptureLogUtility::SendNotification(request.chainArg, description, target);
}

}  // namespace OVLibrarySound
