#pragma once

#include "sound/model/project/event_list_asset.hpp"
#include "sound/model/project/mixer_list_asset.hpp"
#include "sound/model/project/tree_asset.hpp"

namespace OVLibrarySound {

/// The root of the sound project, and the one asset of it that is loaded by a fixed path. It brings the three lists
/// along, and links their trees when it is loaded.
class OVSoundResources final : public engine::Asset {
public:
    static void Describe(engine::Fields<OVSoundResources>& fields);

    /// These give null while the project, or what they name, can't be loaded.
    static std::shared_ptr<OVSoundResources> Instance();
    static TreeAsset* Tree();
    static EventListAsset* Events();
    static ContainerNode FindContainer(std::string_view uniqueID);

    /// Drops the project and loads it again, from the bundles that there are now.
    static void ResetOvSoundResources();

    void OnLoaded(engine::ByteSpan /*payload*/) override { UpdateSerialize(); }
    /// Throws for depths that make no tree.
    void UpdateSerialize();

    /// A default event goes before one of the tree.
    std::shared_ptr<SoundEvent> GetSoundEventByName(std::string_view eventName) const;

    /// The lists under a hidden root; empty when one of them is missing.
    NodeList<TreeElement> GetAudioFullTreeData() const;
    NodeList<TreeElement> GetEventFullData() const;

    std::shared_ptr<TreeAsset> treeAsset;
    std::shared_ptr<EventListAsset> eventListAsset;
    std::shared_ptr<MixerListAsset> mixerListAsset;

private:
    std::shared_ptr<TreeElement> audioRoot = std::make_shared<AudioTreeElement>("Root", TreeElement::HiddenRootDepth);
    std::shared_ptr<TreeElement> eventRoot = std::make_shared<EventElement>("Root", TreeElement::HiddenRootDepth);
};

}  // namespace OVLibrarySound
