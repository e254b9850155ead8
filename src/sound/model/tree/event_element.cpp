/*
 * Resolves a node of the event list to its event asset on demand and passes container deletions
 * and refreshes on to it; with no event, both do nothing.
 */
#include "sound/model/tree/event_element.hpp"

#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void EventElement::Describe(engine::Fields<EventElement>& fields) {
    fields.Inherit<TreeElement>().Add("soundEventType", &EventElement::soundEventType);
}

const std::shared_ptr<SoundEvent>& EventElement::referenceEvent() const {
    // The cached event holds only while its name equals the node's, so a renamed node loads again
    // on the next call. After a failed load the cache is null, and the next call tries again.
    if (soundEventType == SoundEventType::SoundEvent && (!m_ReferenceEvent || m_ReferenceEvent->Name() != m_Name)) {
        RefreshFullPath();
        m_ReferenceEvent = SoundLoaders::LoadAsset<SoundEvent>(fullPath);
        if (!m_ReferenceEvent)
            SoundLog::LogWarning(fmt::format("事件根据路径{}未加载到,将自动从EventListAsset中删除", fullPath),
                                 LogTag::SystemLog);
    }
    return m_ReferenceEvent;
}

void EventElement::RefreshFullPath() const {
    fullPath = soundEventType == SoundEventType::SoundEvent
                   ? SoundFileUtil::GetEventFolder().append(m_Name).append(SoundFileUtil::assetSuffix)
                   : "";
}

void EventElement::OnContainerDelete(std::string_view uniqueID) const {
    if (referenceEvent()) m_ReferenceEvent->OnContainerDelete(uniqueID);
}

void EventElement::RefreshInfo() const {
    if (referenceEvent()) m_ReferenceEvent->RefreshInfo();
}

}  // namespace OVLibrarySound
