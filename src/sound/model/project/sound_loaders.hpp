#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"

namespace engine {
class AudioSource;
}

namespace OVLibrarySound {

/// Every asset of the project is loaded through these, at once; one that is missing gives null.
namespace SoundLoaders {

std::shared_ptr<engine::Asset> GetAssetBundleSubAssetByPathAndName(std::string_view path, std::string_view name);

template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    return std::dynamic_pointer_cast<T>(GetAssetBundleSubAssetByPathAndName(path, ""));
}

/// The source that will play the clip is not read: every clip is loaded the same way.
std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path, const engine::AudioSource* source = nullptr);

/// The group of that name in the mixer at `path`: the cached one if it has that name, else a load, which is cached.
std::shared_ptr<engine::AudioMixerGroup> MixerGroup(std::shared_ptr<engine::AudioMixerGroup>& cache,
                                                    std::string_view path, std::string_view name);

}  // namespace SoundLoaders

namespace AudioMixerExtension {

inline std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroupByName(const engine::AudioMixer* mixer,
                                                                         std::string_view name) {
    return mixer ? mixer->FindGroup(name) : nullptr;
}

inline std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerMasterGroup(const engine::AudioMixer* mixer) {
    return GetAudioMixerGroupByName(mixer, "Master");
}

}  // namespace AudioMixerExtension

}  // namespace OVLibrarySound
