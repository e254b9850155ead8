#include "sound/model/tree/audio_tree_element.hpp"

#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"

namespace OVLibrarySound {

void AudioTreeElement::Describe(engine::Fields<AudioTreeElement>& fields) {
    fields.Inherit<TreeElement>().Add("audioTreeType", &AudioTreeElement::audioTreeType);
}

void MixerTreeElement::Describe(engine::Fields<MixerTreeElement>& fields) {
    fields.Inherit<AudioTreeElement>().Add("audioMixerType", &MixerTreeElement::audioMixerType);
}

std::shared_ptr<engine::AudioMixerGroup> MixerTreeElement::audioMixer() const {
    if (fullPath.empty()) RefreshFullPath();
    return SoundLoaders::MixerGroup(m_AudioGroup, fullPath, m_Name);
}

void MixerTreeElement::RefreshFullPath() const {
    fullPath = SoundFileUtil::SoundMixerPath();
}

}  // namespace OVLibrarySound
