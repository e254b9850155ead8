/*
 * Turns an event's actions into units of work for the scheduler. An action that is enabled, wins
 * its chance and has its target gets an id, and travels with it as a closure inside
 * `AddSubEventUnit`; the closure calls `ExecuteSoundByType` when the scheduler runs it. The
 * capture log's chain is registered with the number of actions, and one that drops out here counts
 * it down. An id drawn for a play is released once that play has run or been refused.
 */
#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {
namespace {

/// Whether the action's container can be found; if not, that is logged.
bool FindsItsTarget(const std::string& eventName, const SubSoundEvent& action) {
    if (action.containerTreeElement()) return true;
    SoundLog::LogError(fmt::format("{} 中的{}事件没有设置容器", eventName, engine::EnumName(action.executeSoundType)),
                       LogTag::EventLog);
    return false;
}

/// An event's action that acts on everything needs no container.
bool HasItsTarget(const std::string& eventName, const SubSoundEvent& action) {
    // The order matters: for an action on everything the lookup is skipped, and with it the error
    // that it would log.
    return RuntimeUtils::IsControlAll(action.executeSoundType) || FindsItsTarget(eventName, action);
}

// Chance holds back plays alone; a stop or a pause passes before `IsProbability` is asked.
bool WinsItsChance(const SubSoundEvent& action) {
    if (action.executeSoundType != ExecuteSoundType::Play || action.IsProbability()) return true;
    SoundLog::Log(fmt::format("{} 没有触发,触发的概率为{}%", action.GetContainerName(), action.mProbability),
                  LogTag::EventLog, nullptr);
    return false;
}

}  // namespace

std::optional<ExecuteSoundEventReturnData> PlayContainerSystem::ExecuteSoundEvent(const SoundEvent& event,
                                                                                  const ReturnData* earlier,
                                                                                  engine::SceneObject* parent,
                                                                                  int targetId, ExecutionTag chainArg) {
    // An empty event leaves before a chain is made or registered. An event whose actions all drop
    // out gives an empty result instead of nothing.
    if (event.elementList.empty()) {
        SoundLog::LogError(fmt::format("事件 {} 没有设置子事件", event.Name()), LogTag::SystemLog);
        return std::nullopt;
    }
    if (!chainArg) chainArg = std::make_shared<PropagationChainArg>();
    // Disabled actions are in this number too, since the loop counts down for those it doesn't
    // carry out: of 3 actions with one disabled and one that lost its chance, 2 are taken off and
    // 1 stays open.
    MySendEditorEvent(RegisterOneCaptureLogData{chainArg, static_cast<int>(event.elementList.size())});
    CaptureLogUtility::SendEvent(chainArg, CaptureLogType::Event, CaptureDescription::EventTriggered,
                                 CaptureLogObjectType::ConvertCaptureLogObjectType(SoundEventType::SoundEvent),
                                 event.Name(), "");

    ReturnData result;
    for (const SubSoundEvent& action : event.elementList) {
        if (action.enableSelf && WinsItsChance(action) && HasItsTarget(event.Name(), action)) {
            const int id = GetTempID(action, result, earlier, targetId);
            ExecuteSubSoundEvent(chainArg, action.GetSubEventDataArg(), action, id, parent, true, event.Name());
        } else {
            MySendEditorEvent(ReduceChainArgDataCount{chainArg});
        }
    }
    return result;
}

std::optional<ExecuteSoundEventReturnData> PlayContainerSystem::PlayContainer(const std::string& eventName,
                                                                              const SubSoundEvent& action,
                                                                              const ReturnData* earlier) {
    // Played on its own, every action needs a container, also one that would act on everything.
    if (!FindsItsTarget(eventName, action)) return std::nullopt;
    ReturnData result;
    const auto chainArg = std::make_shared<PropagationChainArg>();
    MySendEditorEvent(RegisterOneCaptureLogData{chainArg, 1});
    const int id = GetTempID(action, result, earlier, AllInstances);
    ExecuteSubSoundEvent(chainArg, {}, action, id, nullptr, false, eventName);
    return result;
}

int PlayContainerSystem::GetTempID(const SubSoundEvent& action, ReturnData& result, const ReturnData* earlier,
                                   int targetId) {
    const ContainerNode target = action.containerTreeElement();
    if (!target || target->m_Name.empty()) return AllInstances;
    // Ids given out in this same event are not looked up: a stop that follows a play is aimed by
    // `earlier`, and without it at all instances.
    if (action.executeSoundType != ExecuteSoundType::Play)
        return earlier ? earlier->GetID(target->m_Name) : AllInstances;

    const auto isInUse = [this](int id) { return _cacheModel->HasInstance(id); };
    // A given id is taken as it is, so two plays of one event share it. With `AllInstances` each
    // draws its own, and the predicate tells which ids registered instances hold.
    const int id = targetId == AllInstances ? instanceIds.GetTempID(isInUse) : targetId;
    result.AddItem(target->m_Name, id);
    return id;
}

void PlayContainerSystem::ExecuteSubSoundEvent(const ExecutionTag& chainArg, const SubEventDataArg& arg,
                                               const SubSoundEvent& action, int id, engine::SceneObject* parent,
                                               bool isEvent, const std::string& eventName) {
    const ExecuteSoundType type = action.executeSoundType;
    const ContainerNode target = action.containerTreeElement();
    const bool needsTarget = !RuntimeUtils::IsControlAll(type);
    // The callers have made sure that a needed `target` isn't null; a node without a container is
    // still refused here.
    if (needsTarget && !target->referenceContainer()) {
        SoundLog::LogError("容器不允许选择根节点Audio_mixer", LogTag::EventLog);
        // The closure that would release the id is not made on this path.
        if (type == ExecuteSoundType::Play) instanceIds.ReleaseID(id);
        return MySendEditorEvent(ReduceChainArgDataCount{chainArg});
    }

    const float delay = action.DelayTime();
    if (delay > 0) MySendEditorEvent(DelayStateChange{true, id});
    // The action is copied, since its event may be unloaded during the wait; the parent is held as a reference that
    // turns null if its object goes before then.
    const auto run = [system = engine::Ref<PlayContainerSystem>(this), chainArg, arg, action, id,
                      parentObject = engine::Ref<engine::SceneObject>(parent), isEvent, delay,
                      shownTarget = needsTarget ? "(" + target->m_Name + ")" : ""] {
        // Closes the pair that was opened before the wait, with the same id and the same test of
        // `delay`.
        if (delay > 0) MySendEditorEvent(DelayStateChange{false, id});
        SoundLog::Log(fmt::format("{}{}子事件正式触发", engine::EnumName(action.executeSoundType), shownTarget),
                      LogTag::SubEventLog, nullptr);
        system->ExecuteSoundByType(chainArg, arg, action, id, parentObject.Get(), isEvent);
        // From here on its players, if it has any, hold its id.
        if (action.executeSoundType == ExecuteSoundType::Play) system->instanceIds.ReleaseID(id);
    };
    // An action without a delay goes this way too. `target` may be null here, for an action on
    // everything.
    SendEvent(AddSubEventUnit{chainArg, target, id, type, delay, run, eventName});
}

}  // namespace OVLibrarySound
