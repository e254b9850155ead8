#include "sound/model/project/sound_resources.hpp"

#include "engine/resources/asset_type.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<OVSoundResources> registration;

std::shared_ptr<OVSoundResources>& Held() {
    return engine::Global<std::shared_ptr<OVSoundResources>>();
}

}  // namespace

void OVSoundResources::Describe(engine::Fields<OVSoundResources>& fields) {
    fields.Add("treeAsset", &OVSoundResources::treeAsset)
        .Add("eventListAsset", &OVSoundResources::eventListAsset)
        .Add("mixerListAsset", &OVSoundResources::mixerListAsset);
}

std::shared_ptr<OVSoundResources> OVSoundResources::Instance() {
    if (!Held()) Held() = SoundLoaders::LoadAsset<OVSoundResources>(SoundFileUtil::OVSoundResourecesPath());
    return Held();
}

TreeAsset* OVSoundResources::Tree() {
    return Instance() ? Held()->treeAsset.get() : nullptr;
}

EventListAsset* OVSoundResources::Events() {
    return Instance() ? Held()->eventListAsset.get() : nullptr;
}

ContainerNode OVSoundResources::FindContainer(std::string_view uniqueID) {
    const TreeAsset* tree = Tree();
    return tree ? tree->GetElementByUniqueID(uniqueID) : nullptr;
}

void OVSoundResources::ResetOvSoundResources() {
    RunTimeReferenceContainerManager::Instance().Clear();
    Held() = nullptr;
    Instance();
}

void OVSoundResources::UpdateSerialize() {
    for (const auto& list : {GetAudioFullTreeData(), GetEventFullData()}) {
        if (!list.empty()) TreeElementUtility::ListToTree(list);
    }
}

std::shared_ptr<SoundEvent> OVSoundResources::GetSoundEventByName(std::string_view eventName) const {
    if (!eventListAsset) return nullptr;
    const auto event = eventListAsset->GetDefaultSoundEventByName(eventName);
    return event ? event : eventListAsset->GetSoundEventByName(eventName);
}

NodeList<TreeElement> OVSoundResources::GetAudioFullTreeData() const {
    if (!mixerListAsset || !treeAsset) return {};
    NodeList<TreeElement> list{audioRoot};
    std::ranges::copy(mixerListAsset->elements, std::back_inserter(list));
    std::ranges::copy(treeAsset->elements, std::back_inserter(list));
    return list;
}

NodeList<TreeElement> OVSoundResources::GetEventFullData() const {
    if (!eventListAsset) return {};
    NodeList<TreeElement> list{eventRoot};
    std::ranges::copy(eventListAsset->elements, std::back_inserter(list));
    return list;
}

}  // namespace OVLibrarySound
