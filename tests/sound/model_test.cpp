/*
 * Checks the sound library's data side: curve and decibel sums, play-list stepping, the trees of
 * containers, mixers, events and game syncs, and the authoring tool's commands and capture log.
 * Plain TEST cases build their values by hand, while TEST_F cases look nodes up by name in the
 * project's container tree and edit the live assets those nodes refer to. The tree, the settings
 * and the managers are reached through static accessors, so a change made through one reference
 * shows in the next lookup. Order matters in many cases: settings are changed before the call that
 * reads them, and a search runs before and after an edit to show what the edit did.
 */
#include "engine/resources/resources.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/authoring/edit_commands.hpp"
#include "sound/model/authoring/tool_support.hpp"
#include "sound/model/containers/group_containers.hpp"
#include "sound/model/containers/sequence_play_list.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_global_setting.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/model/syncs/game_syncs_asset.hpp"
#include "sound/model/tree/limit_search.hpp"
#include "sound/model/util/sound_strings.hpp"
#include "sound/runtime/sound_system.hpp"
#include "sound_test.hpp"

namespace OVLibrarySound {
namespace {

using testing::ElementsAre;

// Gives the cases below short access to the project's tree. Neither helper keeps anything, so a
// case that resets or edits the tree gets its present state from the next call.
class SoundModel : public SoundTest {
protected:
    static TreeAsset& Tree() { return *OVSoundResources::Tree(); }
    // Looks the name up afresh at each call and gives the tree's own node, not a copy: writing
    // through the result changes the project that the rest of the case sees.
    static ContainerNode Node(std::string_view name) { return Tree().GetElementByName(name); }
};

TEST(SoundMath, CurvesAndConversions) {
    using namespace RuntimeUtils;
    // Indexed by the number of the ease, so reordering CurveEase breaks the table. Entries i and 7
    // - i add up to 1, for example 0.875 + 0.125, because the eases come in mirrored pairs.
    const float halfway[] = {0.96875, 0.875, 0.70711, 0.5, 0.5, 0.29289, 0.125, 0.03125};
    for (int ease = 0; ease < 8; ++ease) EXPECT_NEAR(EvaluateIn(CurveEase(ease), 1, 2), halfway[ease], 1e-5) << ease;
    // The bottom of the scale is exact silence: the plain formula would leave 10^(-96/20), about
    // 0.000016. At the other end a gain above 0 dB is held at full volume, so 6 gives 1 and not
    // about 2.
    EXPECT_EQ(DBToVolume(-96), 0);
    EXPECT_EQ(DBToVolume(6), 1);
    // The second argument is the number of decimals kept: 20 * log10(0.5) is -6.0206, which
    // becomes -6.02.
    EXPECT_FLOAT_EQ(VolumeToDB(0.5, 2), -6.02);
    EXPECT_FLOAT_EQ(PercentToCutOffHighFrequency(50), 2758.75);
    EXPECT_FLOAT_EQ(PercentToCutOffLowFrequency(50), 2758.75);
}

TEST(SequencePlayIndexInfo, StepsRoundOrBackAndForthAndMarksTheEndOfACycle) {
    // Each step gives the entry taken and, after a '|', that leaving it ended a cycle.
    const auto walk = [](bool reverse, int count, int start) {
        SequencePlayIndexInfo info{start};
        std::string taken;
        // Nine steps are enough for two whole rounds back and forth over three entries, since the
        // first takes five (01210) and each later one four (1210).
        for (int step = 0; step < 9; ++step) {
            // Written before stepping, so the bar added afterwards belongs to the entry just left
            // and not to the one stepped to.
            taken += std::to_string(info.playContinueIndex);
            // Both calls change info in place, and isPlayRound is only meaningful for the step
            // just made; it has to be read before the next one.
            reverse ? info.NextIndexReserveMode(count) : info.NextIndexRestartMode(count);
            if (info.isPlayRound) taken += '|';
        }
        return taken;
    };
    // Restarting wraps from the last entry to the first, and the round ends on leaving entry 2.
    EXPECT_EQ(walk(false, 3, 0), "012|012|012|");
    // A start of -1 lies one before the list, so the first step lands on entry 0 and no round ends
    // until entry 2 is left.
    EXPECT_EQ(walk(false, 3, -1), "-1012|012|01");
    // Neither end is taken twice in a row: after 2 comes 1, and after the closing 0 the next round
    // goes on with 1.
    EXPECT_EQ(walk(true, 3, 0), "01210|1210|");
    // With a single entry there is nowhere to walk to, so each step stays on 0 and ends a round.
    EXPECT_EQ(walk(true, 1, 0), "0|0|0|0|0|0|0|0|0|");
    // A step stored before the list's start goes to the first entry, or walks into the list when going back and
    // forth; one stored past its end turns back at the end.
    EXPECT_EQ(walk(false, 3, -3), "-3012|012|01");
    // Going back and forth climbs through -2 and -1 one step at a time, where restarting jumps
    // from -3 straight to 0.
    EXPECT_EQ(walk(true, 3, -3), "-3-2-101210|1");
    // From 5 the walk turns as if it had stood on the last entry, 2, so the next one taken is 1.
    EXPECT_EQ(walk(true, 3, 5), "510|1210|12");
}

TEST(CurveYAxisType, KindsAreFoundByTheirNumberAndAnUnknownOneIsNone) {
    // The kinds are numbered from -1 (None), so a kind sits in the list at its number plus one. A
    // new kind has to keep that offset, which the loop below checks for each entry.
    ASSERT_EQ(CurveYAxisType::cacheList.size(), 8);
    EXPECT_EQ(CurveYAxisType::cacheList.front(), &CurveYAxisType::None);
    EXPECT_EQ(CurveYAxisType::cacheList.back(), &CurveYAxisType::Volume);
    for (int index = -1; index < 7; ++index) {
        EXPECT_EQ(CurveYAxisType::cacheList[index + 1]->index, index);
        // Addresses are compared, not values: a kind is one shared object, and converting a number
        // gives that object back.
        EXPECT_EQ(&CurveYAxisType::ConvertToCurveYAxisType(index), CurveYAxisType::cacheList[index + 1]);
    }
    // 7 is the first number past the last kind, Volume at 6.
    EXPECT_EQ(&CurveYAxisType::ConvertToCurveYAxisType(7), &CurveYAxisType::None);
    EXPECT_EQ(CurveYAxisType::ConvertToCurveYAxisType(3).EditorShowName, "Voice High-pass Filter");
    std::vector<std::string_view> menu;
    // The menu keeps views of the names, which therefore have to outlive the call that hands them
    // over. It gets seven names, one fewer than there are kinds.
    CurveYAxisType::FillGenericMenu([&](std::string_view name, const auto&) { menu.push_back(name); }, nullptr);
    EXPECT_EQ(menu.size(), 7);
    EXPECT_EQ(menu.front(), "Initial Delay");
}

TEST(RTPCBox, TheAuthoringToolEditsCurvesByPosition) {
    RTPCBox box;
    RTPCItem* item = nullptr;
    // A position can be created only right at the end of the list. The box is empty, so position 1
    // would leave a gap, and the call fails with no item given.
    EXPECT_FALSE(box.TryGetOrCreateItem(1, item));
    EXPECT_EQ(item, nullptr);
    for (int index = 0; index < 4; ++index) {
        ASSERT_TRUE(box.TryGetOrCreateItem(index, item));
        // Each item is named after the place it was made at, so that the checks after pasting and
        // removing can tell which item ended up where.
        item->SetXUniqueID(fmt::to_string(index));
    }
    // The colours go round, the first item of a box taking the second.
    EXPECT_THAT(box.curveDataList, testing::Each(testing::Field(&RTPCItem::colorIndex, testing::Lt(3))));
    EXPECT_EQ(box.curveDataList.front().colorIndex, 1);

    // Starts out filled to show that a failed paste empties the result instead of leaving the old
    // positions in it.
    std::vector<int> pasted{7};
    EXPECT_FALSE(box.TryPasteItems(std::vector{9, -1}, pasted));
    EXPECT_THAT(pasted, testing::IsEmpty());
    // One usable position is enough to succeed. Items 3 and 0 are copied to the end in the order
    // asked for, and 9 is passed over; with four items there before, the copies land at 4 and 5.
    EXPECT_TRUE(box.TryPasteItems(std::vector{3, 9, 0}, pasted));
    EXPECT_THAT(pasted, ElementsAre(4, 5));
    EXPECT_EQ(box.curveDataList[4].xAxisUniqueID, "3");

    // The box now holds 0 1 2 3 3 0. The positions are sorted in place and worked through from the
    // back: 8 doesn't exist, 2 takes out "2", the second 2 takes out the "3" that moved up into
    // its place, and 0 takes out "0". That leaves 1 3 0.
    std::vector<int> removed{2, 0, 2, 8};
    box.RemoveItems(removed);
    EXPECT_THAT(removed, ElementsAre(0, 2, 2, 8));
    std::vector<std::string> left;
    for (const RTPCItem& each : box.curveDataList) left.push_back(each.xAxisUniqueID);
    EXPECT_THAT(left, ElementsAre("1", "3", "0"));

    // A colour stored outside the table is read as the nearest one of it.
    const std::pair<int, int> colours[] = {{0, 0}, {2, 2}, {3, 2}, {-1, 0}, {1000000, 2}};
    // The last colour is at 2, so 3 and 1000000 are both read as 2, and -1 as 0. Only the reading
    // is bounded; colorIndex itself is set directly here.
    for (const auto& [stored, shown] : colours) {
        RTPCItem coloured;
        coloured.colorIndex = stored;
        EXPECT_EQ(coloured.Color(), RTPCBox::colorArray[shown]) << stored;
    }

    // A point is found again by its place after the first; the same point twice is found where it was first.
    RTPCItem& curve = box.curveDataList.front();
    curve.SetYType(CurveYAxisType::Volume);
    // Setting the kind gives the curve its default of two keys, one at each end; the positions
    // below count from there.
    ASSERT_EQ(curve.GetAnimationCurve().Keys().size(), 2);
    EXPECT_EQ(curve.AddNormalizePos(engine::Vec2(0.5f, 0.25f)), 1);
    // The point is added a second time all the same, so there are now four keys, although the
    // place returned is that of the first of the two.
    EXPECT_EQ(curve.AddNormalizePos(engine::Vec2(0.5f, 0.25f)), 1);
    EXPECT_EQ(curve.AddNormalizePos(engine::Vec2(0.75f, 1)), 3);
    // The first and last keys can't be removed, as they hold the curve's ends. With five keys
    // those are 0 and 4; key 2, the doubled point, can go.
    EXPECT_FALSE(curve.RemoveNormalizePointPos(0));
    EXPECT_FALSE(curve.RemoveNormalizePointPos(4));
    EXPECT_TRUE(curve.RemoveNormalizePointPos(2));
    EXPECT_EQ(curve.GetAnimationCurve().Keys().size(), 4);
}

TEST(StringExtension, ASearchTextIsKeptOnlyWhenItIsOneWordInAnyScript) {
    // Letters of different scripts, digits, the underscore and a combining accent all count as
    // part of a word. The text comes back unchanged, neither folded nor composed.
    for (const std::string_view word : {"Hit_2", "Écho", "脚步声", "Straße", "na\u0301ive"}) {
        EXPECT_EQ(StringExtension::FormatSearchStr(word), word);
    }
    // Besides spaces and punctuation, the wide space U+3000 also splits words. The last two are
    // not valid UTF-8: one begins with a byte that UTF-8 never uses, the other stops in the middle
    // of a character. An empty result therefore means either no search text or a refused one.
    for (const std::string_view other : {"", "two words", "a-b", "«a»", "a\u3000b", "\xff\xfe", "\xe8\x84"}) {
        EXPECT_EQ(StringExtension::FormatSearchStr(other), "") << other;
    }
}

TEST(LibraryBases, LeaveTheirLogLinesToASubclass) {
    const GetModelBase player;
    const SendEventBase node;
    // Both are called through the shared base type, as logging code would do it. A class without
    // log lines of its own throws, so a subclass that forgets to supply them is noticed at its
    // first line.
    for (const ArchitectureUser* base : std::initializer_list<const ArchitectureUser*>{&player, &node}) {
        EXPECT_THROW(base->Log("a"), std::logic_error);
        EXPECT_THROW(base->LogWarning("a", nullptr), std::logic_error);
        EXPECT_THROW(base->LogError("a"), std::logic_error);
    }
}

TEST_F(SoundModel, NewNamesAreNumbered) {
    // A number at the end is raised by one and written with at least two digits, so 7 becomes 08
    // and 12 becomes 13. The eleven nines don't fit a 32-bit int; they are left as they are and a
    // 0 is put after them. An empty name starts from the name of the kind, again with 0.
    const std::pair<const char*, const char*> cases[] = {
        {"", "SoundSfxContainer0"}, {"Step7", "Step08"}, {"Step12", "Step13"}, {"S99999999999", "S999999999990"}};
    for (const auto& [given, name] : cases)
        EXPECT_EQ(SoundFileUtil::GetContainerPath(ContainerType::SoundSFX, given).name, name);
    // Each number between the underscores is raised, not just the last one. With no number to
    // raise, _0 is added.
    EXPECT_EQ(SoundFileUtil::GetNotRepeatingName("A_1_1"), "A_2_2");
    EXPECT_EQ(SoundFileUtil::GetNotRepeatingName("A_x"), "A_x_0");

    // The mixer given is asked only first; the game has no default mixer to ask after.
    const auto mixer = SoundLoaders::LoadAsset<engine::AudioMixer>(SoundFileUtil::SoundMixerPath());
    // Without this guard a mixer that failed to load would pass a null pointer on, and the
    // expected SFX_0 would no longer say anything about the mixer's groups.
    ASSERT_TRUE(mixer);
    // The mixer has a group called SFX, so that name is taken and gets numbered; Echo is free and
    // stays as given.
    EXPECT_EQ(SoundFileUtil::GetNoRepeatingName("SFX", mixer.get()), "SFX_0");
    EXPECT_EQ(SoundFileUtil::GetNoRepeatingName("Echo", mixer.get()), "Echo");
}

TEST_F(SoundModel, PriorityComesFromTheNearestOverrideOrTheTopmostContainer) {
    Node("Parent")->referenceContainer()->mSoundSourceConfig.priority = 10;
    // A reference into the container asset itself, so the override set further down is seen by the
    // next GetPriority without any refresh.
    SoundSourceConfig& own = Node("Long")->referenceContainer()->mSoundSourceConfig;
    own.priority = 20;
    // Long's own 20 is ignored as long as it doesn't claim an override; the 10 set on Parent above
    // it holds.
    EXPECT_EQ(Node("Long")->GetPriority(), 10);
    own.priorityOverrideParent = true;
    EXPECT_EQ(Node("Long")->GetPriority(), 20);
}

/// Sounds that play, as the limit search sees them: each one's node, and when it began.
struct PlayingSounds {
    // Has the members that the limit search asks of a player. The search is generic in the type it
    // is given, so renaming one of these breaks the calls below at compile time.
    struct Sound {
        ContainerNode node;
        float start;
        const ContainerNode& Element() const { return node; }
    };
    using Players = std::vector<std::shared_ptr<Sound>>;

