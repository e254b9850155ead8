#pragma once

#include "engine/core/global.hpp"
#include "framework/core/architecture_proxy.hpp"
#include "sound/model/util/listening_system.hpp"
#include "sound/runtime/voice/audio_object_pool_model.hpp"

namespace OVLibrarySound {

class GameSyncsSystem;
class PlayContainerSystem;
class SubEventSystem;

/// The sound runtime's registrations.
class OVSoundArchitecture final : public Velmora::ArchitectureProxy<OVSoundArchitecture> {
    void Init() override;
};

/// Drives the runtime, from an object that survives scene loads and is the parent of every voice without a place.
class OVSoundSystemScript final : public engine::Component {
public:
    /// Once a frame. The component's own per-frame hook has the name that this would have.
    engine::Listeners<> updated;
    /// Once, when its object is destroyed.
    engine::Listeners<> SelfDestroy;

private:
    void OnUpdate() override { updated.Send(); }
    void OnObjectDestroyed() override { SelfDestroy.Send(); }
};

/// Once a frame it advances the waiting actions, then the players and the fades, then the transitions of states.
class OVSoundSystem final : public ListeningSystem {
public:
    /// Set as it is initialised.
    static inline OVSoundSystem* instance = nullptr;
    /// Builds the runtime first, if nothing has yet.
    static OVSoundSystem& Instance() {
        OVSoundArchitecture::Interface();
        return *instance;
    }

    /// Made anew if it has been destroyed.
    OVSoundSystemScript& Behaviour();
    /// The language whose voice clips the voice containers play.
    ORVIK::OVLanguage VoiceLanguage() const { return voiceLanguage; }
    void SetVoiceLanguage(ORVIK::OVLanguage value) { voiceLanguage = value; }

    std::shared_ptr<AudioObject> SpawnAudioObject(engine::SceneObject& parent, bool isOtherParent);
    void UnSpawnAudioObject(const std::shared_ptr<AudioObject>& audioObject) {
        if (pool) pool->UnSpawn(audioObject);
    }
    void ReleaseAllInActiveAudioClips() { pool->ReleaseAllInActiveAudioClips(); }

private:
    [[maybe_unused]] static inline const bool isInstanceReset = engine::ResetsWithGlobals(instance);

    void OnInit() override;
    void OnUpdate();
    /// The voices go with the driver, whose object is their parent.
    void OnSelfDestroy() { pool->Clear(); }

    engine::Ref<OVSoundSystemScript> driver;
    ORVIK::OVLanguage voiceLanguage = ORVIK::OVLanguage::English;
    engine::Ref<AudioObjectPoolModel> pool;
    engine::Ref<SubEventSystem> scheduler;
    engine::Ref<PlayContainerSystem> players;
    engine::Ref<GameSyncsSystem> syncs;
};

}  // namespace OVLibrarySound
