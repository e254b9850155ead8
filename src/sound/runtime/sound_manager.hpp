#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/instance_ids.hpp"

namespace OVLibrarySound {

/// All that the game needs of the sound library. Any call that needs the runtime builds it.
namespace SoundManager {

void SoundInit();

/// The events looked up so far, by name. An entry whose asset has gone is looked up again, and goes when the project
/// no longer has that event; nothing else empties it.
engine::StringMap<std::weak_ptr<SoundEvent>>& m_SoundEvenDic();

/// Schedules the actions of the project's event of that name, which run from the next update on. 3D sounds come from
/// the parent. With the answer of an earlier call as `data`, stops and the like reach only what that call started.
/// Nothing for an unknown event.
std::optional<ExecuteSoundEventReturnData> ExecuteEvent(std::string_view eventName,
                                                        engine::SceneObject* parent = nullptr,
                                                        const ExecuteSoundEventReturnData* data = nullptr);

/// A lookup of the sources that an event's speech plays from, kept for an authoring tool. The runtime keeps no such
/// list, so it answers null for every name.
inline const std::vector<engine::AudioSource*>* GetVoiceAudioSourcesByEventName(std::string_view /*eventName*/) {
    return nullptr;
}

void ModifyGameParameter(const std::string& gpName, float value);
void ModifyStateChange(const std::string& groupName, const std::string& stateName);
void ModifySwitchChange(const std::string& groupName, const std::string& switchName);

bool IsBGMMute();
bool IsSfxMute();
bool IsVoMute();
/// Both the effects and the voices.
bool IsOtherMute();

/// Asks the pool of voices to let go of the clips of those that are idle.
void ReleaseAllInActiveAudioClips();
/// Where the pool hands each idle voice's source to let go of its clip. There is nothing to do: a voice gives its clip
/// back when it is released, and the loading API frees a clip once nothing holds it.
inline void UnLoadAsset(engine::AudioSource* /*source*/) {}

/// Drops the project and loads it again from the bundles that there are now, the game syncs with it.
inline void ResetOvSoundResources() {
    OVSoundResources::ResetOvSoundResources();
}

using SoundLoaders::GetAssetBundleSubAssetByPathAndName;
using SoundLoaders::LoadAsset;
using SoundLoaders::LoadAudioClip;

}  // namespace SoundManager

}  // namespace OVLibrarySound
