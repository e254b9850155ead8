/*
 * Stores which audio clips a container refers to and picks the one to play. An item holds a clip's
 * path, guid and timing, a box holds a list of items with the index of the one in use, and the
 * multi-language box holds one such box per language. A request for a clip passes from the
 * language to its box, then to the item in use, which loads the clip by its path. Indices and
 * languages that aren't there give null, zero or an empty result. MultiLanguageConfig stands
 * apart, with one ready clip per language.
 */
#include "sound/model/containers/clip_reference.hpp"

#include "base/settings/setting_asset.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_strings.hpp"

namespace OVLibrarySound {

using ORVIK::OVLanguage;

void AudioClipInfo::Describe(engine::Fields<AudioClipInfo>& fields) {
    fields.Add("startTime", &AudioClipInfo::startTime)
        .Add("endTime", &AudioClipInfo::endTime)
        .Add("fadeInTime", &AudioClipInfo::fadeInTime)
        .Add("fadeOutTime", &AudioClipInfo::fadeOutTime)
        .Add("overrideWavLoopPoints", &AudioClipInfo::overrideWavLoopPoints)
        .Add("loopStart", &AudioClipInfo::loopStart)
        .Add("loopEnd", &AudioClipInfo::loopEnd)
        .Add("endBlankLength", &AudioClipInfo::endBlankLength)
        .Add("fadeInEase", &AudioClipInfo::fadeInEase)
        .Add("fadeOutEase", &AudioClipInfo::fadeOutEase);
}

void ReferenceAudioClipItemInfo::Describe(engine::Fields<ReferenceAudioClipItemInfo>& fields) {
    fields.Add("nameStr", &ReferenceAudioClipItemInfo::nameStr)
        .Add("audioClipInfo", &ReferenceAudioClipItemInfo::audioClipInfo)
        .Add("audioClipFullPath", &ReferenceAudioClipItemInfo::audioClipFullPath)
        .Add("audioClipGuid", &ReferenceAudioClipItemInfo::audioClipGuid);
}

// An empty path gives null without asking the loader. The source plays no part in the choice.
std::shared_ptr<engine::AudioClip> ReferenceAudioClipItemInfo::GetReferenceClip(
    const engine::AudioSource* /*source*/) const {
    return RuntimeUtils::IsNullOrEmpty(audioClipFullPath) ? nullptr : SoundLoaders::LoadAudioClip(audioClipFullPath);
}

float ReferenceAudioClipItemInfo::GetAudioClipLength() const {
    const auto clip = GetReferenceClip(nullptr);
    return clip ? static_cast<float>(clip->Length()) : 0;
}

// Zero in endTime or loopEnd means not set, and is replaced by the clip's length and stored. For a
// clip of length 3.5 with endTime 0 and loopEnd 2, endTime becomes 3.5 and loopEnd stays 2. If the
// clip can't be loaded both stay 0, and the next call tries again. With forceRefresh the start,
// fades and loop settings are reset to their defaults too.
const AudioClipInfo& ReferenceAudioClipItemInfo::GetAudioClipInfo(bool forceRefresh) {
    if (forceRefresh) audioClipInfo = {};
    if (audioClipInfo.endTime == 0) audioClipInfo.endTime = GetAudioClipLength();
    if (audioClipInfo.loopEnd == 0) audioClipInfo.loopEnd = GetAudioClipLength();
    return audioClipInfo;
}

void ReferenceAudioClipBox::Describe(engine::Fields<ReferenceAudioClipBox>& fields) {
    fields.Add("clipInfoList", &ReferenceAudioClipBox::clipInfoList).Add("useIndex", &ReferenceAudioClipBox::useIndex);
}

bool ReferenceAudioClipBox::CanGetAudioData(int index) const {
    return HasIndex(clipInfoList, index);
}

// InUse is a marker that is swapped for useIndex before the range check. The pointer leads into
// the vector, so don't keep it across adding or removing items.
ReferenceAudioClipItemInfo* ReferenceAudioClipBox::GetAudioClipItemInfo(int index) {
    if (index == InUse) index = useIndex;
    return CanGetAudioData(index) ? &clipInfoList[index] : nullptr;
}

std::shared_ptr<engine::AudioClip> ReferenceAudioClipBox::GetAudioClipByIndex(int index) const {
    return CanGetAudioData(index) ? clipInfoList[index].GetReferenceClip(nullptr) : nullptr;
}

std::string ReferenceAudioClipBox::GetAudioClipName(int index) const {
    return CanGetAudioData(index) ? clipInfoList[index].nameStr : "";
}

float ReferenceAudioClipBox::GetAudioClipLength() const {
    return CanGetAudioData(useIndex) ? clipInfoList[useIndex].GetAudioClipLength() : 0;
}

std::vector<std::string> ReferenceAudioClipBox::GetAllReferenceAudioClipNameList() const {
    const auto names = std::views::transform(clipInfoList, &ReferenceAudioClipItemInfo::nameStr);
    return {names.begin(), names.end()};
}

bool ReferenceAudioClipBox::HasThisAudioClip(std::string_view audioName) const {
    return FindBy(clipInfoList, audioName, &ReferenceAudioClipItemInfo::nameStr) != nullptr;
}

// Only tells whether an item has this guid. It changes nothing, and the new guid is not used.
bool ReferenceAudioClipBox::RefreshClipIfSame(std::string_view audioGuid, std::string_view /*newGuid*/) const {
    return FindBy(clipInfoList, audioGuid, &ReferenceAudioClipItemInfo::audioClipGuid) != nullptr;
}

void ReferenceAudioClipBox::AddAudioClip(std::string_view /*elementName*/,
                                         const std::shared_ptr<engine::AudioClip>& /*clip*/) {
    // Taken before the new slot is added, the size is that slot's index: with two items, useIndex
    // becomes 2.
    useIndex = static_cast<int>(clipInfoList.size());
    AddEmpty();
}

void ReferenceAudioClipBox::RemoveByIndex(int index) {
    if (!CanGetAudioData(index)) return;
    clipInfoList.erase(clipInfoList.begin() + index);
    // Keeps useIndex on the same item when an earlier one goes. With items A, B, C and D and
    // useIndex 2, removing A gives 1, which is still C; removing C itself falls back to 0;
    // removing D leaves 2. After the last item goes useIndex is 0 in an empty list, which the
    // range checks in the getters catch.
    if (index <= useIndex) useIndex = index == useIndex ? 0 : useIndex - 1;
}

void ReferenceMultiAudioClipInfo::Describe(engine::Fields<ReferenceMultiAudioClipInfo>& fields) {
    fields.Add("language", &ReferenceMultiAudioClipInfo::language)
        .Add("infoBox", &ReferenceMultiAudioClipInfo::infoBox);
}

void ReferenceMultiAudioClipBox::Describe(engine::Fields<ReferenceMultiAudioClipBox>& fields) {
    fields.Add("clipInfoList", &ReferenceMultiAudioClipBox::clipInfoList);
}

// Null when the language has no entry. The pointer leads into the list, so it may dangle once
// GetOrAddBox adds another language.
ReferenceAudioClipBox* ReferenceMultiAudioClipBox::GetReferenceAudioClipBoxByLanguage(OVLanguage language) {
    auto* entry = FindBy(clipInfoList, language, &ReferenceMultiAudioClipInfo::language);
    return entry ? &entry->infoBox : nullptr;
}

ReferenceAudioClipBox& ReferenceMultiAudioClipBox::GetOrAddBox(OVLanguage language) {
    if (!GetReferenceAudioClipBoxByLanguage(language)) clipInfoList.push_back({language});
    // Looked up again because push_back may have moved the entries.
    return *GetReferenceAudioClipBoxByLanguage(language);
}

std::shared_ptr<engine::AudioClip> ReferenceAudioClipBox::GetClip(const engine::AudioSource* source) const {
    return CanGetAudioData(useIndex) ? clipInfoList[useIndex].GetReferenceClip(source) : nullptr;
}

// Falls back to English only when the language has no entry at all. An entry whose box is empty
// gives null, without a fallback. The name, length and index getters below don't fall back, so for
// a language without an entry GetClip can return the English clip while GetClipName returns
// nullopt.
std::shared_ptr<engine::AudioClip> ReferenceMultiAudioClipBox::GetClip(OVLanguage language,
                                                                       const engine::AudioSource* source) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    if (!box) box = GetReferenceAudioClipBoxByLanguage(OVLanguage::English);
    return box ? box->GetClip(source) : nullptr;
}

