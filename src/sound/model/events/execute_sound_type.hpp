#pragma once

#include "sound/model/util/sound_math.hpp"

namespace OVLibrarySound {

/// What one action of an event does. "Other" is the effects and the voices together.
enum class ExecuteSoundType {
    Play,
    Stop,
    StopAll,
    Pause,
    PauseAll,
    Resume,
    ResumeAll,
    Break,
    SetVolume,
    ResetVolume,
    ResetVolumeAll,
    SetPitch,
    ResetPitch,
    ResetPitchAll,
    Mute,
    UnMute,
    UnMuteAll,
    MuteBGM,
    UnMuteBGM,
    MuteOther,
    UnMuteOther,
    SetLPF,
    ResetLPF,
    ResetLPFAll,
    SetHPF,
    ResetHPF,
    ResetHPFAll,
    MuteSFX,
    UnMuteSFX,
    MuteVO,
    UnMuteVO,
};

/// What the authoring tool offers when an event is made from a container.
enum class CreateEventByContainerType {
    Play,
    Play_Mutex_Self,
    Stop,
    Pause,
    Resume,
    Break,
    SetVolume,
    ResetVolume,
    SetPitch,
    ResetPitch,
    Mute,
    UnMute,
    SetLPF,
    ResetLPF,
    SetHPF,
    ResetHPF,
};

enum class SetValueType { Relative, Absolute };

/// The values that go with an action. The default one has no fade.
struct SubEventDataArg {
    CurveEase ease = CurveEase::Linear;
    /// Of the fade, in seconds.
    float timeLength = 0;
    float setData = 0;
    SetValueType valueType = SetValueType::Relative;
    /// Where a fade of this action starts and ends; each fade sets them before it runs.
    float FadeStartValue = 0;
    float FadeEndValue = 0;

    SetValueType ValueType() const { return valueType; }
};

namespace RuntimeUtils {

/// Whether it acts on everything that plays.
bool IsExecuteAllSound(ExecuteSoundType type);
/// Whether it needs no container: those above, and the mutes of whole buses.
bool IsControlAll(ExecuteSoundType type);
ExecuteSoundType CreateEventByContainerTypeToExecuteSoundType(CreateEventByContainerType type);

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
