/*
 * Defines icon names as inline compile-time strings, so that the files that include them share one
 * definition of each.
 */
#pragma once

#include <string_view>

namespace OVLibrarySound {

/// The names of the authoring tool's icons.
namespace IconUtils {

inline constexpr std::string_view Root_Icon = "Root_Icon";
inline constexpr std::string_view Mixer_Icon = "Mixer_Icon";
// The value differs from the constant's name. The string Switch_Icon belongs to SwitchUnitIcon
// further down, so take care not to swap the two.
inline constexpr std::string_view Switch_Icon = "SwitchContainer_Icon";
inline constexpr std::string_view Random_Icon = "Random_Icon";
inline constexpr std::string_view Sequence_Icon = "Sequence_Icon";
inline constexpr std::string_view Blend_Icon = "Blend_Icon";
inline constexpr std::string_view Sfx_Icon = "Sfx_Icon";
inline constexpr std::string_view Voice_Icon = "Voice_Icon";
inline constexpr std::string_view Empty_Icon = "Empty_Icon";
inline constexpr std::string_view BGM_Icon = "BGM_Icon";
inline constexpr std::string_view AudioClip_Icon = "AudioClip_Icon";
inline constexpr std::string_view Event_Icon = "Event_Icon";
inline constexpr std::string_view VirtualFolder_Icon = "VirtualFolder_Icon";
inline constexpr std::string_view RTPCs_Icon = "RTPCs_Icon";
// From here on the constants lack the underscore that their values have, as SwitchGroupIcon holds
// SwitchGroup_Icon. A lookup by string must use the value.
inline constexpr std::string_view SwitchGroupIcon = "SwitchGroup_Icon";
inline constexpr std::string_view SwitchUnitIcon = "Switch_Icon";
inline constexpr std::string_view StateGroupIcon = "StateGroup_Icon";
inline constexpr std::string_view StateIcon = "State_Icon";

}  // namespace IconUtils

}  // namespace OVLibrarySound
