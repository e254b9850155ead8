#pragma once

#include "sound/model/project/list_asset.hpp"
#include "sound/model/tree/audio_tree_element.hpp"

namespace OVLibrarySound {

/// Mirrors the groups of the project mixer: a root, the master group, and the others below that.
class MixerListAsset final
    : public ListAsset<MixerListAsset, MixerTreeElement, CodeEventType::OnDataChange_MixerListAsset> {
public:
    static void Describe(engine::Fields<MixerListAsset>& fields);

    static int GetContainerDepth(const TreeElement* parent) { return GetChildDepth(parent); }
    /// The list mirrors the mixer, which the authoring tool makes.
    void Init() const {}

    NodeList<MixerTreeElement> GetSubTreeByElement(const MixerTreeElement& element) const override {
        NodeList<MixerTreeElement> list{NewHiddenRoot("Root")};
        AddRecursionContainer(list, element, TreeElement::HiddenRootDepth);
        return list;
    }
    /// Clones of the nodes below `element`, in order, each one level deeper than its parent.
    static void AddRecursionContainer(NodeList<MixerTreeElement>& list, const TreeElement& element, int depth) {
        AddRecursion(list, element, depth);
    }

    /// -1, with an error, when the master group isn't in its place.
    int GetMasterID() const;
    /// Throws for the root.
    void DeleteMixerElement(MixerTreeElement& mixers);

    /// Depth first, from the root.
    NodeList<MixerTreeElement> mixerList;
    static constexpr auto StoredList = &MixerListAsset::mixerList;
};

namespace SoundFileUtil {

/// Gives the mixer's master group the three buses.
void CreateAudioGroups(engine::AudioMixer& mixer);

}  // namespace SoundFileUtil

}  // namespace OVLibrarySound
