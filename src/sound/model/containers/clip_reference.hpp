#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/settings/language.hpp"
#include "engine/audio/audio_clip.hpp"
#include "sound/model/util/sound_math.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace OVLibrarySound {

/// Which part of a clip plays, and how. Times are seconds of the clip.
struct AudioClipInfo {
    static void Describe(engine::Fields<AudioClipInfo>& fields);

    float ClipLength() const { return endTime - startTime; }

    float startTime = 0;
    /// 0 for the clip's end, as in `loopEnd`.
    float endTime = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    /// Without it, a loop repeats the part that plays.
    bool overrideWavLoopPoints = false;
    float loopStart = 0;
    float loopEnd = 0;
    /// Silence that still belongs to the pass.
    float endBlankLength = 0;
    CurveEase fadeInEase = CurveEase::Linear;
    CurveEase fadeOutEase = CurveEase::Linear;
    /// Where an authoring tool's preview starts at the earliest. Not stored, and nothing here moves it.
    float PlayCursor = 0;
};

/// A clip by its path, with its timing.
struct ReferenceAudioClipItemInfo {
    static void Describe(engine::Fields<ReferenceAudioClipItemInfo>& fields);

    void Clear() { *this = {}; }
    void Init() { Clear(); }
    void Init(std::string_view /*elementName*/, const std::shared_ptr<engine::AudioClip>& /*clip*/) { Clear(); }
    /// Recording a clip's name, path and guid needs the authoring tool's asset index; a loaded project keeps what was
    /// recorded there.
    void RefreshInfo(std::string_view /*elementName*/, const std::shared_ptr<engine::AudioClip>& /*clip*/) {}
    void RefreshInfo(std::string_view /*elementName*/, std::string_view /*audioGuid*/, std::string_view /*audioName*/) {
    }
    void RefreshAudioName() {}
    void RefreshAudioName(std::string_view /*newGuid*/) {}
    void SetAudioClipInfo(const AudioClipInfo& info) { audioClipInfo = info; }
    /// `source`, the source that is to play it, plays no part in the load.
    std::shared_ptr<engine::AudioClip> GetReferenceClip(const engine::AudioSource* source) const;
    float GetAudioClipLength() const;
    /// Fills in the ends that were left at 0. `forceRefresh` first drops what was authored.
    const AudioClipInfo& GetAudioClipInfo(bool forceRefresh = false);
    float GetActualLength() { return GetAudioClipInfo().ClipLength(); }

    std::string nameStr = "null";
    AudioClipInfo audioClipInfo;
    std::string audioClipFullPath;
    std::string audioClipGuid;
};

/// The clips that a sound may play, of which one is in use. A position outside the list gives nothing.
struct ReferenceAudioClipBox {
    /// As a position: the reference in use.
    static constexpr int InUse = -1;

    static void Describe(engine::Fields<ReferenceAudioClipBox>& fields);

    void Init() { *this = {}; }
    bool CanGetAudioData(int index) const;
    ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index = InUse);
    std::shared_ptr<engine::AudioClip> GetClip(const engine::AudioSource* source) const;
    std::shared_ptr<engine::AudioClip> GetAudioClip(const engine::AudioSource* source) const { return GetClip(source); }
    std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(int index) const;
    std::string GetAudioClipName() const { return GetAudioClipName(useIndex); }
    std::string GetAudioClipName(int index) const;
    float GetAudioClipLength() const;
    std::vector<std::string> GetAllReferenceAudioClipNameList() const;
    bool HasSetAudioClip() const { return GetAudioClipLength() > 0; }
    bool HasThisAudioClip(std::string_view audioName) const;
    /// Whether a reference has that guid, and so wants the authoring tool to point it to the new one.
    bool RefreshClipIfSame(std::string_view audioGuid, std::string_view newGuid = {}) const;

    void SetUseIndex(int index) { useIndex = CanGetAudioData(index) ? index : 0; }
    void AddEmpty() { clipInfoList.emplace_back(); }
    /// Adds a cleared reference for the authoring tool to fill in, and puts it in use.
    void AddAudioClip(std::string_view elementName, const std::shared_ptr<engine::AudioClip>& clip);
    /// Pointing a reference to another clip is the authoring tool's step.
    void SetAudioClipByIndex(std::string_view /*elementName*/, int /*index*/,
                             const std::shared_ptr<engine::AudioClip>& /*clip*/) {}
    void RemoveByIndex(int index);

    std::vector<ReferenceAudioClipItemInfo> clipInfoList;
    int useIndex = 0;
};

