/*
 * Implements the fixture that the sound tests run on, and tests how the runtime and the project's
 * data come up. Launch starts the game architecture and waits for its success event before
 * recording begins. The tests then advance frames and read the recording, and TearDown checks that
 * no voice or channel is left over. IsPlaying is what both Heard and TearDown wait on.
 */
#include "sound_test.hpp"

#include "assets/launch/launch_system.hpp"
#include "assets/loading/addressable_helper.hpp"
#include "assets/loading/asset_bundle_utility.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "base/io/disk_utility.hpp"
#include "base/settings/setting_asset.hpp"
#include "engine/resources/resources.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/model/project/tree_asset.hpp"
#include "sound/model/syncs/game_syncs_asset.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound/runtime/scheduler/sub_event_system.hpp"
#include "sound/runtime/sound_system.hpp"
#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"
#include "sound/runtime/voice/audio_object_pool_model.hpp"
#include "support/project_folders.hpp"

namespace OVLibrarySound {

void SoundTest::Launch(const engine::Path& content, bool isRuntimeBuilt) {
    engine::AppFolders().readOnly = content.empty() ? support::BuildFolder() / "tests/sound_data" : content;
    engine::Resources().OpenBuiltIn();
    Velmora::IArchitecture& game = Velmora::GameArchitecture::Interface();
    game.RegisterUtility(std::make_shared<ORVIK::IO::DiskUtility>());
    game.GetSystem<ORVIK::Addressable::AddressableSystem>();
    // Shared with the handler, which stays registered after this function has returned and so must
    // not refer to a local.
    const auto isLaunched = std::make_shared<bool>();
    game.RegisterEvent<ORVIK::Addressable::LaunchEvents::SucceedEvent>([isLaunched] { *isLaunched = true; });
    game.GetSystem<ORVIK::Addressable::LaunchSystem>()->Launch(false, false, false);
    ASSERT_TRUE(WaitUntil([&] { return *isLaunched; }));

    engine::Audio().StartRecording();
    // Left out for tests that want to see the runtime come up by itself at its first use.
    if (isRuntimeBuilt) SoundManager::SoundInit();
}

void SoundTest::TearDown() {
    // Sounds get three seconds to end on their own. A few more frames follow before the pool and
    // the channels are counted, and both must be empty.
    EXPECT_TRUE(TickUntil([] { return !IsPlaying(); }, 3));
    Tick(3);
    EXPECT_EQ(MyGetModel<AudioObjectPoolModel>()->ActiveListCount(), 0);
    EXPECT_EQ(engine::Audio().ChannelCount(), 0);
}

bool SoundTest::IsPlaying() {
    // An action still waiting for its time counts as playing, so Heard() does not stop listening
    // during a delay.
    bool isPlaying = !MyGetModel<SubEventCacheModel>()->IsEmpty();
    MyGetModel<PlayContainerCacheModel>()->ForeachPlayContainerList(
        [&](const PlayContainerCacheModel::Players& list) { isPlaying = isPlaying || !list.empty(); });
    return isPlaying;
}

std::vector<engine::Vec2> SoundTest::Record(float seconds) {
    // Throws away what was recorded before, so that the result covers just the time asked for.
    engine::Audio().TakeRecording();
    TickFor(seconds);
    return engine::Audio().TakeRecording();
}

std::string SoundTest::Heard() {
    engine::Audio().TakeRecording();
    EXPECT_TRUE(TickUntil([] { return !IsPlaying(); }));
    std::string clips;
    long last = 0;
    for (const engine::Vec2& frame : engine::Audio().TakeRecording()) {
        // The first channel's level in tenths picks the letter: 0.1 is a, 0.2 is b, 0.4 is c, and
        // another level, such as 0.3 from a and b together, gives a question mark. The table
        // covers 0 to 10 tenths.
        const long tenths = std::lround(frame.x * 10);
        // A letter is added only on the step out of silence, so a held clip counts once. Two clips
        // need a silent frame between them to be heard as two. A sound already playing when
        // listening starts counts as well.
        if (std::exchange(last, tenths) == 0 && tenths != 0) clips += " ab?c??????"[tenths];
    }
    return clips;
}

void SoundTest::ReplaceSoundBundleWithGameSyncs(const std::optional<engine::Value>& fields) {
    namespace Addressable = ORVIK::Addressable;
    const auto catalogue = Addressable::AddressableHelper::MainManifest();
    const Addressable::GroupManifest& group = *catalogue->TryGetManifestByName("sound_assets");
    const Addressable::AssetBundleInfo* loaded = Addressable::AssetBundleUtility::TryGetInfoByNameInMemory(group.name);
    ASSERT_NE(loaded, nullptr);
    // The loaded bundle has to go before the new one is added, as both bear the same name. The new
    // one also takes over the catalogue's checksum for the group. Without fields it holds no
    // records at all. Callers must have the resources read anew afterwards for the change to show.
    Addressable::AssetBundleUtility::RemoveInvalidFromMemory(*catalogue, group, *loaded);
    std::vector<engine::AssetRecord> records;
    if (fields) {
        records.push_back(engine::AssetRecord{
            "OVSound/GameSyncs/GameSyncsAsset", "GameSyncsAsset", *fields, {}, GameSyncsAsset::GetAssetPath()});
    }
    Addressable::AssetBundleUtility::AddToMemory(std::make_shared<engine::AssetBundle>(group.name, std::move(records)),
                                                 group.crc);
}

namespace {

// The empty path selects the test data, and false leaves the sound runtime unbuilt.
class SoundRuntime : public SoundTest {
protected:
    SoundRuntime() : SoundTest({}, false) {}
};

}  // namespace

TEST_F(SoundTest, GameSyncsAreTakenAgainOnceTheProjectsDataHasBeenReadAnew) {
    // The project's bundle gives way to one whose game syncs are others, and the data is read anew: at the launch's
    // end, or by a reset of the resources alone, which the runtime doesn't hear of. Before the last, the runtime has
    // served for a while with a project that had no game syncs at all.
    namespace Addressable = ORVIK::Addressable;
    const auto reset = [] { OVSoundResources::ResetOvSoundResources(); };
    const std::tuple<std::string, std::function<void()>, bool> cases[] = {
        {"Weather", [this] { MySendEvent(Addressable::LaunchEvents::SucceedEvent{}); }, false},
        {"Sky", reset, false},
        {"Cloud", reset, true},
    };
    for (const auto& [name, readAnew, hadNone] : cases) {
        if (hadNone) {
            ReplaceSoundBundleWithGameSyncs(std::nullopt);
            readAnew();
            // With no game syncs in the project the name leads nowhere, so no state comes about.
            // The runtime must not hold on to this empty picture later.
            SoundManager::ModifyStateChange(name, "Rain");
            ASSERT_EQ(MyGetModel<GameSyncsRuntimeModel>()->GetGroupTargetState(name), nullptr);
        }
        std::string yaml = R"(
            stateElements:
              - {name: Root, depth: -1, elementType: Root}
              - {name: @, depth: 0, elementType: Group, uniqueID: @}
              - {name: Rain, depth: 1, elementType: MinUnit, uniqueID: @Rain}
            switchElements:
              - {name: Root, depth: -1, elementType: Root}
              - {name: Speed, depth: 0, elementType: Group, uniqueID: @Speed, useGameParameter: true}
              - {name: Slow, depth: 1, elementType: MinUnit, uniqueID: slow}
        )";
        // Each @ becomes the case's name, so Weather gives the ids Weather, WeatherRain and
        // WeatherSpeed. As the ids differ from case to case, data left from an earlier one cannot
        // satisfy the checks.
        for (std::size_t at = yaml.find('@'); at != std::string::npos; at = yaml.find('@', at))
            yaml.replace(at, 1, name);
        ReplaceSoundBundleWithGameSyncs(support::Yaml(yaml));
        readAnew();

        SoundManager::ModifyStateChange(name, "Rain");
        const auto syncs = MyGetModel<GameSyncsRuntimeModel>();
        const CurrentState* state = syncs->GetGroupTargetState(name);
        ASSERT_NE(state, nullptr) << name;
        EXPECT_EQ(state->CurrentUid, name + "Rain");
        EXPECT_EQ(syncs->GetStateName(name + "Rain"), "Rain");
        EXPECT_TRUE(syncs->SwitchGroupUseGameParameter(name + "Speed"));
    }
    log.Take();
}

