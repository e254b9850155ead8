#pragma once

#include <optional>

#include "engine/audio/audio_source.hpp"
#include "sound/model/containers/clip_reference.hpp"
#include "sound/model/containers/container_base.hpp"

namespace OVLibrarySound {

/// What a container that plays a clip tells of it.
class ICanGetClipInfo {
public:
    virtual ~ICanGetClipInfo() = default;

    virtual std::string GetClipName() = 0;
    virtual float GetClipLength() = 0;
    virtual std::shared_ptr<engine::AudioClip> GetClip(const engine::AudioSource* source) = 0;

protected:
    ICanGetClipInfo() = default;
    ICanGetClipInfo(const ICanGetClipInfo&) = default;
    ICanGetClipInfo& operator=(const ICanGetClipInfo&) = default;
};

/// The base of the containers that are played by a voice.
class OVSoundConfig : public ContainerBase {
public:
    static void Describe(engine::Fields<OVSoundConfig>& fields);

    /// The clips that it chooses from now; null when it has none.
    virtual ReferenceAudioClipBox* AudioClipBox() { return nullptr; }
    ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index = ReferenceAudioClipBox::InUse);
    virtual std::string GetClipName();
    virtual float GetClipLength();
    virtual std::shared_ptr<engine::AudioClip> GetClip(const engine::AudioSource* source);

    using ContainerBase::Init;
    void Init(ContainerType type) override;

    /// The clip references of the box in use, for the authoring tool and the checks before a play. Without a box they
    /// answer nothing, and change nothing.
    std::vector<std::string> GetAllReferenceAudioClipNameList();
    std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(int index);
    std::string GetAudioClipName(int index);
    int GetUseIndex();
    void SetUseIndex(int index);
    void RemoveByIndex(int index);
    bool HasSetAudioClip();
    bool HasThisAudioClip(std::string_view audioName);
    /// Pointing a reference to another clip is the authoring tool's step.
    void SetAudioClipByIndex(int /*index*/, const std::shared_ptr<engine::AudioClip>& /*clip*/) {
        AssetObjectExtension::OnDataChange(*this, false);
    }
    /// Whether a reference has that guid; the authoring tool then points it to the new one.
    virtual bool RefreshClipIfSame(std::string_view audioGuid, std::string_view newGuid);
    /// Repairs the references' names in the authoring tool; a loaded project has nothing to repair.
    void FixAudioClipName() {}

    const LoopModeBox& getLoopModeBox() const { return mLoopModeBox; }
    bool IsSound3D() const { return GetIs3DSound(); }
    void SetMinDistance(float value) { mSoundSourceConfig3D.SetMinDistance(value); }
    void SetMaxDistance(float value) { mSoundSourceConfig3D.SetMaxDistance(value); }
    bool GetIs3DSound() const { return mSoundSourceConfig3D.mIsSound3D; }
    float GetMinDistance() const {
        return GetIs3DSound() ? mSoundSourceConfig3D.mMinDistance : SoundSourceConfig3D::DEFAULTMIN;
    }
    float GetMaxDistance() const {
        return GetIs3DSound() ? mSoundSourceConfig3D.mMaxDistance : SoundSourceConfig3D::DEFAULTMAX;
    }
    float GetSpread() const { return GetIs3DSound() ? mSoundSourceConfig3D.mSpread : 0; }
    float GetStereoPan() const { return 0; }

    bool IsLoop() const { return mLoopModeBox.mIsLoop; }
    virtual bool GetIsLoop(int& passesPlayed) const { return mLoopModeBox.GetIsLoop(passesPlayed); }

    SoundSourceConfig3D mSoundSourceConfig3D;
    LoopModeBox mLoopModeBox;

protected:
    using ContainerBase::ContainerBase;
};

class SoundSfxContainer : public OVSoundConfig, public ICanGetClipInfo {
public:
    static void Describe(engine::Fields<SoundSfxContainer>& fields);

    explicit SoundSfxContainer(ContainerType type = ContainerType::SoundSFX) : OVSoundConfig(type) {}