    /// By name, the names in the order in which they came, as the cache keeps them.
    std::vector<std::pair<std::string, std::shared_ptr<Players>>> GetTruePlayContainer() const {
        // A vector of pairs instead of a map, because a map would sort the names and lose the
        // order in which they first came.
        std::vector<std::pair<std::string, std::shared_ptr<Players>>> byName;
        for (const auto& sound : playing) {
            auto named = std::ranges::find(byName, sound->node->m_Name, [](const auto& entry) { return entry.first; });
            // Inserting can move the vector's storage and leave the old iterator dangling, so
            // named is replaced by the one insert returns.
            if (named == byName.end())
                named = byName.insert(byName.end(), {sound->node->m_Name, std::make_shared<Players>()});
            // The shared pointer is added, not a copy of the sound, which lets the checks compare
            // results with entries of playing by identity.
            named->second->push_back(sound);
        }
        return byName;
    }
    // Sorts the caller's own list and returns the same pointer. Being stable, it keeps sounds that
    // began at the same time in the order they were played.
    static Players* SortData(Players* list) {
        std::ranges::stable_sort(*list, {}, [](const auto& sound) { return sound->start; });
        return list;
    }
    // Sound has no constructor, so make_shared relies on C++20 setting an aggregate's members from
    // parentheses, in the order they are declared.
    void Play(const ContainerNode& node, float start) { playing.push_back(std::make_shared<Sound>(node, start)); }

