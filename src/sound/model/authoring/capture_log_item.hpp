#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "sound/model/authoring/icon_utils.hpp"
#include "sound/model/events/execution_tag.hpp"
#include "sound/model/tree/event_element.hpp"

namespace OVLibrarySound {

/// The kind of a line of the capture log, and its bit in the layer filter. Kinds are made from literal texts only, and
/// are equal when their texts are.
class CaptureLogType {
public:
    static const CaptureLogType Notification;
    static const CaptureLogType Event;
    static const CaptureLogType ActionTriggered;
    static const CaptureLogType ActionDelayed;
    static const CaptureLogType ParameterChanged;

    constexpr CaptureLogType(std::string_view str, int maskIndexIndex) : _str(str), _maskIndex(maskIndexIndex) {}

    constexpr int MaskIndex() const { return _maskIndex; }
    constexpr std::string_view ToString() const { return _str; }
    /// The texts of the kinds that the layer filter offers, in its order.
    static std::vector<std::string> GetString();

    bool operator==(const CaptureLogType& other) const { return _str == other._str; }

private:
    std::string_view _str;
    int _maskIndex = 0;
};

inline constexpr CaptureLogType CaptureLogType::Notification{"Notification", 0};
inline constexpr CaptureLogType CaptureLogType::Event{"Event", 1};
inline constexpr CaptureLogType CaptureLogType::ActionTriggered{"Action Triggered", 2};
inline constexpr CaptureLogType CaptureLogType::ActionDelayed{"Action Delayed", 3};
inline constexpr CaptureLogType CaptureLogType::ParameterChanged{"Parameter Changed", 4};

/// What a line of the capture log says happened. Descriptions are equal when their texts are, and go as their text
/// wherever a text is wanted.
class CaptureDescription {
public:
    static const CaptureDescription EventTriggered;
    static const CaptureDescription Play;
    static const CaptureDescription Playing;
    static const CaptureDescription PlayContinue;
    static const CaptureDescription PlayFailed;
    static const CaptureDescription Error;
    static const CaptureDescription EndReached;
    static const CaptureDescription EventFinished;
    static const CaptureDescription DelayStarted;
    static const CaptureDescription DelayEnded;
    static const CaptureDescription DelayAborted;
    static const CaptureDescription FadeStarted;
    static const CaptureDescription FadeCompleted;
    static const CaptureDescription Stopped;
    static const CaptureDescription Paused;
    static const CaptureDescription PausedAborted;
    static const CaptureDescription Resumed;
    static const CaptureDescription UnMuted;
    static const CaptureDescription PlayFailedDueToPlaybackLimit;
    static const CaptureDescription StoppedDueToPlaybackLimit;
    static const CaptureDescription EndReachedAndContinue;
    static const CaptureDescription ManualEventTriggered;
    static const CaptureDescription ManualEventAction;

    // Not explicit: the runtime hands its descriptions on as texts, and a text given where a description is wanted
    // becomes one.
    CaptureDescription(std::string str) : _str(std::move(str)) {}
    CaptureDescription(std::string_view str) : _str(str) {}
    CaptureDescription(const char* str) : _str(str) {}

    const std::string& ToString() const { return _str; }
    operator std::string_view() const { return _str; }
    /// The action's label, which the mutes of whole buses lack, and then the addition.
    static std::string GetDescription(ExecuteSoundType soundType, std::string_view addition = {});

    bool operator==(const CaptureDescription& other) const { return _str == other._str; }

private:
    std::string _str;
};

enum class CaptureLogObjectCategoriesType { None, Container, Event, ExecuteSoundType };

/// The kind of object that a line is about. Kinds are made from literal icon names only, and those with the same icon
/// are equal.
class CaptureLogObjectType {
public:
    static const CaptureLogObjectType None;
    static const CaptureLogObjectType Root;
    static const CaptureLogObjectType Mixer;
    static const CaptureLogObjectType Switch;
    static const CaptureLogObjectType Random;
    static const CaptureLogObjectType Sequence;
    static const CaptureLogObjectType Blend;
    static const CaptureLogObjectType Sfx;
    static const CaptureLogObjectType Voice;
    static const CaptureLogObjectType BGM;
    static const CaptureLogObjectType EventRoot;
    static const CaptureLogObjectType EventFolder;
    static const CaptureLogObjectType Event;

