#pragma once

#include "sound/model/events/sound_event.hpp"
#include "sound/model/tree/tree_element.hpp"

namespace OVLibrarySound {

enum class SoundEventType { Root, EventFolder, SoundEvent };

/// A node of the event list. It loads its event by its name when that is first needed.
class EventElement final : public TreeElement {
public:
    static void Describe(engine::Fields<EventElement>& fields);

    EventElement() = default;
    /// The event isn't kept: it is found again by its path when first asked for.
    EventElement(const std::shared_ptr<SoundEvent>& /*soundEvent*/, SoundEventType type, std::string name, int depth)
        : TreeElement(std::move(name), depth), soundEventType(type) {}

    /// Null for the root and for a folder; also, with a warning, when the load fails.
    const std::shared_ptr<SoundEvent>& referenceEvent() const;
    /// From the name, before each load.
    void RefreshFullPath() const;
    bool EventElementIsNull() const { return false; }

    void OnContainerDelete(std::string_view uniqueID) const;
    void RefreshInfo() const;
    std::shared_ptr<TreeElement> Clone() const override { return CloneOf(*this); }

    SoundEventType soundEventType = SoundEventType::Root;

private:
    mutable std::string fullPath;
    mutable std::shared_ptr<SoundEvent> m_ReferenceEvent;
};

}  // namespace OVLibrarySound
