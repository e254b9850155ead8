#pragma once

#include "sound/model/project/list_asset.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/tree/event_element.hpp"

namespace OVLibrarySound {

/// The project's events, in folders, and beside them the default ones that mute and unmute the buses.
class EventListAsset final
    : public ListAsset<EventListAsset, EventElement, CodeEventType::OnDataChange_EventListAsset> {
public:
    static void Describe(engine::Fields<EventListAsset>& fields);

    /// Leaves only a root.
    void Init();

    static int GetEventsDepth(const TreeElement* parent) { return GetChildDepth(parent); }

    std::shared_ptr<SoundEvent> GetDefaultSoundEventByName(std::string_view eventName) const;
    /// Among those of the tree.
    std::shared_ptr<SoundEvent> GetSoundEventByName(std::string_view eventName) const;
    NodePtr GetElementBySoundEvent(const SoundEvent& soundEvent) const;
    NodeList<EventElement> GetEventListClone() const { return TreeElementExtension::GetCloneList(soundEventList); }
    NodeList<EventElement> GetSubTreeByElement(const EventElement& element) const override {
        NodeList<EventElement> list{NewHiddenRoot("Root")};
        AddChildNode(list, element, TreeElement::HiddenRootDepth);
        return list;
    }
    /// Clones of the nodes below `element`, in order, each one level deeper than its parent.
    static void AddChildNode(NodeList<EventElement>& list, const TreeElement& element, int depth) {
        AddRecursion(list, element, depth);
    }

    NodePtr AddSoundEvent(EventElement& parent, std::string_view nameDefault = {});
    void AddEventToNoEnterTree(std::shared_ptr<SoundEvent> event);
    void DeleteAllEventAssets();
    /// An event's asset is the authoring tool's to remove; the loaded project keeps its assets.
    void DeleteElement(const EventElement& /*eventElement*/) const {}

    /// Depth first, from the root.
    NodeList<EventElement> soundEventList;
    std::vector<std::shared_ptr<SoundEvent>> noEnterTreeList;
    static constexpr auto StoredList = &EventListAsset::soundEventList;
};

namespace SoundFileUtil {

/// Only an event has a file; a folder or the root gets an empty path and name.
PathAndName GetSoundEventPath(std::string_view nameDefault, SoundEventType type);

}  // namespace SoundFileUtil

}  // namespace OVLibrarySound
