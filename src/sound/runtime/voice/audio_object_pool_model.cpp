/*
 * Moves voices between an idle and an active list, so that one given back is used again before a
 * new one is made.
 */
#include "sound/runtime/voice/audio_object_pool_model.hpp"

#include "sound/runtime/sound_manager.hpp"

namespace OVLibrarySound {

std::shared_ptr<AudioObject> AudioObjectPoolModel::Spawn() {
    std::shared_ptr<AudioObject> voice = SpawnInPool();
    if (!voice) voice = std::make_shared<AudioObject>();
    voice->ResetTrans();
    return _activeList.emplace_back(std::move(voice));
}

std::shared_ptr<AudioObject> AudioObjectPoolModel::SpawnInPool() {
    while (!_inactiveList.empty()) {
        std::shared_ptr<AudioObject> voice = std::move(_inactiveList.back());
        _inactiveList.pop_back();
        if (voice->MakeSureObject()) return voice;
    }
    return nullptr;
}

void AudioObjectPoolModel::UnSpawn(const std::shared_ptr<AudioObject>& voice) {
    // Given back twice, a voice is erased only once, so it can't be idle twice and serve two
    // plays.
    if (std::erase(_activeList, voice) > 0) _inactiveList.push_back(voice);
}

void AudioObjectPoolModel::ReleaseAllInActiveAudioClips() {
    for (const auto& voice : _inactiveList) {
        // An idle voice's source may have been destroyed meanwhile.
        if (engine::AudioSource* source = voice->GetAudioEmitter()) SoundManager::UnLoadAsset(source);
    }
}

void AudioObjectPoolModel::Clear() {
    _inactiveList.clear();
    // UnSpawn then ignores a voice that was still out.
    _activeList.clear();
}

}  // namespace OVLibrarySound