TEST_F(SoundRuntime, TheProjectsDataBringsTheRuntimeUpWhenItIsTheFirstToReachIt) {
    // Letting the idle voices' clips go needs no runtime, and brings none up; nor does a voice that finds out which
    // language it speaks, with no sound system to tell.
    SoundManager::ReleaseAllInActiveAudioClips();
    const auto voice = std::dynamic_pointer_cast<SoundVoiceContainer>(
        TreeAsset::CreateProjectAsset(ContainerType::SoundVoice, "New.asset"));
    ASSERT_TRUE(voice);
    ORVIK::SettingReader::AssetObject().Language = ORVIK::OVLanguage::French;
    EXPECT_FALSE(voice->HasUseEnglishVoice());
    // Still null, so nothing above has brought the sound system up. Otherwise the checks below
    // would pass without showing anything.
    EXPECT_FALSE(OVSoundSystem::instance);

    const GetModelBase player;
    // Asking for the architecture is the step that builds the runtime; the model and the system
    // are there afterwards although SoundInit was not called here.
    EXPECT_EQ(&player.GetArchitecture(), &Velmora::GameArchitecture::Interface());
    EXPECT_TRUE(Velmora::GameArchitecture::Interface().GetModel<GameSaveCacheModel>());
    EXPECT_TRUE(Velmora::GameArchitecture::Interface().GetSystem<OVSoundSystem>(false));
}

}  // namespace OVLibrarySound