    Players playing;
};

TEST_F(SoundModel, TheLimitSearchCountsOnlyTheSoundsWithinEachLimit) {
    using namespace RuntimeUtils;
    // The result names the nodes whose limits a sound counts against, here the group above it and
    // not the sound itself.
    EXPECT_THAT(GetLimitNodes(Node("CrowdA")), ElementsAre(Node("Crowd")));
    EXPECT_THAT(GetLimitNodes(Node("RefusedC")), ElementsAre(Node("Queue")));
    EXPECT_THAT(GetLimitNodes(Node("Free")), testing::IsEmpty());
    // Hidden lies in the folder Crowded below Crowd, yet Crowd's limit doesn't take it in;
    // CheckMatch below agrees.
    EXPECT_THAT(GetLimitNodes(Node("Hidden")), testing::IsEmpty());

    const ContainerTreeElement& crowd = *Node("Crowd");
    // A node matches its own limit, so a limited sound counts itself.
    EXPECT_TRUE(CheckMatch(crowd, Node("Crowd")));
    EXPECT_TRUE(CheckMatch(crowd, Node("CrowdA")));
    EXPECT_FALSE(CheckMatch(crowd, Node("Hidden")));
    EXPECT_FALSE(CheckMatch(crowd, Node("Queued")));
    EXPECT_FALSE(CheckMatch(*Node("Queue"), Node("Free")));
    EXPECT_TRUE(CheckMatch(*Node("Queue"), Node("RefusedC")));

    PlayingSounds sounds;
    // Played out of time order on purpose: CrowdB begins at 2 and CrowdA, added last, at 1. That
    // tells a result in playing order from one sorted by start.
    sounds.Play(Node("CrowdB"), 2);
    sounds.Play(Node("Hidden"), 0);
    sounds.Play(Node("Free"), 0);
    sounds.Play(Node("CrowdA"), 1);
    // Matching sounds come back in the order they were played, still unsorted. Hidden and Free
    // began earliest but belong to no limit of Crowd's.
    EXPECT_THAT(GetCacheData(sounds, crowd), ElementsAre(sounds.playing[0], sounds.playing[3]));

    // Crowd (two slots) is full, the earliest first; the queue has nothing of its own and so has room.
    const std::vector<ContainerNode> nodes = {Node("Queue"), Node("Crowd")};
    // The nodes are searched in the order given, and one with room is passed over: Queue comes
    // first but the answer is Crowd's.
    const auto full = GetNodeCacheData(sounds, nodes, 1, -1);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->box.limitCount, 2);
    // Here the same two sounds are sorted by start, CrowdA at 1 before CrowdB at 2, so the front
    // is the one that has played longest.
    EXPECT_THAT(full->instances, ElementsAre(sounds.playing[3], sounds.playing[0]));
    EXPECT_FALSE(GetNodeCacheData(sounds, nodes, 1, 1));

