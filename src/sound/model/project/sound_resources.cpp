/*
 * Loads the root asset of the sound project on first use and hands out its container tree and
 * event list. A load marks the trees as unlinked; the first call of `treeAsset` or
 * `eventListAsset` then runs `UpdateSerialize`, which puts the flat lists under hidden roots and
 * links the nodes by their depths. The nodes are shared, not copied, so the links show in the list
 * assets themselves.
 */
#include "sound/model/project/sound_resources.hpp"

#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/syncs/game_syncs_asset.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<OVSoundResources> registration;

}  // namespace

std::shared_ptr<OVSoundResources> OVSoundResources::mInstance;
[[maybe_unused]] const bool instanceResets = engine::ResetsWithGlobals(OVSoundResources::mInstance);

void OVSoundResources::Describe(engine::Fields<OVSoundResources>& fields) {
    fields.Add("treeAsset", &OVSoundResources::mTreeAsset)
        .Add("eventListAsset", &OVSoundResources::mEventListAsset)
        .Add("mixerListAsset", &OVSoundResources::mMixerListAsset);
}

std::shared_ptr<OVSoundResources> OVSoundResources::instance() {
    // A failed load leaves `mInstance` null, so the next call tries again.
    if (!mInstance) mInstance = SoundLoaders::LoadAsset<OVSoundResources>(SoundFileUtil::OVSoundResourecesPath());
    return mInstance;
}

TreeAsset* OVSoundResources::Tree() {
    // `instance()` has set `mInstance` by the time it is read here. The pointer is borrowed from
    // the project, so it must not be kept over a reset.
    return instance() ? mInstance->treeAsset().get() : nullptr;
}

EventListAsset* OVSoundResources::Events() {
    return instance() ? mInstance->eventListAsset().get() : nullptr;
}

ContainerNode OVSoundResources::FindContainer(std::string_view uniqueID) {
    const TreeAsset* tree = Tree();
    return tree ? tree->GetElementByUniqueID(uniqueID) : nullptr;
}

void OVSoundResources::ResetOvSoundResources() {
    RunTimeReferenceContainerManager::Instance().Clear();
    // The game syncs come from the same bundles, so they too are read again, on their next use.
    GameSyncsAsset::ReleaseInstance();
    // This has to be null before the next line, since `instance` loads only when nothing is held.
    mInstance = nullptr;
    if (instance()) mInstance->Init();
}

void OVSoundResources::InitDefault(std::shared_ptr<TreeAsset> p_TreeAsset,
                                   std::shared_ptr<EventListAsset> p_EventListAsset,
                                   std::shared_ptr<MixerListAsset> p_MixerListAsset) {
    mTreeAsset = std::move(p_TreeAsset);
    mEventListAsset = std::move(p_EventListAsset);
    mMixerListAsset = std::move(p_MixerListAsset);
}

const std::shared_ptr<TreeAsset>& OVSoundResources::treeAsset() {
    UpdateSerialize();
    return mTreeAsset;
}

const std::shared_ptr<EventListAsset>& OVSoundResources::eventListAsset() {
    UpdateSerialize();
    return mEventListAsset;
}

void OVSoundResources::UpdateSerialize() {
    // Cleared first, so that a list that makes no tree is reported once and then read as it is.
    if (!std::exchange(isNeedSerialize, false)) return;
    linkedRoots.clear();
    for (const auto& list : {GetAudioFullTreeData(), GetEventFullData()}) {
        // Empty means that a list asset is missing. Otherwise there is at least the hidden root,
        // so `front` is valid below.
        if (list.empty()) continue;
        linkedRoots.push_back(list.front());
        TreeElementUtility::ListToTree(list);
    }
}

std::shared_ptr<SoundEvent> OVSoundResources::GetSoundEventByName(std::string_view eventName) const {
    // It reads the stored reference, and so links nothing.
    if (!mEventListAsset) return nullptr;
    const auto event = mEventListAsset->GetDefaultSoundEventByName(eventName);
    return event ? event : mEventListAsset->GetSoundEventByName(eventName);
}

NodeList<TreeElement> OVSoundResources::GetAudioFullTreeData() const {
    if (!mMixerListAsset || !mTreeAsset) return {};
    // The mixer list and the container list each bring a topmost node of their own, so one hidden
    // root is put above both. Only the pointers are copied.
    NodeList<TreeElement> list{std::make_shared<AudioTreeElement>("Root", TreeElement::HiddenRootDepth)};
    std::ranges::copy(mMixerListAsset->mixerList, std::back_inserter(list));
    std::ranges::copy(mTreeAsset->treeElements, std::back_inserter(list));
    return list;
}

NodeList<TreeElement> OVSoundResources::GetEventFullData() const {
    if (!mEventListAsset) return {};
    NodeList<TreeElement> list{
        std::make_shared<EventElement>(nullptr, SoundEventType::Root, "Root", TreeElement::HiddenRootDepth)};
    std::ranges::copy(mEventListAsset->soundEventList, std::back_inserter(list));
    return list;
}

}  // namespace OVLibrarySound