/// The clips that one language plays in place of the default.
struct ReferenceMultiAudioClipInfo {
    static void Describe(engine::Fields<ReferenceMultiAudioClipInfo>& fields);

    /// A new, empty box.
    void Init() {
        infoBox = {};
        infoBox.Init();
    }

    ORVIK::OVLanguage language = ORVIK::OVLanguage::English;
    ReferenceAudioClipBox infoBox;
};

/// A box of clips for each language.
struct ReferenceMultiAudioClipBox {
    static void Describe(engine::Fields<ReferenceMultiAudioClipBox>& fields);

    /// Null when the language has none.
    ReferenceAudioClipBox* GetReferenceAudioClipBoxByLanguage(ORVIK::OVLanguage language);
    ReferenceAudioClipBox& GetOrAddBox(ORVIK::OVLanguage language);
    /// The English one for a language without a box.
    std::shared_ptr<engine::AudioClip> GetClip(ORVIK::OVLanguage language, const engine::AudioSource* source);
    /// Nothing when the language has no box.
    std::optional<std::string> GetClipName(ORVIK::OVLanguage language);
    bool RefreshClipIfSame(std::string_view audioGuid, std::string_view newGuid = {}) const;

    /// The boxes are made with the container, or by `Init(language)`.
    void Init() {}
    void Init(ORVIK::OVLanguage language) { clipInfoList = {{language}}; }

    /// These act on the box of exactly that language, and answer nothing without one.
    float GetClipLength(ORVIK::OVLanguage language);
    std::optional<std::vector<std::string>> GetAllReferenceAudioClipNameList(ORVIK::OVLanguage language);
    std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(ORVIK::OVLanguage language, int index);
    std::string GetAudioClipName(ORVIK::OVLanguage language, int index);
    int GetUseIndex(ORVIK::OVLanguage language);
    void SetUseIndex(ORVIK::OVLanguage language, int index);
    void RemoveByIndex(ORVIK::OVLanguage language, int index);
    bool HasSetAudioClip(ORVIK::OVLanguage language);
    void AddAudioClip(ORVIK::OVLanguage language) { GetOrAddBox(language).AddEmpty(); }
    /// Makes the language's box when it has none, and adds to it as the box's own `AddAudioClip` does.
    void AddAudioClip(ORVIK::OVLanguage language, std::string_view elementName,
                      const std::shared_ptr<engine::AudioClip>& clip) {
        GetOrAddBox(language).AddAudioClip(elementName, clip);
    }
    /// Pointing a reference to another clip is the authoring tool's step.
    void SetAudioClipByIndex(ORVIK::OVLanguage /*language*/, std::string_view /*elementName*/, int /*index*/,
                             const std::shared_ptr<engine::AudioClip>& /*clip*/) {}

    std::vector<ReferenceMultiAudioClipInfo> clipInfoList;
};

/// One clip for each language.
class MultiLanguageConfig {
public:
    MultiLanguageConfig() { Init(); }

    /// One unset clip for each language.
    void Init();
    std::shared_ptr<engine::AudioClip> GetAudioClip(ORVIK::OVLanguage language) const;
    void SetAudioClip(ORVIK::OVLanguage language, std::shared_ptr<engine::AudioClip> clip);

private:
    std::vector<std::shared_ptr<engine::AudioClip>> lazyAudioClipList;
};

namespace RuntimeUtils {

ORVIK::OVLanguage GetNowLanguage();

constexpr int GetSoundLanguageCount() {
    return static_cast<int>(ORVIK::OVLanguage::Malay) + 1;
}

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