    // With a free slot, a limit whose newest sound gives way has room whatever is asked for; the others have it only
    // for as many sounds as are free.
    AudioLimitBox& box = Node("Crowd")->referenceContainer()->mSoundSourceConfig.mAudioLimitBox;
    // Three slots with two sounds playing leave one free: one more sound fits, two do not.
    box.limitCount = 3;
    EXPECT_FALSE(GetNodeCacheData(sounds, nodes, 1, -1));
    EXPECT_TRUE(GetNodeCacheData(sounds, nodes, 2, -1));
    box.discardType = DiscardType::DiscardNewest;
    // The same request for two, which was refused a moment ago, now finds room, because this limit
    // makes its newest sound give way.
    EXPECT_FALSE(GetNodeCacheData(sounds, nodes, 2, -1));
}

TEST_F(SoundModel, ALimitedSoundBelowANodeWhoseContainerIsLostCountsOnlyTheLimitsUpToThere) {
    // A node of the tree whose container asset can't be loaded, with a limited sound of its own below it.
    const ContainerNode crowd = Node("Crowd");
    // Built from a name and a kind alone, so there is no container behind it. The links are set in
    // both directions by hand, as the node never goes through the tree's own list.
    auto lost = std::make_shared<ContainerTreeElement>("Lost", crowd->m_Depth + 1, ContainerType::ActorMixer);
    lost->m_Parent = crowd;
    crowd->AddChild(lost);
    auto container = std::make_shared<SoundSfxContainer>();
    container->SetName("Stray");
    // The limit on the sound itself is what puts it into the result; without it the list would be
    // empty and show nothing about where the climb ended.
    container->mSoundSourceConfig.mAudioLimitBox.limitSound = true;
    auto stray = std::make_shared<ContainerTreeElement>(container, "Stray", lost->m_Depth + 1, ContainerType::SoundSFX);
    stray->m_Parent = lost;
    lost->AddChild(stray);
    // Makes sure that the case really has a gap: were a container found under that name, the climb
    // would go on to Crowd.
    ASSERT_FALSE(lost->referenceContainer());

    // Crowd further up has a limit too, but the climb from child to parent stops at the node
    // without a container and never reaches it.
    EXPECT_THAT(RuntimeUtils::GetLimitNodes(stray), ElementsAre(stray));
}

TEST_F(SoundModel, ADisplayCopyShowsEachSoundWithItsClipsBelowIt) {
    // A flat list, each node followed by what lies below it. Depths are counted anew: the added
    // root is at -1 and Crowd's own children at 0, however deep Crowd itself lies.
    const NodeList<ContainerTreeElement> copy = Tree().GetSubTreeByElement(*Node("Crowd"));
    std::vector<std::string> shown;
    for (const ContainerNode& node : copy) {
        shown.push_back(fmt::format("{} {} {}", node->m_Name, node->m_Depth, engine::EnumName(node->containerType)));
    }
    EXPECT_THAT(shown,
                ElementsAre("root -1 Root", "CrowdA 0 SoundSFX", "CrowdA 1 AudioClipContainer", "CrowdB 0 SoundSFX",
                            "CrowdB 1 AudioClipContainer", "CrowdC 0 SoundSFX", "CrowdC 1 AudioClipContainer",
                            "Crowded 0 VirtualFolder", "Hidden 1 SoundSFX", "Hidden 2 AudioClipContainer"));
    // A clone shares its original's temporary id; a clip's node is a node of its own.
    EXPECT_EQ(copy[1]->TreeTempID(), Node("CrowdA")->TreeTempID());
    // copy[1] is the clone of CrowdA and copy[2] the clip node added below it, which is why the
    // two are compared differently with the same original.
    EXPECT_NE(copy[2]->GetUniqueID(), Node("CrowdA")->GetUniqueID());
}

TEST(TreeElement, ChildrenOrderedByNameIgnoreCaseUntilItIsAllThatDiffers) {
    TreeElement parent("parent", 0);
    for (const char* name : {"beta", "Alpha", "alpha", "Beta", "alpha2", "ALPHA"}) {
        // The true asks for the child to be placed in order as it is added; the names are given
        // unsorted so that each insertion has to find its place.
        parent.AddChild(std::make_shared<TreeElement>(name, 1), true);
    }
    std::vector<std::string> names;
    for (const auto& child : parent.m_Children) names.push_back(child->m_Name);
    // Ignoring case, the three spellings of alpha are equal and come before the longer alpha2.
    // Only among equals does case decide, small letters first, which is the opposite of plain byte
    // order.
    EXPECT_THAT(names, ElementsAre("alpha", "Alpha", "ALPHA", "alpha2", "beta", "Beta"));
}

TEST_F(SoundModel, TheTreeCanBeEditedButStaysATree) {
    const std::size_t count = Tree().treeElements.size();
    // RefusedC lies below Queue, so this move would make Queue its own ancestor. It is turned
    // down, and Queue keeps its depth of 1.
    TreeElementExtension::MoveElement(Tree().treeElements, Node("Queue"), Node("RefusedC").get(), false);
    EXPECT_EQ(Node("Queue")->m_Depth, 1);
    // An allowed move takes the whole branch along: with Long at depth 2, Refused comes to 3 and
    // RefusedC to 4.
    TreeElementExtension::MoveElement(Tree().treeElements, Node("Refused"), Node("Long").get(), false);
    EXPECT_EQ(Node("RefusedC")->m_Depth, 4);
    // Copies the list of pointers, so the later comparison notices a node added, dropped, replaced
    // or moved within the list, but not a changed field.
    const auto before = Tree().treeElements;
    TreeElementExtension::MoveElement(Tree().treeElements, ContainerNode(), Node("Long").get(), false);
    TreeElementExtension::MoveElement(Tree().treeElements, Node("Tone"), nullptr, false);
    // Claims Crowd as its parent but is in no list. The move has to go by the list, otherwise the
    // node would slip into the tree; the check of Long's children shows that it didn't.
    const auto stray = std::make_shared<ContainerTreeElement>();
    stray->m_Parent = Node("Crowd");
    TreeElementExtension::MoveElement(Tree().treeElements, stray, Node("Long").get(), false);
    EXPECT_EQ(Tree().treeElements, before);
    EXPECT_EQ(Node("Long")->m_Children.size(), 1);

    std::vector<std::string> below;
    // Takes in all levels below Crowd, including Hidden inside the folder. " itself" would be
    // added for a node of the tree; none carries it, so the results are clones and changing them
    // leaves the tree alone.
    for (const auto& clone : TreeElementExtension::GetChildren(*Node("Crowd"), Tree().treeElements))
        below.push_back(clone->m_Name + (clone == Node(clone->m_Name) ? " itself" : ""));
    EXPECT_THAT(below, ElementsAre("CrowdA", "CrowdB", "CrowdC", "Crowded", "Hidden"));
    // Only Crowd is given a new depth. The refresh goes on from it level by level: Crowded becomes
    // 6 and Hidden 7.
    Node("Crowd")->m_Depth = 5;
    TreeElementExtension::RefreshChildrenDepth(*Node("Crowd"));
    EXPECT_EQ(Node("Hidden")->m_Depth, 7);
    EXPECT_EQ(TreeElementExtension::GetChildrenCount(*Node("Parent"), Tree().treeElements), 5);
    EXPECT_EQ(Tree().treeElements.size(), count);

    std::string calls;
    // Name is captured by value, since the loop variable ends with each turn, and calls by
    // reference. The manager outlives this case, so the callbacks must be cleared before calls
    // goes out of scope.
    for (const char name : {'1', '2'})
        CodeEventManager::Instance().RegisterEvent(CodeEventType::CreateContainer, [&, name] { calls += name; });
    OVSoundArchitecture::Interface().SendCommand(CreateContainerCommand(Node("Parent"), ContainerType::BGM));
    // The callbacks run in the reverse order of their registration, once for the one container
    // created.
    EXPECT_EQ(calls, "21");
    EXPECT_TRUE(Node("BGMContainer0")->ContainerAs<BGMContainer>()->IsLoop());
    // After a clear the manager starts again without callbacks.
    CodeEventManager::Instance().Clear();
    CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::CreateContainer);
    EXPECT_EQ(calls, "21");
    // Creating a container leaves the flag down; it goes up only when it is set on the next line.
    EXPECT_FALSE(EditorPerfSave::GetHasAssetDontSave());
    EditorPerfSave::SetHasAssetDontSave(true);
    EXPECT_TRUE(EditorPerfSave::GetHasAssetDontSave());
    // The root in the list is passed over and stays. Parent goes with the five nodes counted below
    // it and the BGM container just created, seven in all; that container had raised the total by
    // one, so six fewer than at the start remain.
    OVSoundArchitecture::Interface().SendCommand(DeleteContainerCommand({Tree().GetRootItem(), Node("Parent")}));
    EXPECT_EQ(Tree().treeElements.size(), count - 6);

    // A node may lie at most one level below the one before it in the list. A jump to 9 has no
    // parent to hang from, and linking throws.
    Tree().treeElements.back()->m_Depth = 9;
    EXPECT_THROW(Tree().ListToTree(), std::invalid_argument);
}

