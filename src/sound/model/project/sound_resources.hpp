#pragma once

#include "sound/model/project/event_list_asset.hpp"
#include "sound/model/project/mixer_list_asset.hpp"
#include "sound/model/project/tree_asset.hpp"

namespace OVLibrarySound {

/// The root of the sound project, and the one asset of it that is loaded by a fixed path. It brings the three lists
/// along. Their trees are linked when the container tree or the event list is first read after a load, not at the load
/// itself: a list whose depths make no tree then throws to that first reader, and later readers get the lists as they
/// were stored, unlinked.
class OVSoundResources final : public engine::Asset {
public:
    static void Describe(engine::Fields<OVSoundResources>& fields);

    /// These give null while the project, or what they name, can't be loaded.
    static std::shared_ptr<OVSoundResources> instance();
    static TreeAsset* Tree();
    static EventListAsset* Events();
    static ContainerNode FindContainer(std::string_view uniqueID);

    /// Drops the project and loads it again, from the bundles that there are now. The game syncs are dropped too.
    static void ResetOvSoundResources();

    void OnLoaded(engine::ByteSpan /*payload*/) override { OnAfterDeserialize(); }
    void OnAfterDeserialize() { isNeedSerialize = true; }
    /// The game never writes the project, so there is nothing to prepare.
    void OnBeforeSerialize() const {}
    /// Links the trees if a load has left them unlinked. Throws, once, for depths that make no tree.
    void UpdateSerialize();
    void OnUpdate() { UpdateSerialize(); }
    /// The root asset has nothing of its own to set up after a reload, and the game never writes it back.
    void Init() {}
    void SaveOvSoundResource() {}
    void InitDefault(std::shared_ptr<TreeAsset> p_TreeAsset, std::shared_ptr<EventListAsset> p_EventListAsset,
                     std::shared_ptr<MixerListAsset> p_MixerListAsset);

    /// These two link the trees first, if a load has left them unlinked; the mixer list never does.
    const std::shared_ptr<TreeAsset>& treeAsset();
    const std::shared_ptr<EventListAsset>& eventListAsset();
    const std::shared_ptr<MixerListAsset>& mixerListAsset() const { return mMixerListAsset; }
    void SetTreeAsset(std::shared_ptr<TreeAsset> value) { mTreeAsset = std::move(value); }
    void SetEventListAsset(std::shared_ptr<EventListAsset> value) { mEventListAsset = std::move(value); }
    void SetMixerListAsset(std::shared_ptr<MixerListAsset> value) { mMixerListAsset = std::move(value); }

    /// A default event goes before one of the tree.
    std::shared_ptr<SoundEvent> GetSoundEventByName(std::string_view eventName) const;

    /// The lists under a hidden root of their own; empty when one of them is missing.
    NodeList<TreeElement> GetAudioFullTreeData() const;
    NodeList<TreeElement> GetEventFullData() const;

    /// The project as loaded; null until then, and again after a reset or a new game.
    static std::shared_ptr<OVSoundResources> mInstance;

private:
    std::shared_ptr<TreeAsset> mTreeAsset;
    std::shared_ptr<EventListAsset> mEventListAsset;
    std::shared_ptr<MixerListAsset> mMixerListAsset;
    /// Set by every load: the trees are still to be linked.
    bool isNeedSerialize = false;
    /// The hidden roots of the lists last linked. A node holds its parent only weakly, so without these the lists'
    /// topmost nodes would lose theirs as soon as the linking was done.
    NodeList<TreeElement> linkedRoots;
};

}  // namespace OVLibrarySound
