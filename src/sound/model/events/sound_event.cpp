#include "sound/model/events/sound_event.hpp"

#include "engine/core/random.hpp"
#include "engine/resources/asset_type.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<SoundEvent> registration;

template <class Entry>
void RemoveAt(std::vector<Entry>& list, int index) {
    if (!HasIndex(list, index))
        return SoundLog::LogError(LogTag::SystemLog, "移除的下标越界:{}   all:{}", index, list.size());
    list.erase(list.begin() + index);
}

template <class Entry>
void ReplaceAt(std::vector<Entry>& list, int index, Entry entry) {
    if (!HasIndex(list, index))
        return SoundLog::LogError(LogTag::SystemLog, "设置的下标越界:{}   all:{}", index, list.size());
    list[index] = std::move(entry);
}

bool HoldsName(const TreeElement& top, std::string_view name) {
    return top.name == name ||
           std::ranges::any_of(top.children, [&](const auto& child) { return HoldsName(*child, name); });
}

}  // namespace

void SubSoundEvent::Describe(engine::Fields<SubSoundEvent>& fields) {
    fields.Add("executeSoundType", &SubSoundEvent::executeSoundType)
        .Add("target", &SubSoundEvent::target)
        .Add("enableSelf", &SubSoundEvent::enableSelf)
        .Add("delay", &SubSoundEvent::delay)
        .Add("fade", &SubSoundEvent::fade)
        .Add("delayAdd", &SubSoundEvent::delayAdd)
        .Add("fadeAdd", &SubSoundEvent::fadeAdd)
        .Add("setData", &SubSoundEvent::setData)
        .Add("valueType", &SubSoundEvent::valueType)
        .Add("probability", &SubSoundEvent::probability)
        .Add("mutexList", &SubSoundEvent::mutexList)
        .Add("ignoreList", &SubSoundEvent::ignoreList);
}

bool SubSoundEvent::IsProbability() const {
    return engine::Random().Range(0, 100) < probability;
}

bool SubSoundEvent::TraverseAllElementCheckIsIgnore(const TreeElement& node) const {
    return std::ranges::any_of(ignoreList, [&](const IgnoreContainerElement& entry) {
        const ContainerNode ignored = entry.target.GetContainerTreeElement();
        if (!ignored) SoundLog::LogWarning(LogTag::EventLog, "忽略列表中添加了忽略元素,但没有为其选择要忽略的容器");
        return ignored && HoldsName(*ignored, node.name);
    });
}

bool SubSoundEvent::RefreshReferenceContainer(std::string_view containerName, const RefreshContainerBoxArgs& args) {
    if (target.referenceName != containerName) return false;
    target = args;
    return true;
}

void SubSoundEvent::RemoveMutex(int index) {
    RemoveAt(mutexList, index);
}

void SubSoundEvent::RemoveIgnore(int index) {
    RemoveAt(ignoreList, index);
}

void SubSoundEvent::SetMutex(int index, const ContainerNode& node) {
    ReplaceAt(mutexList, index, MutexContainerElement::Of(node));
}

void SubSoundEvent::SetIgnore(int index, const ContainerNode& node) {
    ReplaceAt(ignoreList, index, {ReferenceContainerBox::To(node)});
}

void SubSoundEvent::OnRemoveSelf() const {
    // The callback destroys this action, and so itself.
    if (const auto remove = removeFromList) remove(*this);
}

void SoundEvent::Describe(engine::Fields<SoundEvent>& fields) {
    fields.Add("elementList", &SoundEvent::elementList);
}

void SoundEvent::OnContainerDelete(std::string_view uniqueID) {
    for (SubSoundEvent& action : elementList) {
        if (action.target.containerTreeElementUniqueID == uniqueID) action.target = {};
    }
}

void SoundEvent::ReferenceContainerDelete(std::string_view uniqueID) {
    OnContainerDelete(uniqueID);
    const auto isDeleted = [&](const auto& entry) { return entry.target.containerTreeElementUniqueID == uniqueID; };
    for (SubSoundEvent& action : elementList) {
        std::erase_if(action.mutexList, isDeleted);
        std::erase_if(action.ignoreList, isDeleted);
    }
}

void SoundEvent::ReferenceContainerRename(std::string_view uniqueID, const std::string& newName) {
    const auto rename = [&](auto& entry) {
        if (entry.target.containerTreeElementUniqueID == uniqueID) entry.target.referenceName = newName;
    };
    for (SubSoundEvent& action : elementList) {
        rename(action);
        std::ranges::for_each(action.mutexList, rename);
        std::ranges::for_each(action.ignoreList, rename);
    }
}

void SoundEvent::RefreshInfo() {
    for (SubSoundEvent& action : elementList) action.SetReferenceBox(action.GetContainerTreeElement());
}

std::shared_ptr<EventElement> SoundEvent::GetEventElement() const {
    const EventListAsset* events = OVSoundResources::Events();
    return events ? events->GetElementByName(Name()) : nullptr;
}

}  // namespace OVLibrarySound
