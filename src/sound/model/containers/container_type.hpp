#pragma once

namespace OVLibrarySound {

enum class ContainerType {
    Root,
    ActorMixer,
    SwitchContainer,
    RandomContainer,
    SequenceContainer,
    BlendContainer,
    SoundSFX,
    SoundVoice,
    SoundEmpty,
    BGM,
    /// Stands for one clip, in a copy of the tree that is made for display.
    AudioClipContainer,
    VirtualFolder,
};

/// What a container gives to the sounds below it, and what actions, states and game parameters can move. Volume is in
/// decibels, pitch a factor, and the filters are in percent.
enum class SoundProperty { Volume, Pitch, Lpf, Hpf };

inline constexpr SoundProperty SoundProperties[] = {SoundProperty::Volume, SoundProperty::Pitch, SoundProperty::Lpf,
                                                    SoundProperty::Hpf};

/// One `T` for each property.
template <class T>
struct PerProperty {
    T& operator[](SoundProperty property) { return values[static_cast<int>(property)]; }
    const T& operator[](SoundProperty property) const { return values[static_cast<int>(property)]; }

    T values[4]{};
};

}  // namespace OVLibrarySound
