#include "sound/model/containers/leaf_containers.hpp"

#include "engine/resources/asset_type.hpp"
#include "sound/model/runtime_links.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

using ORVIK::OVLanguage;

const engine::RegisterAssets<SoundSfxContainer, BGMContainer, SoundVoiceContainer, SoundEmptyContainer> registration;

}  // namespace

void OVSoundConfig::Describe(engine::Fields<OVSoundConfig>& fields) {
    fields.Inherit<ContainerBase>();
    fields.Add("source3D", &OVSoundConfig::mSoundSourceConfig3D).Add("loop", &OVSoundConfig::mLoopModeBox);
}

// Null has two causes: no box at all, or a position that the box can't answer. The callers below
// treat both alike.
ReferenceAudioClipItemInfo* OVSoundConfig::GetAudioClipItemInfo(int index) {
    ReferenceAudioClipBox* box = AudioClipBox();
    return box ? box->GetAudioClipItemInfo(index) : nullptr;
}

// Empty only when there is no reference. One whose name was never recorded answers the text
// "null", the default of nameStr.
std::string OVSoundConfig::GetClipName() {
    const auto* reference = GetAudioClipItemInfo();
    return reference ? reference->nameStr : "";
}

float OVSoundConfig::GetClipLength() {
    const auto* reference = GetAudioClipItemInfo();
    return reference ? reference->GetAudioClipLength() : 0;
}

std::shared_ptr<engine::AudioClip> OVSoundConfig::GetClip(const engine::AudioSource* source) {
    const auto* reference = GetAudioClipItemInfo();
    return reference ? reference->GetReferenceClip(source) : nullptr;
}

// Resets the type and the source settings through the base, then the 3D and loop settings. Curves
// and states stay as they are, since only the Init without a type clears them.
void OVSoundConfig::Init(ContainerType type) {
    ContainerBase::Init(type);
    mSoundSourceConfig3D = {};
    mLoopModeBox = {};
}

std::vector<std::string> OVSoundConfig::GetAllReferenceAudioClipNameList() {
    const ReferenceAudioClipBox* box = AudioClipBox();
    return box ? box->GetAllReferenceAudioClipNameList() : std::vector<std::string>{};
}

std::shared_ptr<engine::AudioClip> OVSoundConfig::GetAudioClipByIndex(int index) {
    const ReferenceAudioClipBox* box = AudioClipBox();
    return box ? box->GetAudioClipByIndex(index) : nullptr;
}

std::string OVSoundConfig::GetAudioClipName(int index) {
    const ReferenceAudioClipBox* box = AudioClipBox();
    return box ? box->GetAudioClipName(index) : "";
}

// 0 is also the position of the first reference, so it doesn't prove that there is a clip.
int OVSoundConfig::GetUseIndex() {
    const ReferenceAudioClipBox* box = AudioClipBox();
    return box ? box->useIndex : 0;
}

// The box turns an index it can't get audio data for into 0, so GetUseIndex may afterwards differ
// from what was passed.
void OVSoundConfig::SetUseIndex(int index) {
    if (ReferenceAudioClipBox* box = AudioClipBox()) box->SetUseIndex(index);
}

void OVSoundConfig::RemoveByIndex(int index) {
    if (ReferenceAudioClipBox* box = AudioClipBox()) box->RemoveByIndex(index);
    AssetObjectExtension::OnDataChange(*this, false);
}

// Depends on the length of the reference in use being above 0, so a list with entries can still
// count as unset.
bool OVSoundConfig::HasSetAudioClip() {
    const ReferenceAudioClipBox* box = AudioClipBox();
    return box && box->HasSetAudioClip();
}

bool OVSoundConfig::HasThisAudioClip(std::string_view audioName) {
    const ReferenceAudioClipBox* box = AudioClipBox();
    return box && box->HasThisAudioClip(audioName);
}

// The new guid is not used: a match only reports this container as changed and to be saved, and
// its references stay as they were.
bool OVSoundConfig::RefreshClipIfSame(std::string_view audioGuid, std::string_view /*newGuid*/) {
    const ReferenceAudioClipBox* box = AudioClipBox();
    const bool isSame = box && box->RefreshClipIfSame(audioGuid);
    if (isSame) AssetObjectExtension::OnDataChangeAndSave(*this);
    return isSame;
}

void SoundSfxContainer::Init(ContainerType type) {
    OVSoundConfig::Init(type);
    mReferenceAudioClipBox.Init();
}