TEST_F(SoundModel, PlayListsMoveTheirEntriesAndSurviveAPaste) {
    // The target is a gap in the list as it was before the move: taking A to 2 puts it in front of
    // C. Entries moved together keep their list order, whatever order they are named in, so {1, 0}
    // still gives AB. A position outside the list is ignored, and one named twice moves once.
    const std::tuple<std::vector<int>, int, const char*> moves[] = {{{0}, 2, "BACD"},    {{3}, 1, "ADBC"},
                                                                    {{1, 0}, 4, "CDAB"}, {{2, 3}, 0, "CDAB"},
                                                                    {{4}, 0, "ABCD"},    {{1, 1}, 0, "BACD"}};
    for (const auto& [from, to, order] : moves) {
        SequencePlayListBox list;
        for (const char* entry : {"A", "B", "C", "D"}) list.Add(entry);
        list.Move(from, to);
        EXPECT_EQ(fmt::to_string(fmt::join(list.PlayList(), "")), order);
    }
    // -1 and anything past the end both append, while a position further below zero inserts
    // nothing.
    const std::pair<int, const char*> inserts[] = {{-1, "ABX"}, {10, "ABX"}, {1, "AXB"}, {-2, "AB"}};
    for (const auto& [at, order] : inserts) {
        SequencePlayListBox list;
        for (const char* entry : {"A", "B"}) list.Add(entry);
        // Moves the step off 0 first; otherwise the check that InsertRange sets it back would pass
        // without it doing anything.
        ASSERT_TRUE(list.TryChangePlayIndex(1));
        // The range passed on only points at the text, so the string needs a name and must live
        // until the call is over.
        const std::string added = "X";
        list.InsertRange({&added, 1}, at);
        EXPECT_EQ(fmt::to_string(fmt::join(list.PlayList(), "")), order) << at;
        // The step goes back to the start in each case, even for -2, where the list itself didn't
        // change.
        EXPECT_EQ(list.PlayStepIndex(), 0) << at;
    }

    SequencePlayListBox pasted;
    EXPECT_FALSE(pasted.TryParseCloneIndexToPlayList(nullptr));
    // Lonely has no child at position 1, so {0, 1} fails as a whole: the valid 0 is not kept, and
    // no half-filled list is left.
    for (const std::vector<int>& positions : {std::vector{0, 1}, std::vector{-1}}) {
        pasted.cloneChildIndexList = positions;
        EXPECT_FALSE(pasted.TryParseCloneIndexToPlayList(Node("Lonely").get()));
        EXPECT_FALSE(pasted.HasPlayList());
    }
    pasted.cloneChildIndexList = {0};
    EXPECT_TRUE(pasted.TryParseCloneIndexToPlayList(Node("Lonely").get()));
    EXPECT_THAT(pasted.PlayList(), ElementsAre(Node("LonelyA")->GetUniqueID()));

    // Steps' list names Steps' children, which mean nothing under PingPong. The command that
    // follows turns the copied positions into ids of PingPong's own children, so it has to run
    // before the sound is played.
    Node("PingPong")->ContainerAs<SequenceContainer>()->_sequencePlayListBox =
        Node("Steps")->ContainerAs<SequenceContainer>()->_sequencePlayListBox.Clone();
    OVSoundArchitecture::Interface().SendCommand(CopyContainerPostProcessCommand(Node("PingPong")));
    Do("PingPong");
    // The copied order is c, a, b; PingPong walks it forth and back without repeating the turning
    // point, which gives c a b a c.
    EXPECT_EQ(Heard(), "cabac");
}

TEST_F(SoundModel, ClipBoxesKeepTheirChoiceAndForgiveABadIndex) {
    ReferenceAudioClipBox& box = *Node("Long")->ContainerAs<OVSoundConfig>()->AudioClipBox();
    EXPECT_EQ(box.GetAudioClipItemInfo()->GetActualLength(), 2);
    box.AddAudioClip("Long", nullptr);
    box.AddAudioClip("Long", nullptr);
    // Taking out a clip leaves the choice on one of those that remain, not on a position past the
    // end.
    box.RemoveByIndex(1);
    EXPECT_EQ(box.useIndex, 1);
    // Set directly, past any check the box makes. Reading with such an index gives null, which the
    // player below has to cope with.
    box.useIndex = 7;
    EXPECT_EQ(box.GetAudioClipItemInfo(), nullptr);

    // Log lines are written only while this is on, so it has to be set before the sound is played.
    SoundGlobalSetting::Instance().audioLog = true;
    Do("Long");
    // The event runs without a clip: it stays silent and reports the container by name instead of
    // stopping.
    EXPECT_EQ(Level().x, 0);
    EXPECT_TRUE(log.Contains("音效日志 : 要播放的容器 Long 不存在音效资源"));
}

TEST_F(SoundModel, ACurveMovedToAnotherPropertyAnswersForThatOneAtOnce) {
    const auto glide = GameSyncsAsset::GetElementByName(GameSyncsAsset::Instance().gameParameterElements, "Glide");
    ASSERT_TRUE(glide);
    const GameSyncsAsset& syncs = GameSyncsAsset::Instance();
    std::shared_ptr<RTPCXAxis> axis;
    // Holds text from the start, and after a hit it holds the name found, so the failed lookup
    // further down has something to clear.
    std::string name = "stale";
    EXPECT_TRUE(syncs.TryGetXAxisByUniqueID(glide->UniqueID(), axis) && axis == glide->xAxis);
    EXPECT_TRUE(syncs.TryGetAxisNameByUniqueID(glide->UniqueID(), name) && name == "Glide");
    // Axis still points at Glide from the lookup above. Its being null afterwards shows that a
    // miss resets the result and doesn't leave the last hit in it.
    EXPECT_FALSE(syncs.TryGetXAxisByName("Nothing", axis) || axis);
    EXPECT_FALSE(syncs.TryGetAxisNameByUniqueID("nothing", name) || !name.empty());
    EXPECT_TRUE(syncs.TryGetXAxisByName("Glide", axis) && axis == glide->xAxis);
    RTPCItem item;
    item.SetXUniqueID(glide->UniqueID());
    item.SetYType(CurveYAxisType::Volume);
    // The default curve of a volume is flat at no change; that of a pitch starts at its lowest.
    EXPECT_EQ(item.GetVolume(), 0);
    // An item answers only for the property it is set to; asked for another, it gives 0, which
    // means no change.
    EXPECT_EQ(item.GetPitch(), 0);
    item.SetYType(CurveYAxisType::Pitch);
    // Flat, so the result doesn't depend on where Glide stands. A height of 0.25 is a quarter of
    // the way from -3 to 3, and -3 + 0.25 * 6 is -1.5.
    item.animationCurve = engine::Curve({{0, 0.25f}, {1, 0.25f}});
    EXPECT_FLOAT_EQ(item.GetPitch(), -1.5f);
    EXPECT_EQ(item.GetVolume(), 0);
}

TEST_F(SoundModel, AxesGlideByFrames) {
    RTPCXAxis axis;
    // Set before anything reads the axis, because the first read takes the default over as the
    // value.
    axis.defaultValue = 100;
    axis.interpolationMode = InterpolationMode::FilteringOverTime;
    axis.SetFilteringRelease(4);
    // The way from 100 to 0 is cut into four steps of 25. The first is taken by this call itself,
    // which is why 75 is read before any tick.
    axis.ModifyCurValue(0);
    for (const float value : {75, 50, 25}) {
        EXPECT_EQ(axis.CurValue(), value);
        Tick(1, 1);
    }
    axis.ModifyCurValue(80);
    Tick(3);
    EXPECT_EQ(axis.CurValue(), 80);
    // A value that is no number is ignored, rather than glided towards for ever.
    axis.ModifyCurValue(std::numeric_limits<float>::quiet_NaN());
    Tick(3);
    EXPECT_EQ(axis.CurValue(), 80);
    // The step is worked out anew from the distance: 80 to 76 in four steps is 1 each, so 79 is
    // reached at once.
    axis.ModifyCurValue(76);
    EXPECT_EQ(axis.CurValue(), 79);
    Tick(4);
    EXPECT_EQ(axis.CurValue(), 76);
    // A value set at once leaves a glide that is running to go on from there.
    axis.ModifyCurValue(60);
    EXPECT_EQ(axis.CurValue(), 72);
    axis.interpolationMode = InterpolationMode::None;
    // With interpolation off the value is taken over at once, but the glide begun above still
    // runs: the next frame takes its step of 4 from 90, giving 86.
    axis.ModifyCurValue(90);
    EXPECT_EQ(axis.CurValue(), 90);
    Tick(1, 1);
    EXPECT_EQ(axis.CurValue(), 86);
    Tick(8);
    // Steps of 4 from 86 reach 62 and would then pass the target; the last one is cut short, so
    // the glide ends on 60 exactly.
    EXPECT_EQ(axis.CurValue(), 60);
    // An empty range would make the ratio a division by zero; it is read as 0 instead.
    axis.minValue = axis.maxValue;
    EXPECT_EQ(axis.CurValueRatio(), 0);

    // The first read fixes the default as the value.
    RTPCXAxis read;
    EXPECT_EQ(read.CurValue(), 50);
    read.defaultValue = 20;
    EXPECT_EQ(read.CurValue(), 50);
}

