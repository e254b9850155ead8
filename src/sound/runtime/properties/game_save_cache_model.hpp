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
    /// A container node's volume and pitch as the game has changed them.
    struct TemporaryGameData {
        float GetTemporaryVolume(const ContainerTreeElement& element) const {
            return element.GetRTPCVolume() + element.GetStateBoxVolume() + volume.VaryValue();
        }
        float GetTemporaryPitch(const ContainerTreeElement& element) const {
            return element.GetRTPCPitch() + element.GetStateBoxPitch() + pitch.VaryValue();
        }
        /// The values given are absolute.
        void SetTemporaryVolume(float value, const ContainerTreeElement& /*element*/, bool /*isAbsolute*/) {
            volume.SetVaryValue(value);
        }
        void SetTemporaryPitch(float value, const ContainerTreeElement& /*element*/, bool /*isAbsolute*/) {
            pitch.SetVaryValue(value);
        }

        UndoBasicData<float> volume;
        UndoBasicData<float> pitch;
        float UnMutePercent = 1;
    };

    /// The filters of the containers of one name as the game has changed them. They share it, and the first of them
    /// supplies the offsets of its curves and states.
    struct PassFilterData {
        void InitPassFilter(const ContainerTreeElement& element);
        float GetLpf() const {
            return LpfPercent + (TreeElement->GetRTPCLowPassFilter() + TreeElement->GetStateBoxLpf());
        }
        float GetHpf() const {
            return HpfPercent + (TreeElement->GetRTPCHighPassFilter() + TreeElement->GetStateBoxHpf());
        }
        /// The percents given are absolute.
        void SetLpf(float percent, bool /*isAbsolute*/) { LpfPercent = percent; }
        void SetHpf(float percent, bool /*isAbsolute*/) { HpfPercent = percent; }

        std::shared_ptr<const ContainerTreeElement> TreeElement;
        float LpfPercent = 0;
        float HpfPercent = 0;
        float OriginLpfPercent = 0;
        float OriginHpfPercent = 0;
    };

    /// The value in effect, or with `origin` the authored one, through the getter of that property below.
    float GetValue(const ContainerTreeElement& element, SoundProperty property, bool origin);
    /// Through the setter of that property below.
    void SetValue(const ContainerTreeElement& element, SoundProperty property, float value);

    /// What this one container gives to a voice, with the voice's random addition. The volume is a gain, 0 on a muted
    /// bus and never above 1.
    float GetVolume(const ContainerTreeElement& element, float additionVolume);
    float GetPitch(const ContainerTreeElement& element, float additionPitch) {
        return RecordOf(element).GetTemporaryPitch(element) + additionPitch;
    }
    float GetLpf(const ContainerTreeElement& element, float additionLpf) {
        return FiltersOf(element).GetLpf() + additionLpf;
    }
    float GetHpf(const ContainerTreeElement& element, float additionHpf) {
        return FiltersOf(element).GetHpf() + additionHpf;
    }

    /// The records, made when they are first asked for.
    void TryRegisterSoundCache(const ContainerTreeElement& element) { RecordOf(element); }
    TemporaryGameData& GetTemporaryGameData(const ContainerTreeElement& element) { return RecordOf(element); }
    PassFilterData& GetPassFilter(const ContainerTreeElement& element) { return FiltersOf(element); }
    /// The filter records take their values when they are made, and nothing more.
    void ReInitPassFilter(const ContainerTreeElement& /*element*/) {}

    /// `origin` asks for the authored value. The setters change only a record that there is; `isAbsolute` is for
    /// the callers, who give absolute values.
    float GetContainerVolume(const ContainerTreeElement& element, bool origin) {
        return Of(RecordOf(element).volume, origin);
    }
    void SetContainerVolume(float volume, const ContainerTreeElement& element, bool isAbsolute) {
        if (TemporaryGameData* record = FindRecord(element)) record->SetTemporaryVolume(volume, element, isAbsolute);
    }
    float GetContainerPitch(const ContainerTreeElement& element, bool origin) {
        return Of(RecordOf(element).pitch, origin);
    }
    void SetPitch(const ContainerTreeElement& element, float pitch, bool isAbsolute) {
        if (TemporaryGameData* record = FindRecord(element)) record->SetTemporaryPitch(pitch, element, isAbsolute);
    }
    float GetElementLpf(const ContainerTreeElement& element, bool origin) {
        const PassFilterData& filter = FiltersOf(element);
        return origin ? filter.OriginLpfPercent : filter.LpfPercent;
    }
    void SetElementLpf(const ContainerTreeElement& element, float percent, bool isAbsolute) {
        FiltersOf(element).SetLpf(percent, isAbsolute);
    }
    float GetElementHpf(const ContainerTreeElement& element, bool origin) {
        const PassFilterData& filter = FiltersOf(element);
        return origin ? filter.OriginHpfPercent : filter.HpfPercent;
    }
    void SetElementHpf(const ContainerTreeElement& element, float percent, bool isAbsolute) {
        FiltersOf(element).SetHpf(percent, isAbsolute);
    }
    /// From 0, muted, to 1.
    float GetUnMutePercent(const ContainerTreeElement& element) { return RecordOf(element).UnMutePercent; }
    void SetUnMutePercent(const ContainerTreeElement& element, float percent) {
        if (TemporaryGameData* record = FindRecord(element)) record->UnMutePercent = percent;
    }
    /// Of the node and its ancestors up to a folder or the root.
    static float GetDelay(const ContainerTreeElement& element, float delayOffset = 0);

    void ResetAllPassFilter(bool resetLpf, bool resetHpf);
    std::vector<int> GetSoundCacheKeyDic() const;
    std::vector<std::string> GetPassFilterKeyDic() const;

    /// A bus is named by the kind of container that plays on it: `BGM`, `SoundSFX` or `SoundVoice`. Other kinds have
    /// none and are never muted.
    static bool IsMute(ContainerType bus);
    static bool IsOtherMute() { return IsSfxMute() && IsVoMute(); }
    static void MuteBGM() { WriteMuteFlag(ContainerType::BGM, true); }
    static void UnMuteBGM() { WriteMuteFlag(ContainerType::BGM, false); }
    static void MuteSfx() { WriteMuteFlag(ContainerType::SoundSFX, true); }
    static void UnMuteSfx() { WriteMuteFlag(ContainerType::SoundSFX, false); }
    static void MuteVo() { WriteMuteFlag(ContainerType::SoundVoice, true); }
    static void UnMuteVo() { WriteMuteFlag(ContainerType::SoundVoice, false); }
    static void MuteOther() {
        MuteSfx();
        MuteVo();
    }
    static void UnMuteOther() {
        UnMuteSfx();
        UnMuteVo();
    }
    static bool IsBGMMute() { return IsMute(ContainerType::BGM); }
    static bool IsSfxMute() { return IsMute(ContainerType::SoundSFX); }
    static bool IsVoMute() { return IsMute(ContainerType::SoundVoice); }

    /// The preference keys of the buses' mutes.
    static constexpr std::string_view prefsName_BGM = "OVSOUNDDISKCACHE_BGM";
    static constexpr std::string_view prefsName_SFX = "OVSOUNDDISKCACHE_SFX";
    static constexpr std::string_view prefsName_VO = "OVSOUNDDISKCACHE_VO";

    /// Of soloed containers; the runtime solos none.
    int SoloElementCount = 0;

    /// Also makes the buses audible, for good, so it is never run merely because the game ends.
    void ClearCache();

private:
    /// The step that each of the mutes and unmutes takes for its bus: the flag is stored at once. Nothing for a kind
    /// that has no bus.
    static void WriteMuteFlag(ContainerType bus, bool isMuted);
    static float Of(const UndoBasicData<float>& value, bool origin) {
        return origin ? value.SrcValue() : value.VaryValue();
    }
    TemporaryGameData* FindRecord(const ContainerTreeElement& element);

    void OnInit() override {}
    void OnReset() override { ClearCache(); }
    TemporaryGameData& RecordOf(const ContainerTreeElement& element);
    PassFilterData& FiltersOf(const ContainerTreeElement& element);
    /// With the node's authored filters.
    static PassFilterData CreatePassFilterData(const ContainerTreeElement& element);

    std::unordered_map<int, TemporaryGameData> _soundCacheDic;
    engine::StringMap<PassFilterData> _passFilterDic;
};

}  // namespace OVLibrarySound