// nullopt means that the language has no entry, while an empty string can come from an entry
// without a usable item.
std::optional<std::string> ReferenceMultiAudioClipBox::GetClipName(OVLanguage language) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box ? std::optional(box->GetAudioClipName()) : std::nullopt;
}

float ReferenceMultiAudioClipBox::GetClipLength(OVLanguage language) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box ? box->GetAudioClipLength() : 0;
}

std::optional<std::vector<std::string>> ReferenceMultiAudioClipBox::GetAllReferenceAudioClipNameList(
    OVLanguage language) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box ? std::optional(box->GetAllReferenceAudioClipNameList()) : std::nullopt;
}

std::shared_ptr<engine::AudioClip> ReferenceMultiAudioClipBox::GetAudioClipByIndex(OVLanguage language, int index) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box ? box->GetAudioClipByIndex(index) : nullptr;
}

std::string ReferenceMultiAudioClipBox::GetAudioClipName(OVLanguage language, int index) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box ? box->GetAudioClipName(index) : "";
}

// A missing language gives 0, the same as a box that uses its first item, so the result doesn't
// show whether an entry exists.
int ReferenceMultiAudioClipBox::GetUseIndex(OVLanguage language) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box ? box->useIndex : 0;
}

// Does nothing for a language without an entry; GetOrAddBox has to create it first.
void ReferenceMultiAudioClipBox::SetUseIndex(OVLanguage language, int index) {
    if (auto* box = GetReferenceAudioClipBoxByLanguage(language)) box->SetUseIndex(index);
}