    std::string GetClipName() override { return OVSoundConfig::GetClipName(); }
    float GetClipLength() override { return OVSoundConfig::GetClipLength(); }
    std::shared_ptr<engine::AudioClip> GetClip(const engine::AudioSource* source) override {
        return OVSoundConfig::GetClip(source);
    }

    ReferenceAudioClipBox* AudioClipBox() override { return &mReferenceAudioClipBox; }
    using OVSoundConfig::Init;
    void Init(ContainerType type) override;
    void AddEmptyAudioClip() {
        mReferenceAudioClipBox.AddEmpty();
        AssetObjectExtension::OnDataChange(*this, false);
    }
    void AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
        mReferenceAudioClipBox.AddAudioClip(Name(), clip);
        AssetObjectExtension::OnDataChange(*this, false);
    }

    ReferenceAudioClipBox mReferenceAudioClipBox;
};

/// Unless authored otherwise it loops without end, and a second play stops the first.
class BGMContainer final : public SoundSfxContainer {
public:
    BGMContainer();

    using SoundSfxContainer::Init;
    void Init(ContainerType type) override;

    void InitBGMLoop() { mLoopModeBox = {true, LoopsType::Inifinite, mLoopModeBox.mLoopsCount}; }
};

/// Speech, with clips for each language. Unless authored otherwise, a second play stops the first.
class SoundVoiceContainer final : public OVSoundConfig, public ICanGetClipInfo {
public:
    static void Describe(engine::Fields<SoundVoiceContainer>& fields);

    SoundVoiceContainer();

    using OVSoundConfig::Init;
    void Init(ContainerType type) override;
    bool RefreshClipIfSame(std::string_view audioGuid, std::string_view newGuid) override;

    ReferenceAudioClipBox* AudioClipBox() override {
        return mReferenceMultiAudioClipBox.GetReferenceAudioClipBoxByLanguage(GetVoiceLanguage());
    }
    std::string GetClipName() override { return OVSoundConfig::GetClipName(); }
    float GetClipLength() override { return OVSoundConfig::GetClipLength(); }
    std::shared_ptr<engine::AudioClip> GetClip(const engine::AudioSource* source) override {
        return mReferenceMultiAudioClipBox.GetClip(GetVoiceLanguage(), source);
    }
    std::optional<std::string> GetEnglishClipName() {
        return mReferenceMultiAudioClipBox.GetClipName(ORVIK::OVLanguage::English);
    }

    /// The fallback to English lasts until the game's language changes.
    bool HasUseEnglishVoice();
    void SetUseEnglishVoice() { _useEnglishVoice = true; }
    ORVIK::OVLanguage GetVoiceLanguage();

    void AddEmptyAudioClip() {
        mReferenceMultiAudioClipBox.AddAudioClip(GetVoiceLanguage());
        AssetObjectExtension::OnDataChange(*this, false);
    }
    void AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
        mReferenceMultiAudioClipBox.AddAudioClip(GetVoiceLanguage(), Name(), clip);
        AssetObjectExtension::OnDataChange(*this, false);
    }

    ReferenceMultiAudioClipBox mReferenceMultiAudioClipBox;

private:
    bool _useEnglishVoice = false;
    /// The enumeration's first value after a load, so the first query counts as a change of language unless the game's
    /// language is that one.
    ORVIK::OVLanguage _currentUseLanguage{};
};

/// Silence of a set length, which never loops.
class SoundEmptyContainer final : public OVSoundConfig, public ICanGetClipInfo {
public:
    static void Describe(engine::Fields<SoundEmptyContainer>& fields);

    SoundEmptyContainer() : OVSoundConfig(ContainerType::SoundEmpty) {}

    std::string GetClipName() override { return "Empty Sound"; }
    float GetClipLength() override { return mEmptyLength = std::max(mEmptyLength, 0.0f); }
    std::shared_ptr<engine::AudioClip> GetClip(const engine::AudioSource* source) override {
        return OVSoundConfig::GetClip(source);
    }
    bool GetIsLoop(int&) const override { return false; }

    float mEmptyLength = 0;
};

namespace RuntimeUtils {

/// For a container without a clip in the game's language: switches a voice to English if it can, and says whether.
bool HasEnglishVoice(std::string_view elementName, OVSoundConfig& soundConfig);

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
