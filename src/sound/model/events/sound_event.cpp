/*
 * Holds the actions of an event and keeps their references in step with the container tree. Each
 * action names its target, its mutex entries and its ignore entries through boxes that carry an
 * id, a name and a kind. Deleting and renaming go by the id, while `RefreshReferenceContainer` and
 * the ignore check go by name, so the names have to be kept up to date. Positions in the two lists
 * are checked before a change.
 */
#include "sound/model/events/sound_event.hpp"

#include "engine/core/random.hpp"
#include "engine/resources/asset_type.hpp"
#include "sound/model/project/asset_object_extension.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<SoundEvent> registration;

template <class Entry>
void RemoveAt(std::vector<Entry>& list, int index) {
    if (!HasIndex(list, index))
        return SoundLog::LogError(fmt::format("移除的下标越界:{}   all:{}", index, list.size()), LogTag::SystemLog);
    list.erase(list.begin() + index);
}

template <class Entry>
void ReplaceAt(std::vector<Entry>& list, int index, Entry entry) {
    if (!HasIndex(list, index))
        return SoundLog::LogError(fmt::format("设置的下标越界:{}   all:{}", index, list.size()), LogTag::SystemLog);
    list[index] = std::move(entry);
}

// Searches depth first from `top` itself and compares names, not ids, so a node counts as held
// when anything in that subtree bears its name.
bool HoldsName(const TreeElement& top, std::string_view name) {
    return top.m_Name == name ||
           std::ranges::any_of(top.m_Children, [&](const auto& child) { return HoldsName(*child, name); });
}

}  // namespace

void SubSoundEvent::Describe(engine::Fields<SubSoundEvent>& fields) {
    fields.Add("executeSoundType", &SubSoundEvent::executeSoundType)
        .Add("target", &SubSoundEvent::referenceContainerBox)
        .Add("enableSelf", &SubSoundEvent::enableSelf)
        .Add("delay", &SubSoundEvent::mSubEventDelay)
        .Add("fade", &SubSoundEvent::mFade)
        .Add("delayAdd", &SubSoundEvent::delayAdd)
        .Add("fadeAdd", &SubSoundEvent::fadeAdd)
        .Add("setData", &SubSoundEvent::mSetData)
        .Add("valueType", &SubSoundEvent::valueType)
        .Add("probability", &SubSoundEvent::mProbability)
        .Add("mutexList", &SubSoundEvent::mMutexList)
        .Add("ignoreList", &SubSoundEvent::mIgnoreList);
}

bool SubSoundEvent::IsProbability() const {
    // With a probability of 30, a draw of 29 passes and one of 30 doesn't; with 0 no draw is low
    // enough.
    return engine::Random().Range(0, 100) < mProbability;
}

bool SubSoundEvent::TraverseAllElementCheckIsIgnore(const TreeElement& node) const {
    // The search runs from each ignored container downwards: with "A" on the list and "B" among
    // its children, both are ignored. It ends at the first match, so entries after that one are
    // neither looked up nor warned about.
    return std::ranges::any_of(mIgnoreList, [&](const IgnoreContainerElement& entry) {
        const ContainerNode ignored = entry.referenceContainerBox.GetContainerTreeElement();
        // An entry whose id no longer leads to a node is logged as well, not just one that was
        // never given a container.
        if (!ignored) SoundLog::LogWarning("忽略列表中添加了忽略元素,但没有为其选择要忽略的容器", LogTag::EventLog);
        return ignored && HoldsName(*ignored, node.m_Name);
    });
}

bool SubSoundEvent::RefreshReferenceContainer(std::string_view containerName, const RefreshContainerBoxArgs& args) {
    // The name compared is the one remembered in the box, so the action can be pointed at a
    // container with another id.
    if (referenceContainerBox.referenceName != containerName) return false;
    referenceContainerBox.containerTreeElementUniqueID = args.uniqueID;
    referenceContainerBox.referenceName = args.name;
    referenceContainerBox.containerType = args.containerType;
    return true;
}

void SubSoundEvent::RemoveMutex(int index) {
    RemoveAt(mMutexList, index);
}

void SubSoundEvent::RemoveIgnore(int index) {
    RemoveAt(mIgnoreList, index);
}

void SubSoundEvent::SetMutex(int index, const ContainerNode& node) {
    // The whole entry is replaced, so its length is taken from the new node and an earlier value
    // is lost.
    ReplaceAt(mMutexList, index, MutexContainerElement::Of(node));
}

void SubSoundEvent::SetIgnore(int index, const ContainerNode& node) {
    ReplaceAt(mIgnoreList, index, {ReferenceContainerBox::To(node)});
}

void SubSoundEvent::OnRemoveSelf() const {
    // The callback destroys this action, and so itself.
    if (const auto remove = mRemoveFromList) remove(*this);
}

void SoundEvent::Describe(engine::Fields<SoundEvent>& fields) {
    fields.Add("elementList", &SoundEvent::elementList);
}

void SoundEvent::OnContainerDelete(std::string_view uniqueID) {
    bool isChanged = false;
    for (SubSoundEvent& action : elementList) {
        if (action.referenceContainerBox.containerTreeElementUniqueID != uniqueID) continue;
        // The action stays in the event; its empty id resolves to null from now on.
        action.referenceContainerBox = {};
        isChanged = true;
    }
    if (isChanged) AssetObjectExtension::OnDataChange(*this, false);
}

void SoundEvent::ReferenceContainerDelete(std::string_view uniqueID) {
    // Actions, mutex entries and ignore entries all have a box under this field name, so one
    // predicate serves the three.
    const auto isDeleted = [&](const auto& entry) {
        return entry.referenceContainerBox.containerTreeElementUniqueID == uniqueID;
    };
    for (SubSoundEvent& action : elementList) {
        // An action outlives its target, since its other settings remain, but a list entry is
        // erased with the container that it names.
        if (isDeleted(action)) action.referenceContainerBox = {};
        std::erase_if(action.mMutexList, isDeleted);
        std::erase_if(action.mIgnoreList, isDeleted);
    }
    AssetObjectExtension::OnDataChange(*this, false);
}

void SoundEvent::ReferenceContainerRename(std::string_view uniqueID, const std::string& newName) {
    const auto rename = [&](auto& entry) {
        if (entry.referenceContainerBox.containerTreeElementUniqueID == uniqueID)
            entry.referenceContainerBox.referenceName = newName;
    };
    for (SubSoundEvent& action : elementList) {
        rename(action);
        std::ranges::for_each(action.mMutexList, rename);
        std::ranges::for_each(action.mIgnoreList, rename);
    }
    AssetObjectExtension::OnDataChange(*this, false);
}

void SoundEvent::RefreshInfo() {
    // The node is found by id, and its present name and kind are copied back. An id that leads to
    // no node clears the box. Mutex and ignore entries are left as they are.
    for (SubSoundEvent& action : elementList) action.SetReferenceBox(action.containerTreeElement());
}

std::shared_ptr<EventElement> SoundEvent::GetEventElement() const {
    // The event's own name is the key, so its node in the list must bear the same name.
    const EventListAsset* events = OVSoundResources::Events();
    return events ? events->GetElementByName(Name()) : nullptr;
}

}  // namespace OVLibrarySound