    /// `None`.
    constexpr CaptureLogObjectType() = default;
    constexpr CaptureLogObjectType(std::string_view iconName, CaptureLogObjectCategoriesType categories)
        : _iconName(iconName), _categories(categories) {}

    static CaptureLogObjectType ConvertCaptureLogObjectType(ContainerType type);
    static CaptureLogObjectType ConvertCaptureLogObjectType(SoundEventType type);
    static CaptureLogObjectType ConvertCaptureLogObjectType(ExecuteSoundType /*type*/) { return None; }

    constexpr CaptureLogObjectCategoriesType Categories() const { return _categories; }
    bool IsSameCategories(const CaptureLogObjectType& other) const { return _categories == other._categories; }
    bool operator==(const CaptureLogObjectType& other) const { return _iconName == other._iconName; }

private:
    std::string_view _iconName;
    CaptureLogObjectCategoriesType _categories = CaptureLogObjectCategoriesType::None;
};

inline constexpr CaptureLogObjectType CaptureLogObjectType::None{};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Root{IconUtils::Root_Icon,
                                                                 CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Mixer{IconUtils::Mixer_Icon,
                                                                  CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Switch{IconUtils::Switch_Icon,
                                                                   CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Random{IconUtils::Random_Icon,
                                                                   CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Sequence{IconUtils::Sequence_Icon,
                                                                     CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Blend{IconUtils::Blend_Icon,
                                                                  CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Sfx{IconUtils::Sfx_Icon,
                                                                CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Voice{IconUtils::Voice_Icon,
                                                                  CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::BGM{IconUtils::BGM_Icon,
                                                                CaptureLogObjectCategoriesType::Container};
inline constexpr CaptureLogObjectType CaptureLogObjectType::EventRoot{IconUtils::Root_Icon,
                                                                      CaptureLogObjectCategoriesType::Event};
inline constexpr CaptureLogObjectType CaptureLogObjectType::EventFolder{IconUtils::VirtualFolder_Icon,
                                                                        CaptureLogObjectCategoriesType::Event};
inline constexpr CaptureLogObjectType CaptureLogObjectType::Event{IconUtils::Event_Icon,
                                                                  CaptureLogObjectCategoriesType::Event};

/// An entry of the log window's tree of objects to filter by.
struct CaptureLogSelectionItem {
    CaptureLogSelectionItem() = default;
    CaptureLogSelectionItem(std::string itemName, CaptureLogObjectType type)
        : itemName(std::move(itemName)), type(type) {}

    bool IsNull() const { return itemName.empty(); }

    std::string itemName;
    CaptureLogObjectType type;
    std::vector<CaptureLogSelectionItem> children;
};

/// What one line of the capture log is made from.
struct CaptureLogArg {
    CaptureLogArg(ExecutionTag chainArg, CaptureLogType type, CaptureDescription description,
                  CaptureLogObjectType captureLogObjectType, std::string bindName, std::string addition)
        : chainArg(std::move(chainArg)),
          type(type),
          description(std::move(description)),
          captureLogObjectType(captureLogObjectType),
          bindName(std::move(bindName)),
          addition(std::move(addition)) {}

    ExecutionTag chainArg;
    CaptureLogType type = CaptureLogType::Notification;
    CaptureDescription description;
    CaptureLogObjectType captureLogObjectType;
    std::string bindName;
    std::string addition;
};

/// One line of the capture log.
struct CaptureLogItem {
    CaptureLogItem Clone() const { return *this; }

    /// An empty filter of any of the three kinds lets everything through.
    bool IsMatchTextFilter(std::string_view filterStr) const;
    bool IsMatchObject(const CaptureLogSelectionItem& objectFilter) const;
    /// Whether the item or one below it, depth first, names the line's object.
    bool RecursionMatchObject(const CaptureLogSelectionItem& objectFilter) const;
    /// No mask lets every line through; a mask too short for the line's kind lets it through nowhere.
    bool IsMatchLayer(const std::vector<bool>* layerMask) const;

    engine::Guid eventGuid;
    std::string timeStamp;
    CaptureLogType captureLogType = CaptureLogType::Notification;
    std::string captureLogDescription;
    std::string bindName;
    CaptureLogObjectType captureLogObjectType;
};

}  // namespace OVLibrarySound
