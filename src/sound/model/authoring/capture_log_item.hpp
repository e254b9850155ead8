#pragma once

#include <string>
#include <vector>

#include "sound/model/authoring/icon_utils.hpp"
#include "sound/model/events/execution_tag.hpp"
#include "sound/model/tree/event_element.hpp"

namespace OVLibrarySound {

/// The kind of a line of the capture log; its number is its bit in the layer filter.
enum class CaptureLogType { Notification, Event, ActionTriggered, ActionDelayed, ParameterChanged };

inline constexpr std::string_view CaptureLogTypeTexts[] = {"Notification", "Event", "Action Triggered",
                                                           "Action Delayed", "Parameter Changed"};
/// Those that the layer filter offers.
inline constexpr auto FilteredCaptureLogTypeTexts = std::span(CaptureLogTypeTexts).first<4>();

namespace CaptureDescription {

inline constexpr std::string_view EventTriggered = "Event Triggered";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Playing = "Playing";
inline constexpr std::string_view PlayContinue = "Play Continue";
inline constexpr std::string_view PlayFailed = "Play Failed";
inline constexpr std::string_view Error = "Error";
inline constexpr std::string_view EndReached = "End Reached";
inline constexpr std::string_view EventFinished = "Event Finished";
inline constexpr std::string_view DelayStarted = "Delay Started";
inline constexpr std::string_view DelayEnded = "Delay Ended";
inline constexpr std::string_view DelayAborted = "Delay Aborted";
inline constexpr std::string_view FadeStarted = "Fade Started";
inline constexpr std::string_view FadeCompleted = "Fade Completed";
inline constexpr std::string_view Stopped = "Stopped";
inline constexpr std::string_view Paused = "Paused";
inline constexpr std::string_view PausedAborted = "Pause Aborted";
inline constexpr std::string_view Resumed = "Resumed";
inline constexpr std::string_view UnMuted = "UnMuted";
inline constexpr std::string_view PlayFailedDueToPlaybackLimit = "Play Failed due to Playback Limit";
inline constexpr std::string_view StoppedDueToPlaybackLimit = "Stopped due to Playback Limit";
inline constexpr std::string_view EndReachedAndContinue = "End Reached And Continue";
inline constexpr std::string_view ManualEventTriggered = "Manual Event Triggered(or Unknown/UnLoaded Event)";
inline constexpr std::string_view ManualEventAction = "Manual Action(or Action is Unknown/UnLoaded Event)";

/// The action's label, which the mutes of whole buses lack, and then the addition.
std::string GetDescription(ExecuteSoundType soundType, std::string_view addition = {});

}  // namespace CaptureDescription

enum class CaptureLogObjectCategoriesType { None, Container, Event, ExecuteSoundType };

/// The kind of object that a line is about. Kinds with the same icon are equal.
struct CaptureLogObjectType {
    static CaptureLogObjectType ConvertCaptureLogObjectType(ContainerType type);
    static CaptureLogObjectType ConvertCaptureLogObjectType(SoundEventType type);
    static CaptureLogObjectType ConvertCaptureLogObjectType(ExecuteSoundType) { return {}; }

    bool IsSameCategories(const CaptureLogObjectType& other) const { return categories == other.categories; }
    bool operator==(const CaptureLogObjectType& other) const { return iconName == other.iconName; }

    std::string_view iconName;
    CaptureLogObjectCategoriesType categories = CaptureLogObjectCategoriesType::None;
};

/// An entry of the log window's tree of objects to filter by.
struct CaptureLogSelectionItem {
    bool IsNull() const { return itemName.empty(); }

    std::string itemName;
    CaptureLogObjectType type;
    std::vector<CaptureLogSelectionItem> children;
};

/// What one line of the capture log is made from.
struct CaptureLogArg {
    ExecutionTag chainArg;
    CaptureLogType type = CaptureLogType::Notification;
    std::string_view description;
    CaptureLogObjectType captureLogObjectType;
    std::string bindName;
    std::string addition;
};

/// One line of the capture log.
struct CaptureLogItem {
    /// Stamped with the local time.
    static CaptureLogItem From(const CaptureLogArg& arg);

    /// An empty filter of any of the three kinds lets everything through.
    bool IsMatchTextFilter(std::string_view filterStr) const;
    bool IsMatchObject(const CaptureLogSelectionItem& objectFilter) const;
    bool IsMatchLayer(const std::vector<bool>& layerMask) const;

    engine::Guid eventGuid;
    std::string timeStamp;
    CaptureLogType captureLogType = CaptureLogType::Notification;
    std::string captureLogDescription;
    std::string bindName;
    CaptureLogObjectType captureLogObjectType;
};

}  // namespace OVLibrarySound
