#pragma once

#include "sound/model/events/sound_event.hpp"
#include "sound/model/tree/tree_element.hpp"

namespace OVLibrarySound {

enum class SoundEventType { Root, EventFolder, SoundEvent };

/// A node of the event list. It loads its event by its name when that is first needed.
class EventElement final : public TreeElement {
public:
    static void Describe(engine::Fields<EventElement>& fields);

    explicit EventElement(std::string name = {}, int depth = 0, SoundEventType type = SoundEventType::Root,
                          std::shared_ptr<SoundEvent> event = nullptr)
        : TreeElement(std::move(name), depth), soundEventType(type), m_ReferenceEvent(std::move(event)) {}

    /// Null for the root and for a folder; also, with a warning, when the load fails.
    const std::shared_ptr<SoundEvent>& ReferenceEvent() const;
    std::string FullPath() const;
    bool EventElementIsNull() const { return false; }

    void OnContainerDelete(std::string_view uniqueID) const;
    void RefreshInfo() const;
    std::shared_ptr<TreeElement> Clone() const override { return CloneOf(*this); }

    SoundEventType soundEventType;

private:
    mutable std::shared_ptr<SoundEvent> m_ReferenceEvent;
};

}  // namespace OVLibrarySound
