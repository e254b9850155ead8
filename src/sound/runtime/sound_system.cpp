/*
 * Assembles the sound runtime and drives it once a frame. The architecture registers its models
 * and systems, and the sound system's initialisation then publishes itself, makes the driver
 * object and fetches the collaborators it steps. From there on the driver's update signal advances
 * them, and the driver's destruction clears the pool of voices. The driver can be made again
 * later, while the system and its references stay.
 */
#include "sound/runtime/sound_system.hpp"

#include "assets/launch/launch_events.hpp"
#include "framework/core/extensions.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/authoring/tool_support.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/play_container_system.hpp"
#include "sound/runtime/scheduler/sub_event_system.hpp"
#include "sound/runtime/sound_manager.hpp"
#include "sound/runtime/syncs/game_syncs_system.hpp"

namespace OVLibrarySound {
namespace {

// Being a function, it can be handed out during static initialisation without building the
// architecture; that happens at the first call.
Velmora::IArchitecture& SoundModule() {
    return OVSoundArchitecture::Interface();
}

// The project's data reaches the architecture through this, and so brings the runtime up when it is the first to.
[[maybe_unused]] const bool isArchitectureSupplied = (SoundArchitectureProvider() = &SoundModule) != nullptr;

}  // namespace

// The models come before the systems, whose OnInit looks models up.
void OVSoundArchitecture::Init() {
    RegisterModel(std::make_shared<PlayContainerPoolModel>());
    RegisterModel(std::make_shared<AudioObjectPoolModel>());
    RegisterModel(std::make_shared<PlayContainerCacheModel>());
    RegisterModel(std::make_shared<GameSaveCacheModel>());
    RegisterModel(std::make_shared<AudioStateCacheModel>());
    RegisterModel(std::make_shared<SubEventCacheModel>());
    RegisterModel(std::make_shared<SubEventStateModel>());
    RegisterModel(std::make_shared<ContainerAudioClipModel>());
    RegisterModel(std::make_shared<CaptureLogModel>());
    RegisterModel(std::make_shared<GameSyncsRuntimeModel>());

    RegisterSystem(std::make_shared<EventElementSystem>());
    RegisterSystem(std::make_shared<PlayContainerSystem>());
    RegisterSystem(std::make_shared<SubEventSystem>());
    RegisterSystem(std::make_shared<GameSyncsSystem>());
    RegisterSystem(std::make_shared<OVSoundSystem>());
    RegisterSystem(std::make_shared<CaptureLogSystem>());
}

void OVSoundSystem::OnInit() {
    instance = this;
    voiceLanguage = RuntimeUtils::GetNowLanguage();
    // It captures nothing and reads `instance` when called, so it does nothing while there is no
    // system.
    Runtime().setVoiceLanguage = [](ORVIK::OVLanguage language) {
        if (instance) instance->SetVoiceLanguage(language);
    };
    Behaviour();
    pool = GetModel<AudioObjectPoolModel>();
    scheduler = GetSystem<SubEventSystem>();
    players = GetSystem<PlayContainerSystem>();
    syncs = GetSystem<GameSyncsSystem>();
    Listen<ORVIK::Addressable::LaunchEvents::SucceedEvent>([] { SoundManager::ResetOvSoundResources(); });
    // The play-container system stops the sound on this; here there is nothing to do.
    Listen<StopAllSoundEvent>([] {});
}

OVSoundSystemScript& OVSoundSystem::Behaviour() {
    if (!driver) {
        driver =
            Velmora::KeepAcrossScenes(engine::SceneObject::Create("OV_Audio_2D")).AddComponent<OVSoundSystemScript>();
        // A new driver starts with no listeners, so both are attached each time one is made.
        // Without the first, nothing would be stepped again after a rebuild.
        driver->updated.Add({this, &OVSoundSystem::OnUpdate});
        driver->SelfDestroy.Add({this, &OVSoundSystem::OnSelfDestroy});
        // Voices compare their parent with this object to tell flat sounds from placed ones, so it
        // has to follow every new driver.
        Runtime().driver = driver;
    }
    return *driver;
}

// The flag arms the voice's end-of-life trigger, so it should be true just for a parent other than
// the driver.
std::shared_ptr<AudioObject> OVSoundSystem::SpawnAudioObject(engine::SceneObject& parent, bool isOtherParent) {
    auto voice = pool->Spawn();
    voice->SetParent(parent, isOtherParent);
    return voice;
}

void OVSoundSystem::OnUpdate() {
    scheduler->OnUpdate();
    players->OnUpdate();
    syncs->OnUpdate();
}

}  // namespace OVLibrarySound
