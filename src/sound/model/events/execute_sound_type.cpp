/*
 * Sorts the kinds of action by whether they act without a container, and maps the authoring tool's
 * choices to actions.
 */
#include "sound/model/events/execute_sound_type.hpp"

#include "engine/core/enum_name.hpp"
#include "sound/model/project/sound_file_util.hpp"

namespace OVLibrarySound {

bool RuntimeUtils::IsExecuteAllSound(ExecuteSoundType type) {
    using enum ExecuteSoundType;
    constexpr ExecuteSoundType types[] = {StopAll,       PauseAll,  ResumeAll,   ResetVolumeAll,
                                          ResetPitchAll, UnMuteAll, ResetLPFAll, ResetHPFAll};
    return std::ranges::count(types, type) > 0;
}

bool RuntimeUtils::IsControlAll(ExecuteSoundType type) {
    return IsExecuteAllSound(type) || std::ranges::count(SoundFileUtil::defaultEventAssetArray, type,
                                                         &SoundFileUtil::DefaultEventData::defaultType) > 0;
}

// The two enums are matched by the spelling of their enumerators. `Play_Mutex_Self` has no
// namesake and so becomes `Play`, as would one that is renamed in only one enum.
ExecuteSoundType RuntimeUtils::CreateEventByContainerTypeToExecuteSoundType(CreateEventByContainerType type) {
    return engine::ParseEnum<ExecuteSoundType>(engine::EnumName(type)).value_or(ExecuteSoundType::Play);
}

}  // namespace OVLibrarySound
