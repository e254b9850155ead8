#include "base/settings/setting_asset.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound/runtime/players/container_player.hpp"
#include "sound/runtime/sound_system.hpp"
#include "sound/runtime/voice/audio_object_pool_model.hpp"
#include "sound_test.hpp"

namespace OVLibrarySound {
namespace {

using engine::OutputRate;
using support::Peak;
using support::Sounding;

class Voices : public SoundTest {
protected:
    static constexpr std::size_t SlopeFrames = OutputRate / 2;

    static float SlopeAt(std::size_t frame) { return 0.9f * std::exp(-static_cast<float>(frame) / SlopeFrames); }

    /// The timeline of the voice that plays, or of the last one found.
    static OVSoundFade* Timeline() {
        OVSoundFade* found = nullptr;
        MyGetModel<PlayContainerCacheModel>()->ForeachPlayContainerList([&](const auto& list) {
            for (const auto& record : list) {
                if (const auto voice = record->containerPlayerBase->GetAudioObject()) found = voice->GetSoundFade();
            }
        });
        return found;
    }
};

TEST_F(Voices, ThreePassesJoinWithoutGapOrOverlapAtAnyFrameRate) {
    for (const float frameSeconds : {1.0f / 60, 0.0371f}) {
        Do("Thrice");
        engine::Audio().TakeRecording();
        Tick(static_cast<int>(2 / frameSeconds), frameSeconds);
        const auto samples = engine::Audio().TakeRecording();
        const auto sound = Sounding(samples);
        ASSERT_EQ(sound.size(), 3 * SlopeFrames);
        for (std::size_t i = 0; i < sound.size(); ++i) ASSERT_NEAR(sound[i].x, SlopeAt(i % SlopeFrames), 0.001) << i;
    }
}

TEST_F(Voices, ALoopDecidesAtTheEndOfEachPassWhetherAnotherFollows) {
    // Three passes were asked for when it began; by the end of the first, the container wants two.
    Do("Thrice");
    TickFor(0.2f);
    const ContainerNode thrice = OVSoundResources::Tree()->GetElementByName("Thrice");
    ASSERT_TRUE(thrice);
    auto& loop = thrice->ContainerAs<OVSoundConfig>()->mLoopModeBox;
    loop.mLoopsCount = 2;
    const auto sound = Sounding(Record(2));
    loop.mLoopsCount = 3;
    EXPECT_NEAR(sound.size(), 2 * SlopeFrames - 0.2 * OutputRate, 800);
}

TEST_F(Voices, ALoopPassBeginsAtTheLevelOfWhereItStandsInTheFadeIn) {
    // The second pass begins between two frames, at the very end of the first, which plays at full level: from the
    // clip's start, where the fade-in stands at 0, or from a loop start halfway through the fade-in.
    const std::pair<const char*, double> cases[] = {{"Swell", 0}, {"Midway", 0.25}};
    for (const auto& [event, startLevel] : cases) {
        Do(event);
        const auto samples = Record(1.2f);
        const std::size_t seam = OutputRate / 60 + OutputRate * 51 / 100;
        EXPECT_NEAR(samples[seam - 100].x, 0.5, 0.001) << event;
        for (std::size_t i = seam + 20; i < seam + engine::Channel::RampFrames; ++i)
            ASSERT_NEAR(samples[i].x, startLevel, 0.03) << event << " " << i - seam;
        EXPECT_NEAR(samples[seam + OutputRate / 4].x, 0.5, 0.001) << event;
    }
}

TEST_F(Voices, APassThatLoopsBackBeforeTheClipsStartBeginsSilent) {
    // The second pass begins a tenth of a second before the start of the first, and so before its fade-in.
    Do("Rewound");
    const auto samples = Record(1.2f);
    const std::size_t seam = OutputRate / 60 + OutputRate * 4 / 10;
    EXPECT_NEAR(samples[seam - 100].x, 0.5, 0.001);
    for (std::size_t i = seam + engine::Channel::RampFrames; i < seam + OutputRate / 10; ++i)
        ASSERT_LT(samples[i].x, 0.01) << i - seam;
    EXPECT_NEAR(samples[seam + OutputRate * 3 / 10].x, 0.5, 0.001);
}

TEST_F(Voices, SixtyFourVoicesAreHeardThoughEachLoopWaitsWithItsNextPass) {
    // Each voice adds 0.01, far from where the output clips; the clip's samples are a little off, which adds up.
    for (int i = 0; i < 63; ++i) Do("Hum");
    Tick(2);
    const auto samples = Record(1);
    for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(samples[i].x, 0.63, 0.002) << i;
    Do("Whisper");
    EXPECT_NEAR(Level().x, 0.64, 0.002) << "a new voice is heard beside the loops";
    Do("StopAll");
}

TEST_F(Voices, ABreakLetsThePassThatPlaysEndAndNoOtherBegin) {
    // Whole passes only, wherever between two frames the break comes: also when the next pass is already waiting on
    // the other source.
    constexpr std::size_t PassFrames = OutputRate / 8;
    for (int frames = 1; frames <= 16; ++frames) {
        engine::Audio().TakeRecording();
        Do("Spared");
        Tick(frames);
        Do("BreakSpared");
        TickFor(0.5f);
        const std::size_t sounding = Sounding(engine::Audio().TakeRecording()).size();
        ASSERT_EQ(sounding % PassFrames, 0) << frames << ": " << sounding;
    }
}

TEST_F(Voices, PauseAndResumeLoseNothing) {
    // Each pass of "Lapped" ends 0.31 s into its clip, which goes on to 0.5 s: paused in its second pass, which its
    // voice found begun only at the next frame, it must still end where the third begins. A timeline paused anew while
    // it stands paused keeps what it had left.
    constexpr std::size_t LapFrames = OutputRate * 31 / 100;
    const std::tuple<const char*, float, int, std::size_t, bool> cases[] = {
        {"Slope", 0.2f, 1, SlopeFrames, false},   {"Delayed", 0.1f, 1, SlopeFrames, false},
        {"Delayed", 0.4f, 1, SlopeFrames, false}, {"Thrice", 0.7f, 3, SlopeFrames, false},
        {"Thrice", 0.7f, 3, SlopeFrames, true},   {"Lapped", 0.45f, 3, LapFrames, false},
    };
    for (const auto& [event, pauseAfter, passes, passFrames, isPausedAgain] : cases) {
        engine::Audio().TakeRecording();
        Do(event);
        TickFor(pauseAfter);
        Do("PauseAll");
        Tick(2);
        auto samples = engine::Audio().TakeRecording();
        EXPECT_EQ(Peak(Record(1)), engine::Vec2(0)) << event;
        if (isPausedAgain) {
            OVSoundFade* timeline = Timeline();
            ASSERT_TRUE(timeline && timeline->IsPause()) << event;
            timeline->PauseAudioFunction({});
        }
        Do("ResumeAll");
        const auto rest = Record(1.5f);

        // A sound that is cut off dies away over a few frames, which the resume plays again.
        const std::size_t before = Sounding(samples).size();
        const std::size_t played = before == 0 ? 0 : before - engine::Channel::RampFrames;
        const auto heard = Sounding(rest);
        EXPECT_EQ(played + heard.size(), passes * passFrames) << event;
        for (std::size_t i = 0; i < heard.size(); ++i)
            ASSERT_NEAR(heard[i].x, SlopeAt((played + i) % passFrames), 0.001) << event << " " << played + i;
    }
}

TEST_F(Voices, APitchChangeWhilePausedStillJoinsThePasses) {
    // Paused a fifth of a second into the first of three passes and sped up to twice the rate meanwhile, the loop
    // plays the rest of that pass and then the other two, each straight after the last.
    Do("Thrice");
    TickFor(0.2f);
    Do("PauseAll");
    Tick(2);
    Do("Rush");
    Tick(2);
    engine::Audio().TakeRecording();
    Do("ResumeAll");
    const auto rest = Record(1.5f);
    const auto first = std::ranges::find_if(rest, [](engine::Vec2 frame) { return frame.x != 0; });
    const auto last = std::ranges::find_if(std::views::reverse(rest), [](engine::Vec2 frame) { return frame.x != 0; });
    ASSERT_NE(first, rest.end());
    const auto span = static_cast<std::size_t>(last.base() - first);
    EXPECT_NEAR(span, (0.3 / 2 + 2 * 0.5 / 2) * OutputRate, OutputRate / 100);
    EXPECT_EQ(std::count_if(first, last.base(), [](engine::Vec2 frame) { return frame.x == 0; }), 0);
}

TEST_F(Voices, ASoundEndsWhereItsPartOfTheClipDoes) {
    // The part ends between two frames, well before the clip does.
    Do("Clipped");
    EXPECT_EQ(Sounding(Record(1)).size(), engine::OutputRate * 51 / 100);
}

TEST_F(Voices, AClipFadesInAndOutWithinItsPart) {
    Do("Faded");
    const auto samples = Record(1.3f);
    const auto levelAt = [&](float seconds) { return samples[static_cast<std::size_t>(seconds * OutputRate)].x; };
    EXPECT_NEAR(levelAt(0.24f), 0.25, 0.03);
    EXPECT_NEAR(levelAt(0.55f), 0.5, 0.001);
    EXPECT_NEAR(levelAt(0.84f), 0.25, 0.03);
    EXPECT_EQ(levelAt(1.1f), 0);
}

TEST_F(Voices, AFadeOnAParentReachesAVoiceAndFreezesWithTheGame) {
    Do("Long");
    Do("Duck");
    TickFor(0.25f);
    engine::Time::SetScale(0);
    const float frozen = Level().x;
    EXPECT_NEAR(frozen, 0.5 * std::pow(10, -0.45), 0.03);
    Tick(30);
    EXPECT_EQ(Level().x, frozen);
    engine::Time::SetScale(1);
    EXPECT_GT(Level().x, 0.06);
    TickFor(0.3f);
    EXPECT_NEAR(Level().x, 0.05, 0.001);
    Do("Unduck");
    EXPECT_NEAR(Level().x, 0.5, 0.001);
}

TEST_F(Voices, AMuteFadesAParentOutAndAnUnmuteBackInWhichTheCaptureLogNotes) {
    Do("Long");
    Do("Hush");
    TickFor(0.3f);
    EXPECT_EQ(Level().x, 0);
    Runtime().isMonitored = true;
    Do("Unhush");
    EXPECT_THAT(Record(0.14f).back().x, testing::AllOf(testing::Gt(0.1), testing::Lt(0.4)));
    TickFor(0.2f);
    EXPECT_NEAR(Level().x, 0.5, 0.001);
    const CaptureLogItem& last = MyGetModel<CaptureLogModel>()->DataList().back();
    EXPECT_EQ(last.captureLogType, CaptureLogType::ParameterChanged);
    EXPECT_EQ(last.captureLogDescription + ":" + last.bindName, "UnMuted:Parent");
    Runtime().isMonitored = false;
}

TEST_F(Voices, AChangeOfPitchShortensWhatIsLeft) {
    Do("Long");
    TickFor(1);
    Do("Hurry");
    EXPECT_NEAR(Sounding(Record(0.6f)).size(), OutputRate / 2, 1000);
    EXPECT_FALSE(IsPlaying());

    // The voice goes back to the pool with its source still at the faster pitch; the next sound on it has its own.
    Do("Slope");
    EXPECT_EQ(Sounding(Record(1)).size(), SlopeFrames);
}

TEST_F(Voices, APitchChangeAfterADelayKeepsAllThatIsLeft) {
    // A tenth of a second into the half-second clip, after its delay, the rest plays at half speed: 0.4 s of clip in
    // 0.8 s. Were the time left reckoned without the delay, the clip would stop after 0.3 s of it.
    engine::Audio().TakeRecording();
    Do("Delayed");
    TickFor(0.25f);
    TickUntil([] { return engine::Audio().ChannelCount() > 0; });
    TickFor(0.1f);
    Do("Drag");
    TickFor(1.5f);
    EXPECT_NEAR(Sounding(engine::Audio().TakeRecording()).size(), 0.9 * OutputRate, 0.03 * OutputRate);
}

TEST_F(Voices, ASoundHeldAtAPitchOfNothingGoesOnWhereItStood) {
    // Held still for a third of a second, the sound plays all the rest of its clip, and a loop the passes after it too,
    // straight after each other, also when the game pauses meanwhile. Nothing is heard twice and nothing is lost. It
    // may be held a fifth of a second in, in its delay, before it begins, or at the very moment that a loop's next
    // pass has begun on its source, before its voice has noticed.
    enum class Held { FifthIn, InTheDelay, BeforeItBegins, AsTheNextPassBegins };
    using enum Held;
    const std::tuple<const char*, int, Held, bool> cases[] = {
        {"Slope", 1, FifthIn, false},         {"Thrice", 3, FifthIn, false},
        {"Thrice", 3, FifthIn, true},         {"Delayed", 1, InTheDelay, false},
        {"Thrice", 3, BeforeItBegins, false}, {"Thrice", 2, AsTheNextPassBegins, false},
    };
    for (const auto& [event, passes, held, isPaused] : cases) {
        if (held == BeforeItBegins) Do("Halt");
        Do(event);
        if (held == FifthIn || held == InTheDelay) {
            TickFor(held == FifthIn ? 0.2f : 0.1f);
            Do("Halt");
        } else if (held == AsTheNextPassBegins) {
            // Between the start of the frame, where the clock moves on, and the voice's update.
            bool isHeld = false;
            const engine::Connection early = engine::App().Phase(engine::FramePhase::Input).Add([&] {
                OVSoundFade* timeline = Timeline();
                if (isHeld || !timeline || !timeline->HasNextPassBegun()) return;
                isHeld = true;
                Do("Halt");
                timeline->SetPitch(0);
            });
            ASSERT_TRUE(TickUntil([&] { return isHeld; }, 1)) << event;
            early.Disconnect();
        }
        if (isPaused) {
            TickFor(0.2f);
            Do("PauseAll");
            Tick(2);
            Do("ResumeAll");
        }
        engine::Audio().TakeRecording();
        TickFor(0.33f);
        // Where the clip stands, from the level it holds, which goes on until the voice takes the pitch back.
        const engine::Vec2 level = engine::Audio().TakeRecording().back();
        const double stood = -std::log(level.x / 0.9) * SlopeFrames;
        Do("Unhalt");
        const auto rest = Record(2);
        EXPECT_FALSE(IsPlaying()) << event;
        const auto played = std::ranges::find_if(rest, [&](engine::Vec2 frame) { return frame != level; });
        const auto sounding = Sounding({played, rest.end()});
        EXPECT_NEAR(static_cast<double>(sounding.size()), passes * SlopeFrames - stood, 2) << event;
        EXPECT_EQ(std::ranges::count(sounding, engine::Vec2(0)), 0) << event;
    }
}

TEST_F(Voices, APitchChangeInTheDelayLeavesTheDelayAlone) {
    // The delay is real time: at half speed the clip begins as late as ever and lasts twice as long.
    engine::Audio().TakeRecording();
    Do("Delayed");
    TickFor(0.1f);
    Do("Drag");
    TickFor(1.5f);
    const auto samples = engine::Audio().TakeRecording();
    const auto onset = std::ranges::find_if(samples, [](engine::Vec2 frame) { return frame.x != 0; });
    EXPECT_NEAR(onset - samples.begin(), (1.0 / 60 + 0.25) * OutputRate, OutputRate / 60 + 1);
    EXPECT_NEAR(Sounding(samples).size(), OutputRate, OutputRate / 60);
}

TEST_F(Voices, TheFiltersAttenuate) {
    Do("Tone");
    EXPECT_NEAR(Peak(Record(0.1f)).x, 0.5, 0.01);
    for (const char* event : {"Muffle", "Thin"}) {
        Do(event);
        TickFor(0.1f);
        EXPECT_THAT(Peak(Record(0.1f)).x, testing::AllOf(testing::Gt(0), testing::Lt(0.02))) << event;
    }
}

TEST_F(Voices, AMuteReachesOnlyItsBusAndSurvivesARestart) {
    for (const char* event : {"MuteOther", "Music", "Footsteps"}) Do(event);
    Tick();
    Restart();
    Launch();
    EXPECT_TRUE(SoundManager::IsOtherMute());
    Do("Long");
    EXPECT_EQ(Level().x, 0);
    Do("Music");
    Do("Music");
    EXPECT_NEAR(Level().x, 0.5, 0.001);
    Do("MuteBGM");
    Do("UnMuteSFX");
    EXPECT_NEAR(Level().x, 0.5, 0.001);
    EXPECT_FALSE(SoundManager::IsOtherMute());
    Do("StopAll");
}

TEST_F(Voices, SpeechFollowsTheLanguageAndFallsBackToEnglish) {
    using enum ORVIK::OVLanguage;
    for (const auto& [language, clip] : {std::pair(French, "a"), std::pair(Japanese, "b")}) {
        ORVIK::SettingReader::AssetObject().Language = language;
        Do("Speech");
        EXPECT_EQ(Heard(), clip);
        // The voice told the sound system which language it now speaks.
        EXPECT_EQ(OVSoundSystem::Instance().VoiceLanguage(), language);
    }
}

TEST_F(Voices, ASoundWithAPlaceIsHeardFromItsObjectAndEndsWithIt) {
    auto& source = engine::SceneObject::Create("source");
    source.GetTransform().SetPosition({0, 0, 5});
    SoundManager::ExecuteEvent("Placed", &source);
    EXPECT_NEAR(Level().x, 0.25, 0.001);
    engine::DestroyImmediate(source);
    EXPECT_FALSE(IsPlaying());
    Do("Slope");
    EXPECT_GT(Level().x, 0.5);
}

TEST_F(Voices, AVoiceWhoseSourceIsRemovedEndsItsPlay) {
    Do("Long");
    Tick(2);
    engine::SceneObject* voice = engine::Scenes().FindObject("long");
    ASSERT_TRUE(voice);
    engine::DestroyImmediate(*voice->GetComponent<engine::AudioSource>());
    Tick(2);
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(engine::Scenes().FindObject("long"));
    Do("Slope");
    EXPECT_GT(Level().x, 0.5);
}

TEST_F(Voices, AVoiceWhoseSourceIsRemovedIsNotHandedOutAgainInTheFrameItEnds) {
    // The voice goes back to the pool at once, but its object only at the end of the frame. The sequence's next clip
    // starts in some frame after the removal, in the same one for one of these.
    for (int frames = 1; frames <= 14; ++frames) {
        Do("Long");
        Do("PingPong");
        Tick(frames);
        engine::SceneObject* voice = engine::Scenes().FindObject("long");
        ASSERT_TRUE(voice) << frames;
        engine::DestroyImmediate(*voice->GetComponent<engine::AudioSource>());
        const std::string heard = Heard();
        ASSERT_TRUE(heard.ends_with("cba")) << frames << ": " << heard;
        ASSERT_EQ(MyGetModel<AudioObjectPoolModel>()->ActiveListCount(), 0) << frames;
    }
}

TEST_F(Voices, ADestroyedDriverTakesItsVoicesAndTheNextEventMakesANewOne) {
    Do("Long");
    Tick(2);
    engine::SceneObject* driver = engine::Scenes().FindObject("OV_Audio_2D");
    ASSERT_TRUE(driver);
    engine::DestroyImmediate(*driver);
    EXPECT_EQ(MyGetModel<AudioObjectPoolModel>()->ActiveListCount(), 0);
    // A voice that lost its object with the driver counts as let go, so stopping its play ends it.
    Do("StopAll");
    Tick(1);
    EXPECT_FALSE(IsPlaying());
    MySendEvent<StopAllSoundEvent>();
    Do("Slope");
    EXPECT_GT(Level().x, 0.5);
    EXPECT_TRUE(engine::Scenes().FindObject("OV_Audio_2D"));
}

TEST_F(Voices, ASoundOutlivesAReloadOfTheProject) {
    Do("Long");
    Tick(2);
    engine::Resources().Release(*OVSoundResources::instance());
    engine::Resources().Release(*OVSoundResources::Tree());
    const std::weak_ptr before = OVSoundResources::instance()->treeAsset();
    OVSoundResources::ResetOvSoundResources();
    EXPECT_TRUE(before.expired());
    EXPECT_NEAR(Level().x, 0.5, 0.001);
    Do("StopLong");
    EXPECT_EQ(Level().x, 0);
}

}  // namespace
}  // namespace OVLibrarySound