TEST_F(SoundModel, TheCaptureLogRecordsOnlyWhileItIsMonitored) {
    // Keeps a reference to the model's list, so the same variable shows each line added later in
    // the case.
    const auto& lines = MyGetModel<CaptureLogModel>()->DataList();
    Do("Steps");
    Heard();
    EXPECT_TRUE(lines.empty());

    // The same event is run again with nothing else changed, so the lines that now appear are due
    // to this switch alone.
    Runtime().isMonitored = true;
    Do("Steps");
    Heard();
    std::vector<std::string> texts;
    for (const CaptureLogItem& line : lines) texts.push_back(line.captureLogDescription + ":" + line.bindName);
    EXPECT_THAT(texts, ElementsAre("Event Triggered:Steps", "Play:Steps", "Playing:StepsA", "End Reached:StepsA",
                                   "Event Finished:"));
    EXPECT_TRUE(lines[2].IsMatchTextFilter("stepsa"));
    CaptureLogItem named = lines[2];
    named.bindName = "Écho ЗВУК";
    // Case is folded beyond ASCII, for accented Latin and for Cyrillic letters alike.
    EXPECT_TRUE(named.IsMatchTextFilter("écho звук"));
    EXPECT_TRUE(StringExtension::LowerIsEqual("ÉCHO", "écho"));
    // The number is a set of bits, one for each kind of line: 5 is bits 0 and 2, and the first
    // line's bit is neither of them. Further down, 8 is bit 3, the MaskIndex of a delayed action.
    const std::vector<bool> fiveMask = CaptureLogLayerChanged(5).layerMaskList;
    const std::vector<bool> noLayers;
    EXPECT_FALSE(lines[0].IsMatchLayer(&fiveMask));
    // No mask at all means that nothing is filtered out, whereas a mask without entries lets
    // nothing through.
    EXPECT_TRUE(lines[0].IsMatchLayer(nullptr));
    EXPECT_FALSE(lines[0].IsMatchLayer(&noLayers));

    // Reports that name no element are dropped.
    const auto chain = std::make_shared<const PropagationChainArg>();
    MySendEvent(RegisterOneCaptureLogData{chain, 1});
    MySendEvent(SendCaptureLogPlayingEvent{chain, nullptr});
    MySendEvent(SendCaptureLogContinueEvent{chain, nullptr, true});
    // texts still holds the five lines copied above, so equal sizes mean that none of the three
    // messages added one.
    EXPECT_EQ(lines.size(), texts.size());

    // Each time a leaf is announced as continuing, one report of it as playing is not logged.
    const ContainerNode tone = Node("Tone");
    // Two announcements against three playing reports: the first two reports are swallowed, one
    // for each announcement, and the third is logged. That makes three new lines, the last three
    // of the list.
    for (int i = 0; i < 2; ++i) MySendEvent(SendCaptureLogContinueEvent{chain, tone, true});
    for (int i = 0; i < 3; ++i) MySendEvent(SendCaptureLogPlayingEvent{chain, tone});
    texts.clear();
    for (std::size_t i = lines.size() - 3; i < lines.size(); ++i)
        texts.push_back(lines[i].captureLogDescription + ":" + lines[i].bindName);
    EXPECT_THAT(texts, ElementsAre("Play Continue:Tone", "Play Continue:Tone", "Playing:Tone"));

    // A line sent from its parts, the kind of its object given by the kind of a container.
    CaptureLogUtility::SendEvent(chain, CaptureLogType::ActionDelayed, CaptureDescription::Paused,
                                 ContainerType::SoundSFX, "Tone", "!");
    // A copy, so that the checks below don't depend on the list, which may grow and move its
    // lines.
    const CaptureLogItem paused = lines.back().Clone();
    // The last argument is put straight after the description, before the name.
    EXPECT_EQ(paused.captureLogDescription + ":" + paused.bindName, "Paused!:Tone");
    EXPECT_EQ(paused.captureLogObjectType, CaptureLogObjectType::Sfx);
    EXPECT_EQ(paused.captureLogType.MaskIndex(), 3);
    const std::vector<bool> eightMask = CaptureLogLayerChanged(8).layerMaskList;
    EXPECT_TRUE(paused.IsMatchLayer(&eightMask));
    EXPECT_THAT(CaptureLogType::GetString(),
                ElementsAre("Notification", "Event", "Action Triggered", "Action Delayed"));
    // The two roots compare equal and can still be told apart by their category, so == alone isn't
    // enough to know which tree a root belongs to.
    EXPECT_EQ(CaptureLogObjectType::Root, CaptureLogObjectType::EventRoot);
    EXPECT_FALSE(CaptureLogObjectType::Root.IsSameCategories(CaptureLogObjectType::EventRoot));
    EXPECT_EQ(CaptureLogObjectType::ConvertCaptureLogObjectType(ContainerType::SoundEmpty), CaptureLogObjectType::None);
    // A value outside the enumeration has no text of its own and falls back to the one given.
    EXPECT_EQ(CaptureDescription::GetDescription(ExecuteSoundType(17), "x"), "x");
    Runtime().isMonitored = false;
}

TEST_F(SoundModel, TheTreesAreLinkedWhenFirstReadAndABadListFailsOnlyItsFirstReader) {
    // The loaded assets are already linked. They are released and the cached pointers reset, so
    // that the project is read anew with its parents not yet set.
    engine::Resources().Release(*OVSoundResources::instance());
    engine::Resources().Release(*OVSoundResources::Tree());
    engine::Resources().Release(*OVSoundResources::instance()->mixerListAsset());
    OVSoundResources::ResetOvSoundResources();
    OVSoundResources& project = *OVSoundResources::instance();
    MixerListAsset& mixers = *project.mixerListAsset();
    // Fetching the mixers and finding an event by name, as below, both work on the unlinked lists.
    EXPECT_EQ(mixers.mixerList.at(1)->parent(), nullptr);
    ASSERT_TRUE(project.GetSoundEventByName("Long"));

    // Spoils only the mixers, but reading the events links all the trees together, so it is the
    // reader of the events that gets the exception.
    mixers.mixerList.back()->m_Depth = 9;
    EXPECT_THROW(project.eventListAsset(), std::invalid_argument);
    EXPECT_NO_THROW(project.treeAsset());
    // The failed attempt isn't repeated: the next reader gets its tree without an exception and
    // without parents. Putting the depth right and calling UpdateSerialize doesn't link it either,
    // so code that comes after a failure has to expect null parents.
    EXPECT_EQ(project.treeAsset()->treeElements.at(1)->parent(), nullptr);
    mixers.mixerList.back()->m_Depth = 2;
    project.UpdateSerialize();
    EXPECT_EQ(project.treeAsset()->treeElements.at(1)->parent(), nullptr);
}

