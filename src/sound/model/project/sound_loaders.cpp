/*
 * Passes the loads of sound assets to one addressable helper call and casts the result to the type
 * that is wanted.
 */
#include "sound/model/project/sound_loaders.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "sound/model/project/sound_file_util.hpp"

namespace OVLibrarySound {

std::shared_ptr<engine::Asset> SoundLoaders::GetAssetBundleSubAssetByPathAndName(std::string_view path,
                                                                                 std::string_view name) {
    return ORVIK::Addressable::AddressableHelper::LoadAssetAtPath<engine::Asset>(path, name);
}

std::shared_ptr<engine::AudioClip> SoundLoaders::LoadAudioClip(std::string_view path,
                                                               const engine::AudioSource* /*source*/) {
    return path.empty() ? nullptr : LoadAsset<engine::AudioClip>(path);
}

std::shared_ptr<engine::AudioMixerGroup> SoundLoaders::MixerGroup(std::shared_ptr<engine::AudioMixerGroup>& cache,
                                                                  std::string_view path, std::string_view name) {
    // The cache is tested by name only, so one cache must stay with one path. A load that fails,
    // or gives an asset of another type, leaves it null, and the next call loads again.
    if (!cache || cache->Name() != name)
        cache = std::dynamic_pointer_cast<engine::AudioMixerGroup>(GetAssetBundleSubAssetByPathAndName(path, name));
    return cache;
}

}  // namespace OVLibrarySound
