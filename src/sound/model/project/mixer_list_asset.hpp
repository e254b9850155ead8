#pragma once

#include "sound/model/project/list_asset.hpp"
#include "sound/model/tree/audio_tree_element.hpp"

namespace OVLibrarySound {

/// Mirrors the groups of the project mixer: a root, the master group, and the others below that.
class MixerListAsset final : public ListAsset<MixerTreeElement, CodeEventType::OnDataChange_MixerListAsset> {
public:
    NodeList<MixerTreeElement>& mixerList() { return elements; }
    static int GetContainerDepth(const TreeElement* parent) { return GetChildDepth(parent); }
    /// The list mirrors the mixer, which the authoring tool makes.
    void Init() const {}

    /// -1, with an error, when the master group isn't in its place.
    int GetMasterID() const;
    /// Throws for the root.
    void DeleteMixerElement(MixerTreeElement& mixers);
};

namespace SoundFileUtil {

/// Gives the mixer's master group the three buses.
void CreateAudioGroups(engine::AudioMixer& mixer);

}  // namespace SoundFileUtil

}  // namespace OVLibrarySound
