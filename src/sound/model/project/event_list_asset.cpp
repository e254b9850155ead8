/*
 * Keeps the project's events in a flat list that starts with a root, and the default events in a
 * second list outside the tree. A new event is given a path and name, made as an asset, wrapped in
 * a node and adopted by its parent, which rewrites the list and tells the listeners. Lookups by
 * name use one list or the other, never both.
 */
#include "sound/model/project/event_list_asset.hpp"

#include "engine/resources/asset_type.hpp"
#include "sound/model/project/asset_object_extension.hpp"
#include "sound/model/project/sound_file_util.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<EventListAsset> registration;

}  // namespace

void EventListAsset::Describe(engine::Fields<EventListAsset>& fields) {
    fields.Add("elements", &EventListAsset::soundEventList).Add("noEnterTreeList", &EventListAsset::noEnterTreeList);
}

void EventListAsset::Init() {
    // The root holds no event and sits at depth 0. The default events aren't touched.
    soundEventList = {
        std::make_shared<EventElement>(nullptr, SoundEventType::Root, std::string(SoundFileUtil::EventRootName), 0)};
}

std::shared_ptr<SoundEvent> EventListAsset::GetDefaultSoundEventByName(std::string_view eventName) const {
    // The null test lets empty entries be passed over.
    return FindShared(noEnterTreeList, true, [&](const auto& event) { return event && event->Name() == eventName; });
}

std::shared_ptr<SoundEvent> EventListAsset::GetSoundEventByName(std::string_view eventName) const {
    const NodePtr node = GetElementByName(eventName);
    return node ? node->referenceEvent() : nullptr;
}

EventListAsset::NodePtr EventListAsset::GetElementBySoundEvent(const SoundEvent& soundEvent) const {
    // Events are compared by address, so a copy with the same name isn't found.
    return FindShared(soundEventList, &soundEvent, [](const NodePtr& node) { return node->referenceEvent().get(); });
}

EventListAsset::NodePtr EventListAsset::AddSoundEvent(EventElement& parent, std::string_view nameDefault) {
    // This happens before the path is checked, so the parent is unfolded even when null is
    // returned.
    parent.searchData.isShowAllChildren = true;
    const SoundFileUtil::PathAndName place = SoundFileUtil::GetSoundEventPath(nameDefault, SoundEventType::SoundEvent);
    if (place.path.empty()) {
        SoundLog::Log("路径解析错误!", LogTag::SystemLog, nullptr);
        return nullptr;
    }
    const auto event = AssetObjectExtension::CreateInstance<SoundEvent>(place.path);
    event->SetName(place.name);
    // The node takes its name from the asset after `SetName`, which lets `GetEventElement` find
    // it. Under a parent at depth 1 it gets depth 2.
    return Adopt(parent, std::make_shared<EventElement>(event, SoundEventType::SoundEvent, event->Name(),
                                                        GetChildDepth(&parent)));
}

void EventListAsset::AddEventToNoEnterTree(std::shared_ptr<SoundEvent> event) {
    // Only the same object counts as a duplicate; two events with equal names can both be listed.
    if (std::ranges::count(noEnterTreeList, event) == 0) noEnterTreeList.push_back(std::move(event));
}

void EventListAsset::DeleteAllEventAssets() {
    Init();
    RefreshModel();
}

SoundFileUtil::PathAndName SoundFileUtil::GetSoundEventPath(std::string_view nameDefault, SoundEventType type) {
    return type == SoundEventType::SoundEvent ? GetSoundEventPath(nameDefault) : PathAndName{};
}

}  // namespace OVLibrarySound