void ReferenceMultiAudioClipBox::RemoveByIndex(OVLanguage language, int index) {
    if (auto* box = GetReferenceAudioClipBoxByLanguage(language)) box->RemoveByIndex(index);
}

bool ReferenceMultiAudioClipBox::HasSetAudioClip(OVLanguage language) {
    const auto* box = GetReferenceAudioClipBoxByLanguage(language);
    return box && box->HasSetAudioClip();
}

// True as soon as one language's box refers to the clip; like the box's own check, it changes
// nothing.
bool ReferenceMultiAudioClipBox::RefreshClipIfSame(std::string_view audioGuid, std::string_view /*newGuid*/) const {
    return std::ranges::any_of(clipInfoList,
                               [&](const auto& entry) { return entry.infoBox.RefreshClipIfSame(audioGuid); });
}

// Makes one null slot per language and drops clips set earlier. It must run before SetAudioClip,
// which ignores a language without a slot.
void MultiLanguageConfig::Init() {
    lazyAudioClipList.assign(RuntimeUtils::GetSoundLanguageCount(), nullptr);
}

std::shared_ptr<engine::AudioClip> MultiLanguageConfig::GetAudioClip(OVLanguage language) const {
    // The enum's numeric value is the slot, so a language numbered at or above
    // GetSoundLanguageCount has none and gives null.
    const int index = static_cast<int>(language);
    return HasIndex(lazyAudioClipList, index) ? lazyAudioClipList[index] : nullptr;
}

void MultiLanguageConfig::SetAudioClip(OVLanguage language, std::shared_ptr<engine::AudioClip> clip) {
    if (const int index = static_cast<int>(language); HasIndex(lazyAudioClipList, index))
        lazyAudioClipList[index] = std::move(clip);
}

// Asks the settings on each call and keeps no copy here.
OVLanguage RuntimeUtils::GetNowLanguage() {
    return ORVIK::SettingReader::AssetObject().Language;
}

}  // namespace OVLibrarySound
