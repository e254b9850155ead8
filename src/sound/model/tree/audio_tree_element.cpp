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
    if (!m_AudioGroup || m_AudioGroup->Name() != m_Name) {
        // Where the mixer lies is asked again at each load, as the sound's root may have moved since.
        RefreshFullPath();
        m_AudioGroup = SoundLoaders::MixerGroup(m_AudioGroup, fullPath, m_Name);
    }
    return m_AudioGroup;
}

void MixerTreeElement::RefreshFullPath() const {
    fullPath = SoundFileUtil::SoundMixerPath();
}

}  // namespace OVLibrarySound
