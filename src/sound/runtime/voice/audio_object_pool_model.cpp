#include "sound/runtime/voice/audio_object_pool_model.hpp"

namespace OVLibrarySound {

std::shared_ptr<AudioObject> AudioObjectPoolModel::Spawn() {
    std::erase_if(idle, [](const auto& voice) { return !voice->MakeSureObject(); });
    if (idle.empty()) return active.emplace_back(std::make_shared<AudioObject>());
    active.push_back(std::move(idle.back()));
    idle.pop_back();
    return active.back();
}

void AudioObjectPoolModel::UnSpawn(const std::shared_ptr<AudioObject>& voice) {
    if (std::erase(active, voice) > 0) idle.push_back(voice);
}

void AudioObjectPoolModel::Clear() {
    idle.clear();
    active.clear();
}

}  // namespace OVLibrarySound