TEST_F(SoundModel, EachListIsLinkedBelowAHiddenRootOfItsOwnWhichStaysWhileTheProjectDoes) {
    OVSoundResources& project = *OVSoundResources::instance();
    const auto audioRoot = std::dynamic_pointer_cast<AudioTreeElement>(Tree().GetRootItem()->parent());
    ASSERT_NE(audioRoot, nullptr);
    EXPECT_EQ(audioRoot->m_Name, "Root");
    EXPECT_EQ(audioRoot->m_Depth, -1);
    EXPECT_EQ(audioRoot->audioTreeType, AudioTreeType::Root);
    // Containers and mixers hang below the same hidden root, while the events have one of their
    // own type.
    EXPECT_EQ(project.mixerListAsset()->GetRootItem()->parent(), audioRoot);
    const auto eventRoot = std::dynamic_pointer_cast<EventElement>(OVSoundResources::Events()->GetRootItem()->parent());
    ASSERT_NE(eventRoot, nullptr);
    EXPECT_EQ(eventRoot->soundEventType, SoundEventType::Root);
    // Every list that is asked for has a root of its own.
    EXPECT_NE(project.GetAudioFullTreeData().front(), audioRoot);
    EXPECT_NE(project.GetEventFullData().front(), eventRoot);
    // Both lists live until the comparison is done, so the second root can't have been given the
    // address of the first.
    EXPECT_NE(project.GetAudioFullTreeData().front(), project.GetAudioFullTreeData().front());
}

TEST_F(SoundModel, ANodesAssetIsLookedForBelowTheAudioRootAsItStands) {
    // With no audio root, the path begins with the project's own folders.
    SoundGlobalSetting::Instance().audioLog = true;
    // The path is put together when the asset is asked for, not when the node is made, so the
    // settings may change in between.
    SoundGlobalSetting::Instance().rootPath.clear();
    const ContainerTreeElement sound(nullptr, "Stray", 1, ContainerType::SoundSFX);
    EventElement event(nullptr, SoundEventType::SoundEvent, "Astray", 1);
    EXPECT_EQ(sound.referenceContainer(), nullptr);
    EXPECT_EQ(event.referenceEvent(), nullptr);
    EXPECT_TRUE(log.Contains("容器根据路径OVSound/Containers/Stray.asset未加载到"));
    EXPECT_TRUE(log.Contains("事件根据路径OVSound/Events/Astray.asset未加载到"));
    // An empty root path is not an error in itself; only the assets that weren't found are
    // reported, with the path that was tried.
    EXPECT_FALSE(log.Contains("没有获取到音效模块有效根路径"));
    log.Take();

    // A mixer group that wasn't found is looked for again where the mixer lies once the root is back.
    SoundGlobalSetting::Instance().rootPath = "Elsewhere/";
    const MixerTreeElement bus("SFX", 1, AudioMixerType::Group);
    // The miss is not remembered. The same object finds its group once the path is right, so a
    // node needn't be rebuilt after the root has changed.
    EXPECT_EQ(bus.audioMixer(), nullptr);
    SoundGlobalSetting::Instance().rootPath = "Assets/Game/";
    ASSERT_NE(bus.audioMixer(), nullptr);
    EXPECT_EQ(bus.audioMixer()->Name(), "SFX");
}

TEST_F(SoundModel, AContainerJoinsItsParentAndATreeWithoutARootGetsOneFirst) {
    TreeAsset tree;
    const ContainerNode made = tree.AddContainerInRoot(ContainerType::SoundSFX, "Fresh");
    ASSERT_NE(made, nullptr);
    // One call adds two nodes: the root, put in front because a child needs something to hang
    // from, and then the container.
    ASSERT_EQ(tree.treeElements.size(), 2);
    const ContainerNode root = tree.RootItem();
    EXPECT_EQ(root->m_Name, "Audio_Mixer");
    EXPECT_EQ(root->containerType, ContainerType::Root);
    EXPECT_EQ(root->audioTreeType, AudioTreeType::Containers);
    EXPECT_TRUE(root->searchData.isShowAllChildren);
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(made->m_Depth, 1);
    EXPECT_EQ(tree.treeElements.back(), made);
}

