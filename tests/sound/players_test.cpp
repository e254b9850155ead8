/*
 * Executes sound events by name against the test project and checks what comes of them: output
 * levels, the letters that Heard() makes of a recording, and which players the cache still holds.
 * A level identifies the clips behind it, since the letters a, b and c stand for 0.1, 0.2 and 0.4
 * and sounds playing together add up. Game syncs outlive a single play, so tests that set the Mood
 * state put it back to None or reset it. The InstanceIds tests at the end work on the id counter
 * by itself, with no project or runtime.
 */
#include "sound/model/containers/group_containers.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound/runtime/play_container_system.hpp"
#include "sound/runtime/players/sequence_player.hpp"
#include "sound/runtime/sound_system.hpp"
#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"
#include "sound_test.hpp"

namespace OVLibrarySound {
namespace {

using Players = SoundTest;

TEST_F(Players, LimitsStopTheOldestOrRefuseTheNewest) {
    for (const char* event : {"CrowdB", "CrowdA", "CrowdC"}) Do(event);
    // Played together the three would add up to 0.7. 0.1 + 0.4 is what A and C give, so CrowdB,
    // the first to start, has made way for CrowdC.
    EXPECT_NEAR(Level().x, 0.1 + 0.4, 0.001);
    TickFor(0.2f);
    // By now the crowd has ended, or its 0.5 would still be in the sum. Of the four events here
    // just a 0.2 and a 0.1 are heard, so the later requests did not add to the level.
    for (const char* event : {"Free", "Queued", "Queued", "Refused"}) Do(event);
    EXPECT_NEAR(Level().x, 0.2 + 0.1, 0.001);
}

TEST_F(Players, AnExclusionBlocksOnlyForItsLength) {
    Do("Long");
    TickFor(0.1f);
    Do("Polite");
    // Long alone gives 0.5, so Polite has been refused. The same event gets in 0.3 s later, which
    // shows that the exclusion runs out with time.
    EXPECT_NEAR(Level().x, 0.5, 0.001);
    TickFor(0.3f);
    Do("Polite");
    EXPECT_GT(Level().x, 0.9);
}

TEST_F(Players, AnActionPlayedOnItsOwnSkipsTheExclusionsButNeedsAContainer) {
    const auto system = OVSoundArchitecture::Interface().GetSystem<PlayContainerSystem>();
    Do("Long");
    TickFor(0.1f);
    // Polite's own exclusion would hold Slope back while Long's parent plays.
    SubSoundEvent polite = OVSoundResources::Events()->GetSoundEventByName("Polite")->elementList.front();
    // The action goes straight to the system instead of through its event. In the test above, the
    // event was refused at this same moment, 0.1 s into Long.
    const auto played = system->PlayContainer("Polite", polite, nullptr);
    ASSERT_TRUE(played);
    EXPECT_GT(played->GetID("Slope"), 0);
    EXPECT_GT(Level().x, 0.9);

    // A StopAll action carries no container, so there is nothing to play and the result is empty.
    EXPECT_FALSE(system->PlayContainer("Everything", SubSoundEvent(ExecuteSoundType::StopAll, nullptr), nullptr));
    TickFor(1);
}

TEST_F(Players, AStopReachesItsInstanceOrItsSubtreeButNotWhatItIgnores) {
    Do("Spared");
    Do("Long");
    TickFor(0.1f);
    // The ids returned for this play are handed to StopLong below, which limits the stop to this
    // instance. Without them the two Longs could not be told apart.
    const auto second = SoundManager::ExecuteEvent("Long");
    Tick(2);
    SoundManager::ExecuteEvent("StopLong", nullptr, &*second);
    // One Long of 0.5 is left beside Spared's 0.1. With both Longs stopped it would be 0.1, and
    // with neither stopped 1.1.
    EXPECT_NEAR(Level().x, 0.1 + 0.5, 0.001);
    Do("StopParent");
    EXPECT_NEAR(Level().x, 0.1, 0.001);
    Do("BreakSpared");
    // After the break Spared may finish what it is sounding but not go on: in 0.3 s of recording
    // at most an eighth of a second is heard, with 800 frames of slack.
    EXPECT_LE(support::Sounding(Record(0.3f)).size(), engine::OutputRate / 8 + 800);
}

TEST_F(Players, ABlendStartsItsChildrenOnTheSameSample) {
    Do("Blend");
    const auto samples = Record(0.3f);
    // An exact count, without tolerance: a child that started even one sample late would make the
    // sounding stretch longer.
    EXPECT_EQ(support::Sounding(samples).size(), engine::OutputRate / 8);
    // 0.7 is 0.1 + 0.2 + 0.4, and it is there in the very first sounding frame, so no child came
    // in after the others.
    EXPECT_NEAR(support::Sounding(samples).front().x, 0.7, 0.001);
}

TEST_F(Players, ACallOnEachChildReachesThemAllThoughEachLeavesAsItIsStopped) {
    Do("Blend");
    Tick(2);
    const PlayContainerCacheModel::Players* blends = MyGetModel<PlayContainerCacheModel>()->GetContainerCache("Blend");
    ASSERT_TRUE(blends && blends->size() == 1);
    std::vector<std::string> called;
    // Stopping a child takes it out of its parent while the parent is still walking its children.
    // The walk has to cope with that: a skipped child would be missing from the names, and one
    // left over would keep IsPlaying() true.
    blends->front()->containerPlayerBase->ChildCounterCall([&](ContainerPlayerBase& child) {
        called.push_back(child.ContainerName());
        child.StopContainer({}, child.ContainerCacheID(), nullptr);
    });
    EXPECT_THAT(called, testing::ElementsAre("BlendA", "BlendB", "BlendC"));
    EXPECT_FALSE(IsPlaying());
}

TEST_F(Players, APauseInTheFrameWhereAChildEndsAlsoReachesTheChildThatFollows) {
    // A voice's pause brings its pass up to now, which can end its child there and then, and let the next one start.
    for (const char* event : {"Blend", "PingPong"}) {
        Do(event);
        Tick(9);
        Do("PauseAll");
        // Level zero means that neither the children that were sounding nor one that has just
        // followed them escaped the pause.
        EXPECT_EQ(Level().x, 0) << event;
        Do("ResumeAll");
        Do("StopAll");
        Tick(1);
    }
}

TEST_F(Players, SequencesKeepTheirOrder) {
    // Steps plays one clip for each event and keeps its place between plays, so the fourth play is
    // back at c. PingPong runs through its whole list in a single play and turns at the end
    // without repeating c.
    const std::pair<const char*, const char*> plays[] = {{"Steps", "c"}, {"Steps", "a"},        {"Steps", "b"},
                                                         {"Steps", "c"}, {"PingPong", "abcba"}, {"Lonely", "a"}};
    for (const auto& [event, clips] : plays) {
        Do(event);
        EXPECT_EQ(Heard(), clips) << event;
    }
}

TEST_F(Players, AStepSequenceShowsTheStepItHasStoredAlsoWithAnEmptyList) {
    Do("Steps");
    Tick(1);
    std::shared_ptr<SequenceContainerPlayer> player;
    MyGetModel<PlayContainerCacheModel>()->ForeachPlayContainerList([&](const auto& list) {
        for (const auto& record : list) {
            // The cache holds players of many kinds under their base type, so the cast picks out
            // the sequence.
            if (auto sequence = std::dynamic_pointer_cast<SequenceContainerPlayer>(record->containerPlayerBase))
                player = sequence;
        }
    });
    ASSERT_TRUE(player);
    std::vector<int> shown;
    // The handler writes to the local list by reference, so it has to be unregistered before the
    // test ends.
    const auto token = SoundArchitecture().RegisterEvent<SequencePlayListNextPlayIndexEvent>(
        [&](const SequencePlayListNextPlayIndexEvent& e) { shown.push_back(e.playIndex); });
    // This is a reference into the project's own container, not a copy. Emptying the list changes
    // it for the running player too, which is why a copy is kept and put back.
    auto& box =
        OVSoundResources::Tree()->GetElementByName("Steps")->ContainerAs<SequenceContainer>()->_sequencePlayListBox;
    const SequencePlayListBox kept = box;
    player->RefreshPlayIconIndex();
    box.Remove(std::vector{0, 0, 0});
    box.ResetPlayStepIndex();
    player->RefreshPlayIconIndex();
    box = kept;
    token.UnRegister();
    // The first refresh shows 1, since the play has already stored the step after index 0. The
    // second shows 0, from an empty list whose step was reset.
    EXPECT_EQ(shown, (std::vector{1, 0}));
    EXPECT_EQ(Heard(), "c");
}

TEST_F(Players, RandomContainersAvoidWhatTheyAreToldTo) {
    const auto heardOver = [this](const char* event, int plays) {
        std::string clips;
        for (int play = 0; play < plays; ++play) {
            Do(event);
            clips += Heard();
        }
        return clips;
    };
    const std::string shuffled = heardOver("Shuffle", 60);
    // Finding no equal neighbours over all 60 plays also covers the seams between cycles: the last
    // clip of one is never the first of the next.
    EXPECT_EQ(std::ranges::adjacent_find(shuffled), shuffled.end()) << shuffled;
    std::set<std::string> cycles;
    // The 60 letters are cut into 20 groups of three. Each group must hold a, b and c once, and
    // more than one order must turn up, or the shuffle would be a fixed sequence.
    for (std::size_t i = 0; i < shuffled.size(); i += 3) cycles.insert(shuffled.substr(i, 3));
    EXPECT_GT(cycles.size(), 1);
    for (const std::string& cycle : cycles)
        EXPECT_TRUE(std::ranges::is_permutation(cycle, std::string("abc"))) << cycle;

    Do("Avoiding");
    const std::string avoiding = Heard();
    // Six clips come from one play, and the second three repeat the order of the first three.
    EXPECT_EQ(avoiding, avoiding.substr(0, 3) + avoiding.substr(0, 3));
    EXPECT_TRUE(std::ranges::is_permutation(avoiding, std::string("aabbcc"))) << avoiding;

    const std::string restless = heardOver("Restless", 60);
    EXPECT_EQ(std::ranges::adjacent_find(restless), restless.end()) << restless;
    // Avoiding a repeat could be met by swapping between two clips, so all three have to be heard.
    EXPECT_EQ(std::set(restless.begin(), restless.end()).size(), 3) << restless;
    // Five is capped at two of three, so every play repeats the one three plays before it.
    const std::string capped = heardOver("Capped", 60);
    // The loop below compares positions three apart, which means something only if every play gave
    // exactly one letter.
    ASSERT_EQ(capped.size(), 60);
    for (std::size_t i = 3; i < capped.size(); ++i) EXPECT_EQ(capped[i], capped[i - 3]) << capped;

    EXPECT_EQ(heardOver("Alone", 3), "aaa");
    // One child is taken without a draw, so the shared state stays as it was.
    auto* alone = OVSoundResources::Tree()->GetElementByName("Alone")->ContainerAs<RandomContainer>();
    EXPECT_TRUE(alone->ChildIndexData().empty());
    EXPECT_EQ(alone->LastIndex, -1);

    // A step leaves its picks with the container, and resetting it forgets them.
    auto* fresh = OVSoundResources::Tree()->GetElementByName("Fresh")->ContainerAs<RandomContainer>();
    EXPECT_EQ(heardOver("Fresh", 1).size(), 1);
    EXPECT_EQ(fresh->ChildIndexData().size(), 2);
    EXPECT_FALSE(fresh->ChildElementData().empty());
    // -1 stands for no pick so far, as the reset below shows.
    EXPECT_NE(fresh->LastIndex, -1);
    fresh->ResetRandomIndex();
    EXPECT_TRUE(fresh->ChildIndexData().empty() && fresh->ChildElementData().empty());
    EXPECT_EQ(fresh->LastIndex, -1);
}

TEST_F(Players, ASwitchThatContinuesFollowsItsGroupUntilItIsStopped) {
    const auto cache = MyGetModel<PlayContainerCacheModel>();
    Do("Footsteps");
    EXPECT_NEAR(Level().x, 0.1 + 0.5, 0.001);
    ASSERT_TRUE(cache->GetContainerCache("Wind"));
    // The list is copied, because the pointer refers to the live one. Finding equal entries after
    // the switch change shows that Wind was left running and not started again.
    const auto wind = *cache->GetContainerCache("Wind");
    SoundManager::ModifySwitchChange("Ground", "Stone");
    // Only the part that depends on the ground has moved, from 0.1 to 0.2. The 0.5 beside it
    // stays.
    EXPECT_NEAR(Level().x, 0.2 + 0.5, 0.001);
    EXPECT_EQ(*cache->GetContainerCache("Wind"), wind);
    Do("FadeFootsteps");
    Tick(2);
    // A change while it fades out starts nothing.
    SoundManager::ModifySwitchChange("Ground", "Grass");
    TickFor(0.3f);
    EXPECT_FALSE(IsPlaying());

    SoundManager::ModifySwitchChange("Ground", "Air");
    Do("Footsteps");
    // Air has nothing to sound, yet the switch goes on playing in silence, since a later change of
    // the group could give it something.
    EXPECT_EQ(Level().x, 0);
    EXPECT_TRUE(IsPlaying());
    Do("StopAll");
    Tick();
    // Once stopped, the switch no longer follows its group, so a change to a value that does have
    // a sound stays silent.
    SoundManager::ModifySwitchChange("Ground", "Grass");
    EXPECT_EQ(Level().x, 0);

    // Stopped by its id, with a fade, it ends too.
    const auto played = SoundManager::ExecuteEvent("Footsteps");
    ASSERT_TRUE(played);
    Tick(2);
    // The ids of the play go in with the fade, so this takes the path for one instance rather than
    // the one for all Footsteps.
    ASSERT_TRUE(SoundManager::ExecuteEvent("FadeFootsteps", nullptr, &*played));
    Tick(2);
    SoundManager::ModifySwitchChange("Ground", "Stone");
    TickFor(0.3f);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(Players, AParameterChoosesASwitchByItsRanges) {
    // The lower end of a range belongs to it: 9.9 still gives a, while 10 already gives b. At -1
    // no range applies and nothing is heard.
    const std::pair<float, const char*> cases[] = {{-1, ""}, {9.9f, "a"}, {10, "b"}, {20, "b"}};
    for (const auto& [speed, clip] : cases) {
        SoundManager::ModifyGameParameter("Speed", speed);
        // Gear is set by hand after the parameter, and to the same value each time, yet the clip
        // follows Speed. The parameter decides, not the switch value.
        SoundManager::ModifySwitchChange("Gear", "Low");
        Do("Engine");
        EXPECT_EQ(Heard(), clip) << speed;
    }
}

TEST_F(Players, StatesAndParametersActOnWhatIsPlaying) {
    SoundManager::ModifyStateChange("Mood", "Calm");
    Do("Steered");
    EXPECT_NEAR(Level().x, 0.5, 0.001);
    SoundManager::ModifyStateChange("Mood", "Tense");
    // 10 to the power of -0.5 is a drop of 10 dB, half of the 20 dB between Calm and Tense, so
    // about 0.158 is expected. The glide is even in decibels: halfway in plain amplitude would be
    // 0.275.
    EXPECT_NEAR(Record(0.3f).back().x, 0.5 * std::pow(10, -0.5), 0.03);
    EXPECT_NEAR(Record(0.4f).back().x, 0.05, 0.001);
    SoundManager::ModifyStateChange("Mood", "None");

    SoundManager::ModifyGameParameter("Glide", 150);
    // The parameter is followed gradually: after 13 frames the first channel has come down to
    // about half, and later the sound sits wholly in the second channel at 0.5.
    EXPECT_NEAR(Record(13 * FrameSeconds).back().x, 0.25, 0.03);
    EXPECT_LT(glm::distance(Record(0.3f).back(), engine::Vec2(0, 0.5)), 0.001);
}

TEST_F(Players, AStateChangeGlidesFromTheStateBeforeThoughTheSoundMissedThatOne) {
    SoundManager::ModifyStateChange("Mood", "Alarm");
    Do("Steered");
    // Alarm lowers the 0.5 by 40 dB, a factor of 100, which gives 0.005.
    EXPECT_NEAR(Level().x, 0.005, 0.001);
    Do("StopSteered");
    SoundManager::ModifyStateChange("Mood", "Calm");
    Tick(2);
    SoundManager::ModifyStateChange("Mood", "Tense");
    Do("Steered");
    // From Calm's 0 dB on the way to -20 dB, and not from the -40 dB that it last played at.
    EXPECT_GT(Level().x, 0.2);
    EXPECT_NEAR(Record(0.5f).back().x, 0.05, 0.001);
    Do("StopSteered");
    SoundManager::ModifyStateChange("Mood", "None");
}

TEST_F(Players, ForgettingTheStatesMidTransitionLeavesNothingToStep) {
    const auto states = MyGetModel<GameSyncsRuntimeModel>();
    // SoundManager takes names, but the runtime model is keyed by unique id, so the id is looked
    // up in the asset.
    const std::string mood =
        GameSyncsAsset::GetElementByName(GameSyncsAsset::Instance().stateElements, "Mood")->UniqueID();
    SoundManager::ModifyStateChange("Mood", "Calm");
    SoundManager::ModifyStateChange("Mood", "Tense");
    // The transition to Tense is still under way here. The ticks that follow must not step a state
    // that has been forgotten, nor bring it back.
    states->ResetState();
    Tick(2);
    EXPECT_EQ(states->GetGroupTargetState(mood), nullptr);
    // The group starts again from no state, and its next transition runs as before.
    SoundManager::ModifyStateChange("Mood", "Calm");
    SoundManager::ModifyStateChange("Mood", "Tense");
    TickFor(0.25f);
    ASSERT_TRUE(states->GetGroupTargetState(mood));
    // Percent runs from 0 to 1. A quarter of a second gives about 0.5, so the transition takes
    // about half a second, and it ends on exactly 1.
    EXPECT_NEAR(states->GetGroupTargetState(mood)->Percent, 0.5, 0.05);
    TickFor(0.3f);
    EXPECT_EQ(states->GetGroupTargetState(mood)->Percent, 1);
    SoundManager::ModifyStateChange("Mood", "None");
}

TEST_F(Players, TheGameCanForgetItsStatesSwitchesAndRawValuesButNotTheAxes) {
    const auto syncs = MyGetModel<GameSyncsRuntimeModel>();
    const GameSyncsAsset& asset = GameSyncsAsset::Instance();
    const std::string mood = GameSyncsAsset::GetElementByName(asset.stateElements, "Mood")->UniqueID();
    const std::string ground = GameSyncsAsset::GetElementByName(asset.switchElements, "Ground")->UniqueID();
    const auto speed = GameSyncsAsset::GetElementByName(asset.gameParameterElements, "Speed");
    SoundManager::ModifyStateChange("Mood", "Calm");
    SoundManager::ModifySwitchChange("Ground", "Stone");
    SoundManager::ModifyGameParameter("Speed", 15);
    // A value that was given stands, also for an id that the asset no longer holds.
    syncs->ChangeGameParameterValue("dropped", 3);
    EXPECT_EQ(syncs->GetGameParameterValue("dropped"), 3);
    EXPECT_EQ(syncs->GetGameParameterValue(speed->UniqueID()), 15);

    MySendEvent<ResetGameSyncsSetting>();
    EXPECT_EQ(syncs->GetGroupTargetState(mood), nullptr);
    EXPECT_EQ(syncs->GetGroupTargetSwitch(ground), "");
    EXPECT_EQ(syncs->GetGameParameterValue(speed->UniqueID()), 0);
    EXPECT_EQ(syncs->GetGameParameterValue("dropped"), 0);
    // The reset clears the runtime's raw value but not the axis in the asset, which keeps its 15.
    // It is therefore set back to 0 by hand.
    EXPECT_EQ(speed->xAxis->CurValue(), 15);
    SoundManager::ModifyGameParameter("Speed", 0);
}

TEST_F(Players, ContainersOfOneNameShareTheFiltersOfTheFirst) {
    SoundManager::ModifyStateChange("Mood", "Alarm");
    const ContainerNode steered = OVSoundResources::Tree()->GetElementByName("Steered");
    ASSERT_TRUE(steered->referenceContainer());
    auto plain = std::make_shared<SoundSfxContainer>();
    plain->SetName("Steered");
    // A second node with the same name but a container and depth of its own, so that the name is
    // all the two share.
    const auto twin = std::make_shared<ContainerTreeElement>(plain, "Steered", 1, ContainerType::SoundSFX);
    const auto values = MyGetModel<GameSaveCacheModel>();
    EXPECT_EQ(values->GetLpf(*steered, 0), 30);
    EXPECT_EQ(values->GetLpf(*twin, 0), 30);
    values->SetElementLpf(*twin, 10, true);
    // The value set through the twin reaches the first node: Alarm's 30, the 10 set here and the 5
    // passed in make 45.
    EXPECT_EQ(values->GetLpf(*steered, 5), 45);
    // Their volumes are their own.
    EXPECT_NE(values->GetVolume(*steered, 0), values->GetVolume(*twin, 0));
    SoundManager::ModifyStateChange("Mood", "None");
}

TEST_F(Players, WaitingActionsAreCancelledOrHeldUp) {
    Do("Cancelled");
    Do("Never");
    EXPECT_EQ(Heard(), "a");
    Do("HeldUp");
    // A whole second goes by in silence without using up the delay. After the resume another
    // quarter of a second is still silent, and then b sounds, so the wait was held and not merely
    // hidden.
    EXPECT_EQ(support::Peak(Record(1)).x, 0);
    Do("ResumeAll");
    EXPECT_EQ(support::Peak(Record(0.25f)).x, 0);
    EXPECT_EQ(Heard(), "b");
}

TEST_F(Players, AWaitingActionWhoseContainerHasGoneByItsTimeIsDropped) {
    Do("Cancelled");
    Tick(1);
    // The project's data is read anew from a bundle that no longer holds it.
    ReplaceSoundBundleWithGameSyncs(std::nullopt);
    OVSoundResources::ResetOvSoundResources();
    // Heard() returns once no action is waiting any more, so the dropped action has also left the
    // queue instead of staying there for good.
    EXPECT_EQ(Heard(), "a");
    log.Take();
}

TEST_F(Players, AChildWhoseContainerCannotBeLoadedIsLeftOut) {
    const ContainerNode blend = OVSoundResources::Tree()->GetContainerTreeElementByName("Blend");
    auto lost = std::make_shared<ContainerTreeElement>("Lost", blend->m_Depth + 1, ContainerType::SoundSFX);
    lost->m_Parent = blend;
    blend->AddChild(lost);
    Do("Blend");
    const auto samples = Record(0.3f);
    // Makes sure that the added child really has no container, or the level below would prove
    // nothing. The 0.7 is that of the three real children.
    ASSERT_FALSE(lost->referenceContainer());
    EXPECT_NEAR(support::Sounding(samples).front().x, 0.7, 0.001);
    log.Take();
}

TEST_F(Players, WhatHasNothingToPlayEndsAtOnce) {
    EXPECT_FALSE(SoundManager::ExecuteEvent("Unknown"));
    // Hollow and Echoes: a blend whose child goes on without end (a sequence, a random container) over a sound that
    // ends as it starts, for want of a clip.
    for (const char* event : {"Parent", "Childless", "Clipless", "Silence", "Hollow", "Echoes"}) {
        Do(event);
        // Two frames are enough for these to be gone. A parent that kept starting a child that
        // ends at once would still be playing.
        Tick(2);
        EXPECT_FALSE(IsPlaying()) << event;
    }
}

TEST_F(Players, AFullStopDropsEverythingAndUnmutes) {
    // A mix of what a stop has to reach: a mute, a switch that continues, a sequence, an action
    // still waiting and music.
    for (const char* event : {"MuteVO", "Footsteps", "PingPong", "Cancelled", "Music"}) Do(event);
    Tick(3);
    OVSoundArchitecture::Interface().SendEvent<StopAllSoundEvent>();
    // Checked without a tick in between: the stop takes effect while the event is being sent.
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(SoundManager::IsVoMute());
}

TEST_F(Players, ACacheResetStopsWhatPlaysRatherThanForgetIt) {
    Do("Hum");
    // The crowd's limit gives up its oldest sound, which has no parent to take the mark that says so.
    const int oldest = SoundManager::ExecuteEvent("CrowdB")->GetID("CrowdB");
    for (const char* event : {"CrowdA", "CrowdC"}) Do(event);
    Tick(3);
    // There has to be sound before the reset for the zero after it to mean anything.
    ASSERT_GT(Level().x, 0);
    OVSoundArchitecture::Interface().SendEvent<ClearPlaySoundCache>();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(Level().x, 0);
    EXPECT_FALSE(MyGetModel<PlayContainerCacheModel>()->IsLimitStop(fmt::format("CrowdB_{}", oldest)));
}

TEST(InstanceIds, WrapAndPassOverThoseInUseOrStillHeld) {
    // The counter starts at the largest int, so the next id wraps round to the small numbers
    // instead of overflowing, and then passes over those below 150.
    TempPlayContainerID ids(std::numeric_limits<int>::max());
    const auto inUse = [](int id) { return id < 150; };
    EXPECT_EQ(ids.GetTempID(inUse), 150);
    TempPlayContainerID held(149);
    EXPECT_EQ(held.GetTempID(inUse), 150);
    // The predicate calls 150 free, but it was handed out just before and is still held, so 151
    // comes next. An id stays held until it is released or everything is cleared.
    EXPECT_EQ(held.GetTempID(inUse), 151);
    EXPECT_EQ(held.HasSetToList(), "id:\n150 |151 |");
    held.ReleaseID(150);
    EXPECT_EQ(held.HasSetToList(), "id:\n151 |");
    held.Clear();
    EXPECT_EQ(held.HasSetToList(), "id:\n");
}

TEST(InstanceIds, ARequestGivesUpAfterItsAttemptsAndHoldsNothing) {
    TempPlayContainerID ids;
    int asked = 0;
    // The predicate counts its calls and calls every id taken. After the last attempt the id tried
    // last is returned all the same, but it is not recorded as held. Counting starts at 1, so that
    // id equals the number of attempts.
    const int id = ids.GetTempID([&asked](int) { return ++asked > 0; });
    EXPECT_EQ(asked, TempPlayContainerID::MaxAttempts);
    EXPECT_EQ(id, TempPlayContainerID::MaxAttempts);
    EXPECT_EQ(ids.HasSetToList(), "id:\n");
    // The next request starts its count anew.
    EXPECT_EQ(ids.GetTempID([](int) { return false; }), TempPlayContainerID::MaxAttempts + 1);
}

}  // namespace
}  // namespace OVLibrarySound
