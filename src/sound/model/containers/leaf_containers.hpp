#pragma once

#include <optional>

#include "sound/model/containers/clip_reference.hpp"
#include "sound/model/containers/container_base.hpp"

namespace OVLibrarySound {

/// The base of the containers that are played by a voice.
class OVSoundConfig : public ContainerBase {
public:
    static void Describe(engine::Fields<OVSoundConfig>& fields);

    /// The clips that it chooses from now; null when it has none.
    virtual ReferenceAudioClipBox* AudioClipBox() { return nullptr; }
    ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index = ReferenceAudioClipBox::InUse);
    virtual std::string GetClipName();
    virtual float GetClipLength();
    virtual std::shared_ptr<engine::AudioClip> GetClip();

    bool GetIs3DSound() const { return source3D.isSound3D; }
    float GetMinDistance() const { return GetIs3DSound() ? source3D.minDistance : SoundSourceConfig3D::DEFAULTMIN; }
    float GetMaxDistance() const { return GetIs3DSound() ? source3D.maxDistance : SoundSourceConfig3D::DEFAULTMAX; }
    float GetSpread() const { return GetIs3DSound() ? source3D.spread : 0; }
    float GetStereoPan() const { return 0; }

    bool IsLoop() const { return loop.isLoop; }
    virtual bool GetIsLoop(int& passesPlayed) const { return loop.GetIsLoop(passesPlayed); }

    SoundSourceConfig3D source3D;
    LoopModeBox loop;

protected:
    using ContainerBase::ContainerBase;
};

class SoundSfxContainer : public OVSoundConfig {
public:
    static void Describe(engine::Fields<SoundSfxContainer>& fields);

    explicit SoundSfxContainer(ContainerType type = ContainerType::SoundSFX) : OVSoundConfig(type) {}

    ReferenceAudioClipBox* AudioClipBox() override { return &clips; }

    ReferenceAudioClipBox clips;
};

/// Unless authored otherwise it loops without end, and a second play stops the first.
class BGMContainer final : public SoundSfxContainer {
public:
    BGMContainer();

    void InitBGMLoop() { loop = {true, LoopsType::Inifinite, loop.loopsCount}; }
};

/// Speech, with clips for each language. Unless authored otherwise, a second play stops the first.
class SoundVoiceContainer final : public OVSoundConfig {
public:
    static void Describe(engine::Fields<SoundVoiceContainer>& fields);

    SoundVoiceContainer();

    ReferenceAudioClipBox* AudioClipBox() override {
        return languages.GetReferenceAudioClipBoxByLanguage(GetVoiceLanguage());
    }
    std::shared_ptr<engine::AudioClip> GetClip() override { return languages.GetClip(GetVoiceLanguage()); }
    std::string GetEnglishClipName() { return languages.GetClipName(ORVIK::OVLanguage::English); }

    /// The fallback to English lasts until the game's language changes.
    bool HasUseEnglishVoice();
    void SetUseEnglishVoice() { useEnglishVoice = true; }
    ORVIK::OVLanguage GetVoiceLanguage();

    void AddEmptyAudioClip() { languages.GetOrAddBox(GetVoiceLanguage()).AddEmpty(); }
    void AddAudioClip() { languages.GetOrAddBox(GetVoiceLanguage()).AddAudioClip(); }

    ReferenceMultiAudioClipBox languages;

private:
    bool useEnglishVoice = false;
    std::optional<ORVIK::OVLanguage> lastSeenLanguage;
};

/// Silence of a set length, which never loops.
class SoundEmptyContainer final : public OVSoundConfig {
public:
    static void Describe(engine::Fields<SoundEmptyContainer>& fields);

    SoundEmptyContainer() : OVSoundConfig(ContainerType::SoundEmpty) {}

    std::string GetClipName() override { return "Empty Sound"; }
    float GetClipLength() override { return emptyLength = std::max(emptyLength, 0.0f); }
    bool GetIsLoop(int&) const override { return false; }

    float emptyLength = 0;
};

namespace RuntimeUtils {

/// For a container without a clip in the game's language: switches a voice to English if it can, and says whether.
bool HasEnglishVoice(std::string_view elementName, OVSoundConfig& soundConfig);

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