TEST_F(SoundModel, GameSyncsWhoseDepthsMakeNoTreeAreReportedOnceAndTheOtherListsServe) {
    // The project's bundle gives way to one that holds only game syncs, whose states skip a level.
    ReplaceSoundBundleWithGameSyncs(support::Yaml(R"(
        stateElements:
          - {name: Root, depth: -1, elementType: Root}
          - {name: Mood, depth: 0, elementType: Group}
          - {name: Calm, depth: 2, elementType: MinUnit}
        switchElements:
          - {name: Root, depth: -1, elementType: Root}
          - {name: Ground, depth: 0, elementType: Group}
          - {name: Grass, depth: 1, elementType: MinUnit, uniqueID: grass}
    )"));
    // Resetting comes after the bundle is replaced; otherwise the accessors would go on giving the
    // assets loaded before.
    OVSoundResources::ResetOvSoundResources();
    SoundGlobalSetting::Instance().audioLog = true;
    // Empties the log so that the counts below start from zero.
    log.Take();

    const GameSyncsAsset* syncs = nullptr;
    // The first access links the lists. Calm at depth 2 right after Mood at 0 can't be linked, and
    // that is logged under the list's name instead of being thrown.
    ASSERT_NO_THROW(syncs = &GameSyncsAsset::Instance());
    EXPECT_EQ(log.Count("stateElements"), 1);
    // The bad list stays readable by name but has no links, while the switches after it are linked
    // as usual.
    EXPECT_FALSE(syncs->GetElementByName(syncs->stateElements, "Mood")->HasChildren());
    EXPECT_EQ(syncs->GetSwitchElementByGuid("grass")->parent()->m_Name, "Ground");
    ASSERT_NO_THROW(EXPECT_EQ(&GameSyncsAsset::Instance(), syncs));
    // Still one line: the second access gives the same object and doesn't try the bad list again.
    EXPECT_EQ(log.Count("stateElements"), 1);
    log.Take();
}

TEST_F(SoundModel, NewContainersTakeTheSettingsOfTheirKind) {
    struct Case {
        ContainerType type;
        bool limited;
        bool loops;
    };
    for (const auto& [type, limited, loops] :
         {Case{ContainerType::SoundSFX, false, false}, Case{ContainerType::BGM, true, true},
          Case{ContainerType::SoundVoice, true, false}}) {
        const auto container =
            std::dynamic_pointer_cast<OVSoundConfig>(TreeAsset::CreateProjectAsset(type, "New.asset"));
        ASSERT_TRUE(container);
        EXPECT_EQ(container->GetContainerType(), type);
        EXPECT_EQ(container->mSoundSourceConfig.GetAudioLimitBox().limitSound, limited) << engine::EnumName(type);
        EXPECT_EQ(container->IsLoop(), loops) << engine::EnumName(type);
        // Both values lie outside their range and are held at its edge, -120 at -96 and 4 at 3.
        // -96 is also the level that DBToVolume turns into silence.
        container->SetBasicContainerVolume(-120);
        container->SetBasicContainerPitch(4);
        EXPECT_EQ(container->GetVolumeNew(), -96);
        EXPECT_EQ(container->GetPitchNew(), 3);
    }
    const auto voice = std::dynamic_pointer_cast<SoundVoiceContainer>(
        TreeAsset::CreateProjectAsset(ContainerType::SoundVoice, "New.asset"));
    EXPECT_EQ(voice->mReferenceMultiAudioClipBox.clipInfoList.size(), 1);
    EXPECT_EQ(voice->mReferenceMultiAudioClipBox.GetUseIndex(ORVIK::OVLanguage::Korean), 0);

    // Adding a clip for a language makes its box and puts the new reference in use; other languages stay without one.
    ReferenceMultiAudioClipBox& languages = voice->mReferenceMultiAudioClipBox;
    languages.AddAudioClip(ORVIK::OVLanguage::French, "Line", nullptr);
    languages.AddAudioClip(ORVIK::OVLanguage::French, "Line", nullptr);
    // Setting a clip in a language without a box does nothing: there are still two boxes, the one
    // the container began with and the French one.
    languages.SetAudioClipByIndex(ORVIK::OVLanguage::German, "Line", 0, nullptr);
    EXPECT_EQ(languages.clipInfoList.size(), 2);
    EXPECT_EQ(languages.GetAllReferenceAudioClipNameList(ORVIK::OVLanguage::French)->size(), 2);
    EXPECT_EQ(languages.GetUseIndex(ORVIK::OVLanguage::French), 1);
    // "null" means that a reference is there but has no clip; German, without a box, gives no
    // value at all. Callers have to tell the two apart.
    EXPECT_EQ(languages.GetClipName(ORVIK::OVLanguage::French), "null");
    EXPECT_EQ(languages.GetClipName(ORVIK::OVLanguage::German), std::nullopt);
    EXPECT_EQ(languages.GetAudioClipName(ORVIK::OVLanguage::German, 0), "");
}

TEST_F(SoundModel, NodesCloneByKindAndFindAChildWithoutDrawingIds) {
    const ContainerNode parent = Node("Parent");
    const ContainerNode child = Node("Tone");
    // Asking for an id uses one up. If the next one asked for is exactly one higher, the search in
    // between drew none.
    const int before = IDHelper::TreeElementTempID();
    int index = -1;
    EXPECT_TRUE(parent->TryGetChildIndex(*child, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(IDHelper::TreeElementTempID(), before + 1);
    EXPECT_FALSE(parent->TryGetChildIndex(*Node("Slope"), index));
    EXPECT_EQ(index, -1);
    // Set away from -1 so that the next check shows the failed search writing it, not a value left
    // over from before.
    index = 0;
    EXPECT_FALSE(child->TryGetChildIndex(*parent, index));
    EXPECT_EQ(index, -1);

    // Siblings whose ids were never drawn all hold the same empty id; each is still found at its own place.
    const auto folder = std::make_shared<TreeElement>("Folder", 0);
    const auto first = std::make_shared<TreeElement>("First", 1);
    const auto second = std::make_shared<TreeElement>("Second", 1);
    folder->AddChild(first);
    folder->AddChild(second);
    const int idsBefore = IDHelper::TreeElementTempID();
    EXPECT_TRUE(folder->TryGetChildIndex(*second, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(folder->TryGetChildIndex(*first, index));
    EXPECT_EQ(index, 0);
    // The stranger's id is as empty as those of the two children, so a search by id would wrongly
    // find the first. It has to go by the object itself.
    EXPECT_FALSE(folder->TryGetChildIndex(TreeElement("Stranger", 1), index));
    EXPECT_EQ(IDHelper::TreeElementTempID(), idsBefore + 1);

    SoundGlobalSetting::Instance().audioLog = true;
    // The plain base class has no kind to copy, so cloning it gives null and a log line. Callers
    // have to check the result.
    EXPECT_EQ(TreeElement("plain", 0).Clone(), nullptr);
    EXPECT_EQ(TreeElementExtension::GetCloneTreeElement(TreeElement("plain", 0)), nullptr);
    EXPECT_TRUE(log.Contains("clone 节点无效!"));
    const auto clone = TreeElementExtension::GetCloneTreeElement(*child);
    // A container's clone keeps both ids, so an id alone doesn't tell it from the original.
    EXPECT_EQ(clone->GetUniqueID(), child->GetUniqueID());
    EXPECT_EQ(clone->TreeTempID(), child->TreeTempID());

    // Which tree a node is of is stored with it, and its clone keeps that; a mixer group's clone can be selected.
    ContainerTreeElement loose("Loose", 1, ContainerType::SoundSFX);
    EXPECT_EQ(loose.audioTreeType, AudioTreeType::Root);
    EXPECT_EQ(std::static_pointer_cast<AudioTreeElement>(loose.Clone())->audioTreeType, AudioTreeType::Root);
    // Read as stored data would be, because the constructor leaves the field at Root. The clone
    // taking Mixers over shows that the field is copied, not set by the clone's type.
    engine::FieldTableOf<ContainerTreeElement>().Read(&loose, support::Yaml("{audioTreeType: Mixers}"), {});
    EXPECT_EQ(std::static_pointer_cast<AudioTreeElement>(loose.Clone())->audioTreeType, AudioTreeType::Mixers);
    EXPECT_EQ(clone->audioTreeType, AudioTreeType::Containers);
    MixerTreeElement bus("Bus", 2, AudioMixerType::Group);
    // Cleared so that the clone's true can't have been copied from the original.
    bus.CanSelect = false;
    const auto busClone = std::static_pointer_cast<MixerTreeElement>(bus.Clone());
    EXPECT_EQ(busClone->audioTreeType, AudioTreeType::Mixers);
    EXPECT_EQ(busClone->audioMixerType, AudioMixerType::Group);
    EXPECT_TRUE(busClone->CanSelect);

    // A copied state group edits the transitions of the group it was copied from.
    StateElement group("Mood", 0, GameSyncsElementType::Group);
    group.TransitionData().transitionList.push_back({});
    const auto groupClone = std::dynamic_pointer_cast<StateElement>(group.Clone());
    // The same object, not an equal one: a transition added through the clone appears in the
    // original too.
    EXPECT_EQ(&groupClone->TransitionData(), &group.TransitionData());
    EXPECT_EQ(groupClone->TransitionData().transitionList.size(), 1);

    // A switch group's clone is chosen by the same parameter; any other switch element's by none.
    for (const auto kind : {GameSyncsElementType::Group, GameSyncsElementType::MinUnit}) {
        SwitchElement element("Ground", 0, kind);
        element.useGameParameter = true;
        element.selectGameParameter = "speed";
        // Filled for both kinds, so an empty field in the MinUnit's clone means that it was left
        // out on purpose.
        element.useGameParameterData.push_back({"grass", {{0, 1}}});
        const auto copy = std::static_pointer_cast<SwitchElement>(element.Clone());
        const bool isGroup = kind == GameSyncsElementType::Group;
        EXPECT_EQ(copy->useGameParameter, isGroup);
        EXPECT_EQ(copy->selectGameParameter, isGroup ? "speed" : "");
        EXPECT_EQ(copy->UseGameParameterData().size(), isGroup ? 1 : 0);
        // Unlike a container's clone, a switch element's gets an id of its own.
        EXPECT_NE(copy->UniqueID(), element.UniqueID());
    }
}

TEST_F(SoundModel, TheToolFindsIncompleteEventsAndTheUsersOfAClip) {
    const auto node = OVSoundResources::Events()->GetElementByName("StopLong");
    // The check looks at the selected element, so the selection has to be sent first.
    MySendEvent(CurrentSelectElement{node});
    MySendEvent<ElementStateCheck>();
    EXPECT_FALSE(node->referenceEvent()->isShowRed);
    node->OnContainerDelete(Node("Long")->GetUniqueID());
    // The mark isn't updated when the reference is lost; it changes only when the check is asked
    // for again.
    MySendEvent<ElementStateCheck>();
    EXPECT_TRUE(node->referenceEvent()->isShowRed);

    const auto index = MyGetModel<ContainerAudioClipModel>();
    // Builds the table from clip to containers, so it has to come before any lookup by guid.
    index->InitAudioData();
    // The lookup starts from Slope's own clip, and Slope is among the users found.
    EXPECT_THAT(*index->GetElementsByGuid(Node("Slope")->GetAudioClipItemInfo()->audioClipGuid),
                ElementsAre(Node("Slope"), Node("Delayed"), Node("Thrice"), Node("Lapped")));
}

}  // namespace
}  // namespace OVLibrarySound