void SoundSfxContainer::Describe(engine::Fields<SoundSfxContainer>& fields) {
    fields.Inherit<OVSoundConfig>().Add("clips", &SoundSfxContainer::mReferenceAudioClipBox);
}

BGMContainer::BGMContainer() : SoundSfxContainer(ContainerType::BGM) {
    mSoundSourceConfig.mAudioLimitBox.limitSound = true;
    InitBGMLoop();
}

// InitBGMLoop has to come last, because the base Init puts mLoopModeBox back to its defaults and
// would wipe a loop set before it.
void BGMContainer::Init(ContainerType type) {
    SoundSfxContainer::Init(type);
    InitBGMLoop();
}

// Leaves a single empty box, for the current language. Remembering that same language keeps the
// next HasUseEnglishVoice from seeing a change.
void SoundVoiceContainer::Init(ContainerType type) {
    OVSoundConfig::Init(type);
    _currentUseLanguage = RuntimeUtils::GetNowLanguage();
    mReferenceMultiAudioClipBox.Init(_currentUseLanguage);
}

// Asks the language boxes instead of AudioClipBox(), with no language given, so the answer isn't
// tied to the current one.
bool SoundVoiceContainer::RefreshClipIfSame(std::string_view audioGuid, std::string_view /*newGuid*/) {
    const bool isSame = mReferenceMultiAudioClipBox.RefreshClipIfSame(audioGuid);
    if (isSame) AssetObjectExtension::OnDataChangeAndSave(*this);
    return isSame;
}

void SoundVoiceContainer::Describe(engine::Fields<SoundVoiceContainer>& fields) {
    fields.Inherit<OVSoundConfig>().Add("languages", &SoundVoiceContainer::mReferenceMultiAudioClipBox);
}

SoundVoiceContainer::SoundVoiceContainer() : OVSoundConfig(ContainerType::SoundVoice) {
    mSoundSourceConfig.mAudioLimitBox.limitSound = true;
}

bool SoundVoiceContainer::HasUseEnglishVoice() {
    if (const OVLanguage language = RuntimeUtils::GetNowLanguage(); language != _currentUseLanguage) {
        if (const auto setVoiceLanguage = Runtime().setVoiceLanguage) setVoiceLanguage(language);
        _currentUseLanguage = language;
        _useEnglishVoice = false;
    }
    return _useEnglishVoice;
}

OVLanguage SoundVoiceContainer::GetVoiceLanguage() {
    return HasUseEnglishVoice() ? OVLanguage::English : RuntimeUtils::GetNowLanguage();
}

void SoundEmptyContainer::Describe(engine::Fields<SoundEmptyContainer>& fields) {
    fields.Inherit<OVSoundConfig>().Add("emptyLength", &SoundEmptyContainer::mEmptyLength);
}

// Expects a caller that found no clip for the current language, as it doesn't check that itself.
// True means that English is to be used. Other kinds of sound answer false without a log entry.
bool RuntimeUtils::HasEnglishVoice(std::string_view elementName, OVSoundConfig& soundConfig) {
    auto* voice = dynamic_cast<SoundVoiceContainer*>(&soundConfig);
    if (!voice) return false;
    // Already settled by an earlier call for this language, so the search and its warnings aren't
    // repeated.
    if (voice->HasUseEnglishVoice()) {
        SoundLog::Log("使用英语配音", LogTag::SystemLog, nullptr);
        return true;
    }
    // With English current there is nothing left to fall back to. In Malay, say, the code goes on
    // to look for an English clip.
    if (GetNowLanguage() == OVLanguage::English) {
        SoundLog::LogError(fmt::format("未找到容器 {} 当前English版本的配音资源", elementName), LogTag::SystemLog);
        return false;
    }
    SoundLog::LogWarning(fmt::format("未找到容器 {} 当前{}版本的配音资源,将尝试寻找English版本的配音资源", elementName,
                                     engine::EnumName(GetNowLanguage())),
                         LogTag::SystemLog);
    // No value and an empty name count the same: no English clip.
    if (voice->GetEnglishClipName().value_or("").empty()) {
        SoundLog::LogError(fmt::format("未找到容器 {} English版本的配音资源", elementName), LogTag::SystemLog);
        return false;
    }
    SoundLog::LogWarning(fmt::format("找到容器 {} English版本的配音资源,将使用该资源", elementName), LogTag::SystemLog);
    // Set only after an English name was found, so a failed search leaves the flag alone and the
    // next call searches again.
    voice->SetUseEnglishVoice();
    return true;
}

}  // namespace OVLibrarySound
