#include "sound/runtime/voice/audio_object_pool_model.hpp"

namespace OVLibrarySound {

std::shared_ptr<AudioObject> AudioObjectPoolModel::Spawn() {
    std::shared_ptr<AudioObject> voice = SpawnInPool();
    if (!voice) voice = std::make_shared<AudioObject>();
    voice->ResetTrans();
    return active.emplace_back(std::move(voice));
}

std::shared_ptr<AudioObject> AudioObjectPoolModel::SpawnInPool() {
    while (!idle.empty()) {
        std::shared_ptr<AudioObject> voice = std::move(idle.back());
        idle.pop_back();
        if (voice->MakeSureObject()) return voice;
    }
    return nullptr;
}

void AudioObjectPoolModel::UnSpawn(const std::shared_ptr<AudioObject>& voice) {
    if (std::erase(active, voice) > 0) idle.push_back(voice);
}

void AudioObjectPoolModel::Clear() {
    idle.clear();
    active.clear();
}

}  // namespace OVLibrarySound
