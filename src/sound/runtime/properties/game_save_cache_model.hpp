#pragma once

#include <unordered_map>

#include "framework/core/members.hpp"
#include "sound/model/tree/container_tree_element.hpp"
#include "sound/model/util/undo_basic_data.hpp"

namespace OVLibrarySound {

/// The values that actions have given to containers, and the mutes of the three buses, which alone are kept across
/// runs. A container's effective value is the sum of its value here and the offsets of its curves and states.
class GameSaveCacheModel final : public Velmora::AbstractModel {
public:
    /// The value in effect, and the authored one. Filters are filed by the node's name, the others by the node.
    UndoBasicData<float>& ValueOf(const ContainerTreeElement& element, SoundProperty property);
    /// From 0, muted, to 1.
    float& UnMutePercentOf(const ContainerTreeElement& element) { return RecordOf(element).unMutePercent; }

    /// What this one container gives to a voice, with the voice's random addition; for volume, that is a gain.
    float GetEffective(const ContainerTreeElement& element, SoundProperty property, float addition);
    /// Of the node and its ancestors up to a folder or the root.
    static float GetDelay(const ContainerTreeElement& element, float delayOffset = 0);

    void ResetAllPassFilter(bool resetLpf, bool resetHpf);
    std::vector<int> GetSoundCacheKeyDic() const;
    std::vector<std::string> GetPassFilterKeyDic() const;

    /// A bus is named by the kind of container that plays on it: `BGM`, `SoundSFX` or `SoundVoice`. Other kinds have
    /// none and are never muted.
    static bool IsMute(ContainerType bus);
    static void SetMute(ContainerType bus, bool isMuted);
    static bool IsOtherMute() { return IsMute(ContainerType::SoundSFX) && IsMute(ContainerType::SoundVoice); }
    static void SetOtherMute(bool isMuted);

    /// Also makes the buses audible, for good, so it is never run merely because the game ends.
    void ClearCache();

private:
    /// A container's volume and pitch as the game has changed them.
    struct TemporaryGameData {
        UndoBasicData<float> volume;
        UndoBasicData<float> pitch;
        float unMutePercent = 1;
    };

    /// A container's filters as the game has changed them.
    struct PassFilterData {
        UndoBasicData<float> lpf;
        UndoBasicData<float> hpf;
    };

    void OnInit() override {}
    void OnReset() override { ClearCache(); }
    TemporaryGameData& RecordOf(const ContainerTreeElement& element);
    PassFilterData& FiltersOf(const ContainerTreeElement& element);

    std::unordered_map<int, TemporaryGameData> records;
    engine::StringMap<PassFilterData> filters;
};

}  // namespace OVLibrarySound
