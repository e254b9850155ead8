/*
 * Offers the game a set of free functions that pass its requests on to the sound runtime. An event
 * is found by name, first in a cache of weak references and then in the project, and is handed to
 * the play-container system. Changes of parameters, states and switches go out as architecture
 * events carrying names, which the game syncs system resolves. Asking for the architecture builds
 * it when needed, so no call has to come after SoundInit.
 */
#include "sound/runtime/sound_manager.hpp"

#include "sound/model/project/sound_resources.hpp"
#include "sound/model/util/sound_log.hpp"
#include "sound/runtime/play_container_system.hpp"
#include "sound/runtime/sound_system.hpp"
#include "sound/runtime/syncs/game_syncs_system.hpp"

namespace OVLibrarySound {

engine::StringMap<std::weak_ptr<SoundEvent>>& SoundManager::m_SoundEvenDic() {
    return engine::Global<engine::StringMap<std::weak_ptr<SoundEvent>>>();
}

namespace {

// The cache never owns an event, so an entry can outlive its asset. Such an entry counts as a miss
// and the project is asked again.
std::shared_ptr<SoundEvent> FindEvent(std::string_view name) {
    auto& known = SoundManager::m_SoundEvenDic();
    const auto found = known.find(name);
    if (found != known.end()) {
        if (auto event = found->second.lock()) return event;
    }
    const auto project = OVSoundResources::instance();
    // Without a project the event counts as unknown, and a stale entry of that name is dropped
    // below.
    auto event = project ? project->GetSoundEventByName(name) : nullptr;
    if (event) {
        // This renews an expired entry or adds a new one. Adding may invalidate `found`, which is
        // therefore not used after it.
        known[std::string(name)] = event;
    } else if (found != known.end()) {
        // The event's asset has gone, and the project no longer has it.
        known.erase(found);
    }
    return event;
}

}  // namespace

void SoundManager::SoundInit() {
    OVSoundArchitecture::Interface();
}

std::optional<ExecuteSoundEventReturnData> SoundManager::ExecuteEvent(std::string_view eventName,
                                                                      engine::SceneObject* parent,
                                                                      const ExecuteSoundEventReturnData* data) {
    if (eventName.empty()) {
        SoundLog::LogError("注意! 传入了一个空的事件名称", LogTag::EventLog);
        return std::nullopt;
    }
    // The local shared pointer keeps the event alive for the call below, since the cache holds it
    // only weakly.
    const auto event = FindEvent(eventName);
    if (!event) {
        SoundLog::LogError(fmt::format("不存在 {} 这个事件,请检查是否写错了事件名", eventName), LogTag::SystemLog);
        return std::nullopt;
    }
    // Nothing would run the actions if the driver had been destroyed, and nothing else asks for it again.
    OVSoundSystem::Instance().Behaviour();
    return OVSoundArchitecture::Interface().GetSystem<PlayContainerSystem>()->ExecuteSoundEvent(*event, data, parent);
}

void SoundManager::ModifyGameParameter(const std::string& gpName, float value) {
    // The two sends feed different stores. The event records the raw value and picks the switches
    // that follow the parameter, while the command moves the axis, which clamps. With an axis that
    // ends at 100, a value of 150 is recorded as 150, though the axis goes no further than 100.
    OVSoundArchitecture::Interface().SendEvent(ChangeGameParameterValue{gpName, value});
    OVSoundArchitecture::Interface().SendCommand(ModifyGameParameterCommand(gpName, value));
}

void SoundManager::ModifyStateChange(const std::string& groupName, const std::string& stateName) {
    OVSoundArchitecture::Interface().SendEvent(ChangeGroupState{groupName, stateName});
}

void SoundManager::ModifySwitchChange(const std::string& groupName, const std::string& switchName) {
    OVSoundArchitecture::Interface().SendEvent(ChangeGroupSwitch{groupName, switchName});
}

void SoundManager::ReleaseAllInActiveAudioClips() {
    // Before the runtime is built there are no voices, and nothing to build it for.
    if (OVSoundSystem* sound = OVSoundSystem::instance) sound->ReleaseAllInActiveAudioClips();
}

bool SoundManager::IsBGMMute() {
    return PlayContainerSystem::IsBGMMute();
}

bool SoundManager::IsSfxMute() {
    return PlayContainerSystem::IsSfxMute();
}

bool SoundManager::IsVoMute() {
    return PlayContainerSystem::IsVoMute();
}

bool SoundManager::IsOtherMute() {
    return PlayContainerSystem::IsOtherMute();
}

}  // namespace OVLibrarySound
