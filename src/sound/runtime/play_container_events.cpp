#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {
namespace {

bool HasItsTarget(const std::string& eventName, const SubSoundEvent& action) {
    if (RuntimeUtils::IsControlAll(action.executeSoundType) || action.GetContainerTreeElement()) return true;
    SoundLog::LogError(LogTag::EventLog, "{} 中的{}事件没有设置容器", eventName,
                       engine::EnumName(action.executeSoundType));
    return false;
}

bool WinsItsChance(const SubSoundEvent& action) {
    if (action.executeSoundType != ExecuteSoundType::Play || action.IsProbability()) return true;
    SoundLog::Log(LogTag::EventLog, "{} 没有触发,触发的概率为{}%", action.GetContainerName(), action.mProbability);
    return false;
}

}  // namespace

std::optional<ExecuteSoundEventReturnData> PlayContainerSystem::ExecuteSoundEvent(const SoundEvent& event,
                                                                                  const ReturnData* earlier,
                                                                                  engine::SceneObject* parent,
                                                                                  int targetId, ExecutionTag chainArg) {
    if (event.elementList.empty()) {
        SoundLog::LogError(LogTag::SystemLog, "事件 {} 没有设置子事件", event.Name());
        return std::nullopt;
    }
    if (!chainArg) chainArg = std::make_shared<PropagationChainArg>();
    MySendEditorEvent(RegisterOneCaptureLogData{chainArg, static_cast<int>(event.elementList.size())});
    CaptureLogUtility::SendEvent({chainArg, CaptureLogType::Event, CaptureDescription::EventTriggered,
                                  CaptureLogObjectType::ConvertCaptureLogObjectType(SoundEventType::SoundEvent),
                                  event.Name()});

    ReturnData result;
    for (const SubSoundEvent& action : event.elementList) {
        const bool isScheduled = action.enableSelf && WinsItsChance(action) && HasItsTarget(event.Name(), action) &&
                                 ExecuteSubSoundEvent(event.Name(), action,
                                                      {this, chainArg, GetTempID(action, result, earlier, targetId),
                                                       action.GetSubEventDataArg(), parent});
        if (!isScheduled) MySendEditorEvent(ReduceChainArgDataCount{chainArg});
    }
    return result;
}

std::optional<ExecuteSoundEventReturnData> PlayContainerSystem::PlayContainer(const std::string& eventName,
                                                                              const SubSoundEvent& action,
                                                                              const ReturnData* earlier) {
    if (!HasItsTarget(eventName, action)) return std::nullopt;
    SubSoundEvent unconditional = action;
    unconditional.mMutexList.clear();
    ReturnData result;
    const auto chainArg = std::make_shared<PropagationChainArg>();
    MySendEditorEvent(RegisterOneCaptureLogData{chainArg, 1});
    ExecuteSubSoundEvent(eventName, unconditional, {this, chainArg, GetTempID(action, result, earlier, AllInstances)});
    return result;
}

int PlayContainerSystem::GetTempID(const SubSoundEvent& action, ReturnData& result, const ReturnData* earlier,
                                   int targetId) {
    const ContainerNode target = action.GetContainerTreeElement();
    if (!target || target->name.empty()) return AllInstances;
    if (action.executeSoundType != ExecuteSoundType::Play) return earlier ? earlier->GetID(target->name) : AllInstances;

    const auto isInUse = [this](int id) { return _cacheModel->HasInstance(id); };
    const int id = targetId == AllInstances ? instanceIds.GetTempID(isInUse) : targetId;
    result.AddItem(target->name, id);
    return id;
}

bool PlayContainerSystem::ExecuteSubSoundEvent(const std::string& eventName, const SubSoundEvent& action,
                                               const PlayContext& context) {
    const ExecuteSoundType type = action.executeSoundType;
    const ContainerNode target = action.GetContainerTreeElement();
    const bool needsTarget = !RuntimeUtils::IsControlAll(type);
    if (needsTarget && !target->referenceContainer()) {
        SoundLog::LogError(LogTag::EventLog, "容器不允许选择根节点Audio_mixer");
        if (type == ExecuteSoundType::Play) instanceIds.ReleaseID(context.instanceId);
        return false;
    }

    const float delay = action.DelayTime();
    if (delay > 0) MySendEditorEvent(DelayStateChange{true, context.instanceId});
    // The action is copied, since its event may be unloaded during the wait.
    const auto run = [action, context, delay, shownTarget = needsTarget ? "(" + target->name + ")" : ""] {
        if (delay > 0) MySendEditorEvent(DelayStateChange{false, context.instanceId});
        SoundLog::Log(LogTag::SubEventLog, "{}{}子事件正式触发", engine::EnumName(action.executeSoundType),
                      shownTarget);
        context.system->ExecuteSoundByType(action, context);
        // From here on its players, if it has any, hold its id.
        if (action.executeSoundType == ExecuteSoundType::Play)
            context.system->instanceIds.ReleaseID(context.instanceId);
    };
    SendEvent(AddSubEventUnit{context.chainArg, target, context.instanceId, type, delay, run, eventName});
    return true;
}

}  // namespace OVLibrarySound
