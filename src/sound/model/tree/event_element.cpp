#include "sound/model/tree/event_element.hpp"

#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void EventElement::Describe(engine::Fields<EventElement>& fields) {
    fields.Inherit<TreeElement>().Add("soundEventType", &EventElement::soundEventType);
}

const std::shared_ptr<SoundEvent>& EventElement::ReferenceEvent() const {
    if (soundEventType == SoundEventType::SoundEvent && (!event || event->Name() != name)) {
        event = SoundLoaders::LoadAsset<SoundEvent>(FullPath());
        if (!event)
            SoundLog::LogWarning(LogTag::SystemLog, "事件根据路径{}未加载到,将自动从EventListAsset中删除", FullPath());
    }
    return event;
}

std::string EventElement::FullPath() const {
    return soundEventType == SoundEventType::SoundEvent
               ? SoundFileUtil::AssetPathBelowRoot(SoundFileUtil::EventFolder, name)
               : "";
}

void EventElement::OnContainerDelete(std::string_view uniqueID) const {
    if (ReferenceEvent()) event->OnContainerDelete(uniqueID);
}

void EventElement::RefreshInfo() const {
    if (ReferenceEvent()) event->RefreshInfo();
}

}  // namespace OVLibrarySound
