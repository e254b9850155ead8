/*
 * Builds the paths of the sound project's assets and the names of new ones. The project's folders
 * are appended directly to the `rootPath` of the settings, so that has to end in "/". Names follow
 * two schemes: for paths the digits at the end are raised, while names tested for being taken get
 * a number after "_".
 */
#include "sound/model/project/sound_file_util.hpp"

#include "sound/model/project/sound_global_setting.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound::SoundFileUtil {
std::string GetAudioClipFolder() {
    return SoundGlobalSetting::Instance().rootPath;
}

std::string GetContainerFolder() {
    // The append changes the copy that `GetAudioClipFolder` returns, not the setting itself.
    return GetAudioClipFolder().append(ContainerFolder);
}

std::string GetEventFolder() {
    return GetAudioClipFolder().append(EventFolder);
}

std::string GetAudioMixerFolder() {
    return GetAudioClipFolder().append(MixerFolder);
}

std::string SoundMixerPath() {
    return GetAudioMixerFolder() + "SoundMixer.mixer";
}

std::string OVSoundResourecesPath() {
    return GetContainerFolder() + "OVSoundResources.asset";
}

std::string TreeAssetPath() {
    return GetContainerFolder() + "TreeAsset.asset";
}

std::string EventListAssetPath() {
    return GetContainerFolder() + "EventListAsset.asset";
}

std::string MixerListAssetPath() {
    return GetContainerFolder() + "MixerListAsset.asset";
}

std::string AssetPathBelowRoot(std::string_view folder, std::string_view name) {
    const std::string root = GetAudioClipFolder();
    if (!root.empty()) return fmt::format("{}{}{}{}", root, folder, name, assetSuffix);
    SoundLog::LogError("没有获取到音效模块有效根路径", LogTag::SystemLog);
    return "";
}

std::string_view GetContainerName(ContainerType type) {
    // The name table has no entry for the folder, so it is answered before the type serves as an
    // index. The table must keep the order of the enum's values; one past its end gives an empty
    // name.
    if (type == ContainerType::VirtualFolder) return "New Virtual Folder";
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(containerNameArray) ? containerNameArray[index] : "";
}

PathAndName GetContainerPath(ContainerType type, std::string_view nameDefault) {
    return GetContainerPath(GetContainerFolder(), nameDefault.empty() ? GetContainerName(type) : nameDefault);
}

PathAndName GetContainerPath(std::string_view parentFolder, std::string_view containerName) {
    // "Step09" is split into "Step" and 9 and becomes "Step10", while "Step" becomes "Step0". For
    // digits alone the search gives npos, which wraps to 0 with the + 1, so the whole name is the
    // number.
    const std::size_t digits = containerName.find_last_not_of("0123456789") + 1;
    const auto number = engine::ParseNumber<int>(containerName.substr(digits));
    return number ? RecursionName(*number + 1LL, parentFolder, containerName.substr(0, digits), assetSuffix)
                  : RecursionName(0, parentFolder, containerName, assetSuffix);
}

PathAndName GetSoundEventPath(std::string_view nameDefault) {
    return GetContainerPath(GetEventFolder(), nameDefault.empty() ? SoundEventName : nameDefault);
}

PathAndName GetMixerPath(std::string_view nameDefault) {
    return GetMixerPath(SoundMixerPath(), nameDefault.empty() ? AudioMixerName : nameDefault, ".mixer");
}

PathAndName GetMixerPath(std::string_view parentFolder, std::string_view name, std::string_view suffix) {
    return RecursionName(0, parentFolder, name, suffix);
}

PathAndName RecursionName(long long index, std::string_view folder, std::string_view nameStr, std::string_view suffix) {
    // Zero gets one digit and other numbers at least two: "0", "01", "100".
    const std::string name = fmt::format("{}{:0{}}", nameStr, index, index == 0 ? 1 : 2);
    return {fmt::format("{}{}{}", folder, name, suffix), name};
}

std::string GetNotRepeatingName(std::string_view name) {
    const auto parts = engine::Split(name, "_");
    // Only the piece after the first underscore counts: "a_3" becomes "a_4", but "a_b" becomes
    // "a_b_0".
    const auto number = parts.size() < 2 ? std::nullopt : engine::ParseNumber<int>(parts[1]);
    if (!number) return fmt::format("{}_0", name);
    return engine::ReplaceAll(name, fmt::format("_{}", parts[1]), fmt::format("_{}", *number + 1LL));
}

std::string GetNoRepeatingName(std::string containerName, const engine::AudioMixer* mixer) {
    const auto defaultMixer = LoadDefaultMixer();
    const engine::AudioMixer* checked = mixer ? mixer : defaultMixer.get();
    return GetNoRepeatingName(std::move(containerName), [&](const std::string& name) {
        const bool taken = AudioMixerExtension::GetAudioMixerGroupByName(checked, name) != nullptr;
        // From the second test on, the default mixer is asked, whatever was passed. Where that is
        // null, no name counts as taken and the loop ends.
        checked = defaultMixer.get();
        return taken;
    });
}

}  // namespace OVLibrarySound::SoundFileUtil
