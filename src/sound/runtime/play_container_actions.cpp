/*
 * Carries out one action of a sound event. `ExecuteSoundByType` picks the case: stops, pauses,
 * resumes and breaks go to `_cacheModel` by container name, properties and their mutes to
 * `_audioStateCacheModel`, and the mutes of whole categories to `GameSaveCacheModel`. Two
 * recursive walks take an action down the container tree, one of them leaving out ignored nodes.
 * Cases other than a play end by sending `ReduceChainArgDataCount`.
 */
#include "sound/model/authoring/capture_log.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {

void PlayContainerSystem::ExecuteSoundByType(const ExecutionTag& chainArg, const SubEventDataArg& arg,
                                             const SubSoundEvent& action, int id, engine::SceneObject* parent,
                                             bool isEvent) {
    using enum ExecuteSoundType;
    using enum SoundProperty;
    const ExecuteSoundType type = action.executeSoundType;
    const ContainerNode target = action.containerTreeElement();
    // A reload during the wait may have taken the container away.
    if (!target && !RuntimeUtils::IsControlAll(type)) return MySendEditorEvent(ReduceChainArgDataCount{chainArg});
    // From here `target` is null only for types that `IsControlAll` accepts; the cases that
    // dereference it rely on that check.
    CaptureLogUtility::SendEvent(chainArg, CaptureLogType::ActionTriggered, CaptureDescription::GetDescription(type),
                                 CaptureLogObjectType::None, action.GetContainerName(), "");

    switch (type) {
        // Returns past the `ReduceChainArgDataCount` at the end, so a play's count isn't reduced
        // in this method.
        case Play: return ExecutePlaySound(chainArg, arg, id, parent, isEvent, action);
        case Stop: ExecuteStopSound(arg, action, id, *target); break;
        case StopAll: _cacheModel->StopAll(arg); break;
        // `id` is captured as it came: below the first node the walk goes on only for
        // `AllInstances`, so the same id fits each name visited.
        case Pause:
            VisitUnlessIgnored(*target, id, action,
                               [&](const std::string& name) { _cacheModel->Pause(name, arg, id); });
            break;
        case PauseAll: _cacheModel->PauseAll(arg); break;
        // This walk hands over an id with each name, since it changes from the given one to
        // `AllInstances` below the first node.
        case Resume:
            VisitSubtree(*target, id,
                         [&](const std::string& name, int addressed) { _cacheModel->Resume(name, arg, addressed); });
            break;
        case ResumeAll: _cacheModel->ResumeAll(arg); break;
        case Break:
            VisitSubtree(*target, id,
                         [&](const std::string& name, int addressed) { _cacheModel->Break(name, arg, addressed); });
            break;

        case SetVolume: SetProperty(target, Volume, arg); break;
        case SetPitch: SetProperty(target, Pitch, arg); break;
        case SetLPF: SetProperty(target, Lpf, arg); break;
        case SetHPF: SetProperty(target, Hpf, arg); break;
        case ResetVolume: _audioStateCacheModel->AddResetVolumeState(target, arg); break;
        case ResetPitch: _audioStateCacheModel->AddResetPitchState(target, arg); break;
        case ResetLPF: _audioStateCacheModel->AddResetLpfState(target, arg); break;
        case ResetHPF: _audioStateCacheModel->AddResetHpfState(target, arg); break;
        case ResetVolumeAll: _audioStateCacheModel->AddResetVolumeAllState(arg); break;
        case ResetPitchAll: _audioStateCacheModel->AddResetPitchAllState(arg); break;
        case ResetLPFAll: _audioStateCacheModel->AddResetLpfAllState(arg); break;
        case ResetHPFAll: _audioStateCacheModel->AddResetHpfAllState(arg); break;
        case Mute: _audioStateCacheModel->AddMuteState(target, arg); break;
        case UnMute: _audioStateCacheModel->AddUnMuteState(target, arg, chainArg); break;
        case UnMuteAll: _audioStateCacheModel->AddUnMuteAllState(arg, chainArg); break;

        case MuteBGM: GameSaveCacheModel::MuteBGM(); break;
        case UnMuteBGM: GameSaveCacheModel::UnMuteBGM(); break;
        case MuteSFX: GameSaveCacheModel::MuteSfx(); break;
        case UnMuteSFX: GameSaveCacheModel::UnMuteSfx(); break;
        case MuteVO: GameSaveCacheModel::MuteVo(); break;
        case UnMuteVO: GameSaveCacheModel::UnMuteVo(); break;
        case MuteOther: GameSaveCacheModel::MuteOther(); break;
        case UnMuteOther: GameSaveCacheModel::UnMuteOther(); break;
    }
    MySendEditorEvent(ReduceChainArgDataCount{chainArg});
}

// `arg` is a copy, so the caller's data stays as it was when a relative value is made absolute.
void PlayContainerSystem::SetProperty(const ContainerNode& target, SoundProperty property, SubEventDataArg arg) {
    // A relative change is added to the current value first: -0.3 on 0.8 stores 0.5. The pitch
    // clamp comes after it, so that the sum is held within the range and not just the change.
    if (arg.valueType == SetValueType::Relative) arg.setData += _gameSaveCacheModel->GetValue(*target, property, false);
    if (property == SoundProperty::Pitch)
        arg.setData = std::clamp(arg.setData, SoundSourceConfig::MINPITCH, SoundSourceConfig::MAXPITCH);
    _audioStateCacheModel->AddSetState(target, property, arg);
}

// An instance id counts for the node it was given for, so children are addressed with
// `AllInstances`: resuming id 7 of a parent resumes instance 7 there and every cached instance of
// its descendants.
void PlayContainerSystem::VisitSubtree(const TreeElement& node, int id,
                                       const std::function<void(const std::string&, int)>& call) {
    call(node.m_Name, id);
    for (const auto& child : node.m_Children) VisitSubtree(*child, AllInstances, call);
}

void PlayContainerSystem::ExecuteStopSound(const SubEventDataArg& arg, const SubSoundEvent& action, int id,
                                           const TreeElement& node) {
    VisitUnlessIgnored(node, id, action, [&](const std::string& name) { _cacheModel->Stop(name, arg, id, &action); });
}

void PlayContainerSystem::VisitUnlessIgnored(const TreeElement& node, int id, const SubSoundEvent& action,
                                             const std::function<void(const std::string&)>& call) {
    // An ignored node ends the walk for its whole branch: its children aren't visited, even if
    // they aren't ignored themselves.
    if (action.TraverseAllElementCheckIsIgnore(node)) {
        const bool isStop = action.executeSoundType == ExecuteSoundType::Stop;
        return SoundLog::Log(fmt::format("{} {}", node.m_Name, isStop ? "被停止事件忽略" : "被暂停事件忽略"),
                             LogTag::EventLog, nullptr);
    }
    call(node.m_Name);
    // One particular instance is dealt with by the call for its own node; only a request for
    // `AllInstances` goes on to the children.
    if (id != AllInstances) return;
    for (const auto& child : node.m_Children) VisitUnlessIgnored(*child, id, action, call);
}

}  // namespace OVLibrarySound
