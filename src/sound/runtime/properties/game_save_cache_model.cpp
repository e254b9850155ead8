/*
 * Stores the volume, pitch, filter and mute values that the running game gives to containers, and
 * turns them into what a voice uses. Volume, pitch and the unmute share are kept per tree node id,
 * filters per container name, and both kinds of record start from the authored values when first
 * read. The setters for volume, pitch and unmute share skip a node without a record, while those
 * for filters make one. Bus mutes bypass the records and live in the engine preferences.
 */
#include "sound/runtime/properties/game_save_cache_model.hpp"

#include "engine/core/preferences.hpp"
#include "sound/model/util/sound_math.hpp"

namespace OVLibrarySound {
namespace {

/// A stored 0 is muted.
std::string_view PreferenceKeyOf(ContainerType bus) {
    switch (bus) {
        case ContainerType::BGM: return GameSaveCacheModel::prefsName_BGM;
        case ContainerType::SoundSFX: return GameSaveCacheModel::prefsName_SFX;
        case ContainerType::SoundVoice: return GameSaveCacheModel::prefsName_VO;
        // The empty key means that this kind has no bus; callers test for it before they touch the
        // preferences.
        default: return "";
    }
}

template <class Map>
auto KeysOf(const Map& map) {
    // The keys are copied out, so the caller's list stays valid when the map changes.
    const auto keys = std::views::keys(map);
    return std::vector(keys.begin(), keys.end());
}

}  // namespace

float GameSaveCacheModel::GetValue(const ContainerTreeElement& element, SoundProperty property, bool origin) {
    switch (property) {
        case SoundProperty::Volume: return GetContainerVolume(element, origin);
        case SoundProperty::Pitch: return GetContainerPitch(element, origin);
        case SoundProperty::Lpf: return GetElementLpf(element, origin);
        case SoundProperty::Hpf: break;
    }
    return GetElementHpf(element, origin);
}

void GameSaveCacheModel::SetValue(const ContainerTreeElement& element, SoundProperty property, float value) {
    switch (property) {
        case SoundProperty::Volume: return SetContainerVolume(value, element, true);
        case SoundProperty::Pitch: return SetPitch(element, value, true);
        case SoundProperty::Lpf: return SetElementLpf(element, value, true);
        case SoundProperty::Hpf: break;
    }
    SetElementHpf(element, value, true);
}

float GameSaveCacheModel::GetVolume(const ContainerTreeElement& element, float additionVolume) {
    // Checked before the record is looked up, so a muted bus gives 0 whatever the container's
    // values are.
    if (IsMute(element.containerType)) return 0;
    const TemporaryGameData& record = RecordOf(element);
    // Volumes add up in decibels, but the unmute share scales the resulting gain: a value of -6
    // with an addition of -2 is converted as -8, and a share of 0.5 then halves the gain.
    return RuntimeUtils::DBToVolume(record.GetTemporaryVolume(element) + additionVolume) * record.UnMutePercent;
}

// Walks up through the parents and carries the running total along as the offset. A negative
// offset counts as 0: with -1 given, a delay of 1 here and 2 on the parent, the total is 1 and
// then 3.
float GameSaveCacheModel::GetDelay(const ContainerTreeElement& element, float delayOffset) {
    const auto& container = element.referenceContainer();
    const float total = std::max(delayOffset, 0.0f) + (container ? container->mSoundSourceConfig.mDelay : 0);
    const ContainerNode parent = element.ParentContainer();
    return parent ? GetDelay(*parent, total) : total;
}

void GameSaveCacheModel::ResetAllPassFilter(bool resetLpf, bool resetHpf) {
    // The authored values are read again, in case the project has been loaded anew since.
    for (auto& [name, filter] : _passFilterDic) {
        if (resetLpf) filter.SetLpf(filter.TreeElement->GetAuthored(SoundProperty::Lpf), true);
        if (resetHpf) filter.SetHpf(filter.TreeElement->GetAuthored(SoundProperty::Hpf), true);
    }
}

std::vector<int> GameSaveCacheModel::GetSoundCacheKeyDic() const {
    return KeysOf(_soundCacheDic);
}

std::vector<std::string> GameSaveCacheModel::GetPassFilterKeyDic() const {
    return KeysOf(_passFilterDic);
}

bool GameSaveCacheModel::IsMute(ContainerType bus) {
    const std::string_view key = PreferenceKeyOf(bus);
    // The default of 1 makes a bus audible when nothing has been stored for it yet.
    return !key.empty() && engine::Preferences().GetInt(key, 1) == 0;
}

void GameSaveCacheModel::WriteMuteFlag(ContainerType bus, bool isMuted) {
    const std::string_view key = PreferenceKeyOf(bus);
    if (key.empty()) return;
    engine::Preferences().SetInt(key, isMuted ? 0 : 1);
    engine::Preferences().Save();
}

// References obtained earlier from GetTemporaryGameData or GetPassFilter must not be used after
// this.
void GameSaveCacheModel::ClearCache() {
    SoloElementCount = 0;
    _soundCacheDic.clear();
    _passFilterDic.clear();
    UnMuteSfx();
    UnMuteVo();
    UnMuteBGM();
}

GameSaveCacheModel::TemporaryGameData& GameSaveCacheModel::RecordOf(const ContainerTreeElement& element) {
    const auto [place, isNew] = _soundCacheDic.try_emplace(element.TreeTempID());
    // Only a new record reads the authored values; doing so on each call would wipe out what the
    // game has set.
    if (isNew) {
        place->second.volume.Init(element.GetAuthored(SoundProperty::Volume));
        place->second.pitch.Init(element.GetAuthored(SoundProperty::Pitch));
    }
    return place->second;
}

GameSaveCacheModel::TemporaryGameData* GameSaveCacheModel::FindRecord(const ContainerTreeElement& element) {
    const auto found = _soundCacheDic.find(element.TreeTempID());
    return found == _soundCacheDic.end() ? nullptr : &found->second;
}

void GameSaveCacheModel::PassFilterData::InitPassFilter(const ContainerTreeElement& element) {
    // The record shares ownership of the node, because GetLpf and GetHpf read its curve and state
    // offsets later. The node must itself be owned by a shared_ptr, or shared_from_this throws.
    TreeElement = std::static_pointer_cast<const ContainerTreeElement>(element.shared_from_this());
    LpfPercent = OriginLpfPercent = element.GetAuthored(SoundProperty::Lpf);
    HpfPercent = OriginHpfPercent = element.GetAuthored(SoundProperty::Hpf);
}

GameSaveCacheModel::PassFilterData& GameSaveCacheModel::FiltersOf(const ContainerTreeElement& element) {
    // Looked up first, so that the authored filters are read only when the name has no record yet.
    const auto found = _passFilterDic.find(element.m_Name);
    return found != _passFilterDic.end()
               ? found->second
               : _passFilterDic.emplace(element.m_Name, CreatePassFilterData(element)).first->second;
}

GameSaveCacheModel::PassFilterData GameSaveCacheModel::CreatePassFilterData(const ContainerTreeElement& element) {
    PassFilterData data;
    data.InitPassFilter(element);
    return data;
}

}  // namespace OVLibrarySound
