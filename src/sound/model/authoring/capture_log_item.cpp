#include "sound/model/authoring/capture_log_item.hpp"

#include <fmt/chrono.h>

#include "engine/core/clock.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_strings.hpp"

namespace OVLibrarySound {
namespace {

constexpr std::string_view ActionLabels[] = {"Play",
                                             "Stop",
                                             "Stop All",
                                             "Pause",
                                             "Pause All",
                                             "Resume",
                                             "Resume All",
                                             "Break",
                                             "Set Voice Volume",
                                             "Reset Voice Volume",
                                             "Reset Voice Volume All",
                                             "Set Voice Pitch",
                                             "Reset Voice Pitch",
                                             "Reset Voice Pitch All",
                                             "Mute",
                                             "UnMute",
                                             "UnMute All",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "Set LPF",
                                             "Reset LPF",
                                             "Reset LPF All",
                                             "Set HPF",
                                             "Reset HPF",
                                             "Reset HPF All"};

using Kind = CaptureLogObjectType;
constexpr Kind ContainerKinds[] = {Kind::Root,  Kind::Mixer, Kind::Switch, Kind::Random, Kind::Sequence,
                                   Kind::Blend, Kind::Sfx,   Kind::Voice,  Kind::None,   Kind::BGM};
constexpr Kind EventKinds[] = {Kind::EventRoot, Kind::EventFolder, Kind::Event};

template <class T, class Enum>
T At(std::span<const T> values, Enum value, T otherwise) {
    const int index = static_cast<int>(value);
    return HasIndex(values, index) ? values[index] : otherwise;
}

}  // namespace

const CaptureDescription CaptureDescription::EventTriggered{"Event Triggered"};
const CaptureDescription CaptureDescription::Play{"Play"};
const CaptureDescription CaptureDescription::Playing{"Playing"};
const CaptureDescription CaptureDescription::PlayContinue{"Play Continue"};
const CaptureDescription CaptureDescription::PlayFailed{"Play Failed"};
const CaptureDescription CaptureDescription::Error{"Error"};
const CaptureDescription CaptureDescription::EndReached{"End Reached"};
const CaptureDescription CaptureDescription::EventFinished{"Event Finished"};
const CaptureDescription CaptureDescription::DelayStarted{"Delay Started"};
const CaptureDescription CaptureDescription::DelayEnded{"Delay Ended"};
const CaptureDescription CaptureDescription::DelayAborted{"Delay Aborted"};
const CaptureDescription CaptureDescription::FadeStarted{"Fade Started"};
const CaptureDescription CaptureDescription::FadeCompleted{"Fade Completed"};
const CaptureDescription CaptureDescription::Stopped{"Stopped"};
const CaptureDescription CaptureDescription::Paused{"Paused"};
const CaptureDescription CaptureDescription::PausedAborted{"Pause Aborted"};
const CaptureDescription CaptureDescription::Resumed{"Resumed"};
const CaptureDescription CaptureDescription::UnMuted{"UnMuted"};
const CaptureDescription CaptureDescription::PlayFailedDueToPlaybackLimit{"Play Failed due to Playback Limit"};
const CaptureDescription CaptureDescription::StoppedDueToPlaybackLimit{"Stopped due to Playback Limit"};
const CaptureDescription CaptureDescription::EndReachedAndContinue{"End Reached And Continue"};
const CaptureDescription CaptureDescription::ManualEventTriggered{"Manual Event Triggered(or Unknown/UnLoaded Event)"};
const CaptureDescription CaptureDescription::ManualEventAction{"Manual Action(or Action is Unknown/UnLoaded Event)"};

std::vector<std::string> CaptureLogType::GetString() {
    return {std::string(Notification.ToString()), std::string(Event.ToString()),
            std::string(ActionTriggered.ToString()), std::string(ActionDelayed.ToString())};
}

std::string CaptureDescription::GetDescription(ExecuteSoundType soundType, std::string_view addition) {
    return fmt::format("{}{}", At<std::string_view>(ActionLabels, soundType, ""), addition);
}

CaptureLogObjectType CaptureLogObjectType::ConvertCaptureLogObjectType(ContainerType type) {
    return At<Kind>(ContainerKinds, type, None);
}

CaptureLogObjectType CaptureLogObjectType::ConvertCaptureLogObjectType(SoundEventType type) {
    return At<Kind>(EventKinds, type, None);
}

CaptureLogEvent::CaptureLogEvent(const CaptureLogArg& arg) {
    const engine::CalendarTime now = engine::Time::LocalNow();
    itemData = {
        arg.chainArg ? arg.chainArg->soundEventTempID : engine::Guid{},
        fmt::format("{:%F %T}.{:03}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)),
                    now.time_since_epoch().count() % 1000),
        arg.type,
        arg.description.ToString() + arg.addition,
        arg.bindName,
        arg.captureLogObjectType,
    };
}

bool CaptureLogItem::IsMatchTextFilter(std::string_view filterStr) const {
    const std::string_view texts[] = {timeStamp, captureLogType.ToString(), captureLogDescription, bindName};
    return std::ranges::any_of(texts,
                               [&](std::string_view text) { return StringExtension::ContainsStr(text, filterStr); });
}

bool CaptureLogItem::IsMatchObject(const CaptureLogSelectionItem& objectFilter) const {
    return objectFilter.IsNull() ||
           (objectFilter.type.IsSameCategories(captureLogObjectType) && RecursionMatchObject(objectFilter));
}

bool CaptureLogItem::RecursionMatchObject(const CaptureLogSelectionItem& objectFilter) const {
    return objectFilter.itemName == bindName ||
           std::ranges::any_of(objectFilter.children, [&](const auto& child) { return RecursionMatchObject(child); });
}

bool CaptureLogItem::IsMatchLayer(const std::vector<bool>* layerMask) const {
    const int layer = captureLogType.MaskIndex();
    return !layerMask || (HasIndex(*layerMask, layer) && (*layerMask)[layer]);
}

}  // namespace OVLibrarySound
