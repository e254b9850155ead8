#include "sound/model/authoring/capture_log_item.hpp"

#include <fmt/chrono.h>

#include "engine/core/clock.hpp"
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

using namespace IconUtils;
constexpr std::string_view ContainerIcons[] = {Root_Icon,  Mixer_Icon, Switch_Icon, Random_Icon, Sequence_Icon,
                                               Blend_Icon, Sfx_Icon,   Voice_Icon,  "",          BGM_Icon};
constexpr std::string_view EventIcons[] = {Root_Icon, VirtualFolder_Icon, Event_Icon};

template <class Enum>
std::string_view TextAt(std::span<const std::string_view> texts, Enum value) {
    const int index = static_cast<int>(value);
    return HasIndex(texts, index) ? texts[index] : "";
}

CaptureLogObjectType ObjectType(std::string_view icon, CaptureLogObjectCategoriesType category) {
    return icon.empty() ? CaptureLogObjectType{} : CaptureLogObjectType{icon, category};
}

bool HoldsName(const CaptureLogSelectionItem& item, std::string_view name) {
    return item.itemName == name ||
           std::ranges::any_of(item.children, [&](const auto& child) { return HoldsName(child, name); });
}

}  // namespace

std::string CaptureDescription::GetDescription(ExecuteSoundType soundType, std::string_view addition) {
    return fmt::format("{}{}", TextAt(ActionLabels, soundType), addition);
}

CaptureLogObjectType CaptureLogObjectType::ConvertCaptureLogObjectType(ContainerType type) {
    return ObjectType(TextAt(ContainerIcons, type), CaptureLogObjectCategoriesType::Container);
}

CaptureLogObjectType CaptureLogObjectType::ConvertCaptureLogObjectType(SoundEventType type) {
    return ObjectType(TextAt(EventIcons, type), CaptureLogObjectCategoriesType::Event);
}

CaptureLogItem CaptureLogItem::From(const CaptureLogArg& arg) {
    const engine::CalendarTime now = engine::Time::LocalNow();
    return {
        arg.chainArg ? arg.chainArg->soundEventTempID : engine::Guid{},
        fmt::format("{:%F %T}.{:03}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)),
                    now.time_since_epoch().count() % 1000),
        arg.type,
        std::string(arg.description) + arg.addition,
        arg.bindName,
        arg.captureLogObjectType,
    };
}

bool CaptureLogItem::IsMatchTextFilter(std::string_view filterStr) const {
    const std::string_view texts[] = {timeStamp, TextAt(CaptureLogTypeTexts, captureLogType), captureLogDescription,
                                      bindName};
    return std::ranges::any_of(texts,
                               [&](std::string_view text) { return StringExtension::ContainsStr(text, filterStr); });
}

bool CaptureLogItem::IsMatchObject(const CaptureLogSelectionItem& objectFilter) const {
    return objectFilter.IsNull() ||
           (objectFilter.type.IsSameCategories(captureLogObjectType) && HoldsName(objectFilter, bindName));
}

bool CaptureLogItem::IsMatchLayer(const std::vector<bool>& layerMask) const {
    const int layer = static_cast<int>(captureLogType);
    return layerMask.empty() || (HasIndex(layerMask, layer) && layerMask[layer]);
}

}  // namespace OVLibrarySound
