#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/audio/audio_mixer.hpp"
#include "sound/model/containers/container_type.hpp"
#include "sound/model/events/execute_sound_type.hpp"
#include "sound/model/project/asset_object_extension.hpp"

namespace OVLibrarySound {

class OVSoundResources;
class TreeAsset;
class EventListAsset;
class MixerListAsset;
class ContainerBase;

/// Where the project's assets lie below the audio root, and what new ones are called.
namespace SoundFileUtil {

inline constexpr std::string_view SoundEventName = "SoundEvent";
inline constexpr std::string_view AudioMixerName = "AudioMixer";
inline constexpr std::string_view DefaultMixerMasterName = "Master";
inline constexpr std::string_view masterGroupName = DefaultMixerMasterName;
inline constexpr std::string_view AudioMixerGroupNameArray[] = {"BGM", "SFX", "VO"};
inline constexpr std::string_view assetSuffix = ".asset";

/// The default names of new containers, by kind.
inline constexpr std::string_view containerNameArray[] = {
    "Root",           "MixerContainer",    "SwitchContainer",     "RandomContainer",     "SequenceContainer",
    "BlendContainer", "SoundSfxContainer", "SoundVoiceContainer", "SoundEmptyContainer", "BGMContainer",
};

/// The names of the top nodes of the container tree and the event list.
inline constexpr std::string_view ContainerRootName = "Audio_Mixer";
inline constexpr std::string_view EventRootName = "Event";

/// A built-in event: its file, and the one action it runs.
struct DefaultEventData {
    std::string_view defaultName;
    ExecuteSoundType defaultType;
};

/// Every project has an event for each of these actions, named like it.
inline constexpr DefaultEventData defaultEventAssetArray[] = {
    {"MuteBGM.asset", ExecuteSoundType::MuteBGM},     {"UnMuteBGM.asset", ExecuteSoundType::UnMuteBGM},
    {"MuteOther.asset", ExecuteSoundType::MuteOther}, {"UnMuteOther.asset", ExecuteSoundType::UnMuteOther},
    {"MuteSFX.asset", ExecuteSoundType::MuteSFX},     {"UnMuteSFX.asset", ExecuteSoundType::UnMuteSFX},
    {"MuteVO.asset", ExecuteSoundType::MuteVO},       {"UnMuteVO.asset", ExecuteSoundType::UnMuteVO},
};

inline constexpr std::string_view ContainerFolder = "OVSound/Containers/";
inline constexpr std::string_view EventFolder = "OVSound/Events/";
inline constexpr std::string_view MixerFolder = "OVSound/AudioMixers/";
inline constexpr std::string_view GameSyncsFolder = "OVSound/GameSyncs/";

std::string GetAudioClipFolder();
std::string GetContainerFolder();
std::string GetEventFolder();
std::string GetAudioMixerFolder();
std::string SoundMixerPath();
std::string OVSoundResourecesPath();
std::string TreeAssetPath();
std::string EventListAssetPath();
std::string MixerListAssetPath();
/// Empty, with an error, when there is no audio root.
std::string AssetPathBelowRoot(std::string_view folder, std::string_view name);

/// A path split into its folder and its file name.
struct PathAndName {
    std::string path;
    std::string name;
};

std::string_view GetContainerName(ContainerType type);
/// These give the name a number, or raise the one that it ends in. No file is looked at.
PathAndName GetContainerPath(ContainerType type, std::string_view nameDefault);
PathAndName GetContainerPath(std::string_view parentFolder, std::string_view containerName);
PathAndName GetSoundEventPath(std::string_view nameDefault);
PathAndName GetMixerPath(std::string_view nameDefault);
PathAndName GetMixerPath(std::string_view parentFolder, std::string_view name, std::string_view suffix);
/// Events are named through `GetSoundEventPath`; this has nothing to add.
inline std::string GetEventPathAndName(std::string_view /*name*/) {
    return {};
}
PathAndName RecursionName(long long index, std::string_view folder, std::string_view nameStr, std::string_view suffix);

/// Raises the number after the first "_", or else appends "_0".
std::string GetNotRepeatingName(std::string_view name);

/// Bumps the name for as long as `isTaken` says so.
template <std::predicate<const std::string&> IsTaken>
std::string GetNoRepeatingName(std::string name, IsTaken isTaken) {
    while (isTaken(name)) name = GetNotRepeatingName(name);
    return name;
}

/// The authoring tool's own mixer and lists, which a running game doesn't have: it reaches the project through the
/// root asset alone.
inline std::shared_ptr<engine::AudioMixer> LoadDefaultMixer() {
    return nullptr;
}

/// Bumps the name for as long as a mixer has a group of that name: `mixer` (or the default one) at first, the
/// default one after.
std::string GetNoRepeatingName(std::string containerName, const engine::AudioMixer* mixer);
inline std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroupInDefaultMixer(std::string_view /*name*/) {
    return nullptr;
}
inline std::shared_ptr<engine::AudioMixerGroup> LoadDefaultMasterGroup() {
    return nullptr;
}
inline std::shared_ptr<engine::AudioMixerGroup> LoadDefaultMixerGroupByName(std::string_view /*name*/) {
    return nullptr;
}
inline std::shared_ptr<OVSoundResources> LoadOVResourceAsset() {
    return nullptr;
}
inline std::shared_ptr<TreeAsset> LoadTreeAsset() {
    return nullptr;
}
inline std::shared_ptr<EventListAsset> LoadEventListAsset() {
    return nullptr;
}
inline std::shared_ptr<MixerListAsset> LoadMixerListAsset() {
    return nullptr;
}
/// Keeping the default events and the mixers of new containers in step is the authoring tool's.
inline void RefreshDefaultInEventListAsset() {}
inline void UpdateAudioMixerByParent(const ContainerBase& /*container*/, const ContainerBase& /*parent*/) {}

}  // namespace SoundFileUtil

namespace RuntimeUtils {

/// Of an asset that only the authoring tool has.
inline std::string GetAssetPath(std::string_view assetName) {
    return SoundFileUtil::AssetPathBelowRoot("OVSound/Editor/", assetName);
}

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
