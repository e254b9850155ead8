/*
 * Keeps the order in which a sequence container plays its children and steps a position through
 * it. SequencePlayIndexInfo holds the stepping rule, and SequencePlayListBox borrows it for its
 * own stored position. Entries are unique ids, resolved to containers on demand. A cloned list
 * first carries child positions instead of ids, and has to be parsed against the cloned container
 * before it has entries.
 */
#include "sound/model/containers/sequence_play_list.hpp"

#include "sound/model/containers/group_containers.hpp"
#include "sound/model/events/container_reference.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/model/runtime_links.hpp"
#include "sound/model/util/find.hpp"

namespace OVLibrarySound {

void SequencePlayIndexInfo::Init(std::shared_ptr<SequenceContainer> container) {
    sequenceContainer = std::move(container);
    isRevering = false;
    // Read before the reset below, so that this cursor starts from the container's current index.
    playContinueIndex = sequenceContainer->GetPlayIndex();
    if (sequenceContainer->GetPlayMode() == PlayModeType::Continue) sequenceContainer->ResetIndex();
}

// Returns true when the step completes a round. In the back-and-forth mode three entries run 0, 1,
// 2, 1, 0, and the next step goes to 1 and returns true, so neither end plays twice in a row.
// Fewer than two entries take the restart branch, because count - 2 and the fixed 1 would lie
// outside the list.
bool SequencePlayIndexInfo::Advance(SequenceMode mode, int count) {
    if (mode == SequenceMode::Restart || count < 2) {
        const int next = playContinueIndex + 1;
        const bool isRound = next >= count;
        playContinueIndex = isRound || next < 0 ? 0 : next;
        return isRound;
    }
    if (!isRevering) {
        if (playContinueIndex + 1 < count) {
            ++playContinueIndex;
        } else {
            isRevering = true;
            playContinueIndex = count - 2;
        }
        return false;
    }
    if (playContinueIndex - 1 >= 0) {
        --playContinueIndex;
        return false;
    }
    isRevering = false;
    playContinueIndex = 1;
    return true;
}

void SequencePlayListBox::Describe(engine::Fields<SequencePlayListBox>& fields) {
    fields.Add("playList", &SequencePlayListBox::playList).Add("playStepIndex", &SequencePlayListBox::playStepIndex);
}

std::shared_ptr<ContainerTreeElement> SequencePlayListBox::GetItemByIndex(int index) const {
    return HasIndex(playList, index) ? OVSoundResources::FindContainer(playList[index]) : nullptr;
}

bool SequencePlayListBox::TryGetPlayListToTreeElement(std::vector<std::shared_ptr<ContainerTreeElement>>& nodes) const {
    nodes.clear();
    for (const std::string& id : playList) {
        auto node = RunTimeReferenceContainerManager::Instance().GetElementByUniqueID(id);
        // On failure nodes still holds the entries found before the missing one, so it is complete
        // only when the result is true.
        if (!node) return false;
        nodes.push_back(std::move(node));
    }
    return true;
}

void SequencePlayListBox::NextIndex(SequenceMode mode) {
    // A temporary cursor without a container does the step; position and direction are both copied
    // back, and the end of a round is not reported.
    SequencePlayIndexInfo cursor{playStepIndex, isRevering};
    cursor.Advance(mode, Count());
    playStepIndex = cursor.playContinueIndex;
    isRevering = cursor.isRevering;
}

void SequencePlayListBox::ResetPlayStepIndex() {
    playStepIndex = 0;
    MySendEvent<ResetPlayStepIndexEvent>();
}

void SequencePlayListBox::ZeroPlayListIndex() {
    // Keeps -1, which Remove sets when the list becomes empty, and sends no event, unlike
    // ResetPlayStepIndex.
    if (playStepIndex != -1) playStepIndex = 0;
}

bool SequencePlayListBox::TryChangePlayIndex(int index) {
    if (!HasIndex(playList, index)) return false;
    playStepIndex = index;
    return true;
}

int SequencePlayListBox::GetIndexRestartMode() {
    // Steps before it answers, so a position of -1 yields entry 0 and the last entry yields 0
    // again.
    NextIndex(SequenceMode::Restart);
    return playStepIndex;
}

int SequencePlayListBox::ReverseIndex() {
    // Wraps at the front: of four entries, 2 goes to 1 and 0 goes to 3. In an empty list the
    // target is -1, which is refused, and the position becomes 0.
    if (!TryChangePlayIndex((playStepIndex > 0 ? playStepIndex : Count()) - 1)) playStepIndex = 0;
    return playStepIndex;
}

void SequencePlayListBox::InsertRange(std::span<const std::string> uniqueIDList, int insertIndex) {
    playStepIndex = 0;
    // There is no place before the first entry to insert at.
    if (insertIndex < -1) return;
    // An index of -1 or one past the last entry appends. The span must not refer to playList
    // itself, since inserting may move its strings.
    const auto place = HasIndex(playList, insertIndex) ? playList.begin() + insertIndex : playList.end();
    playList.insert(place, uniqueIDList.begin(), uniqueIDList.end());
}

void SequencePlayListBox::Remove(int index) {
    if (!HasIndex(playList, index)) return;
    playList.erase(playList.begin() + index);
    playStepIndex = HasPlayList() ? 0 : -1;
}

void SequencePlayListBox::Remove(const std::vector<int>& indexList) {
    for (const int index : indexList) Remove(index);
}

// The target counts positions in the old list: moving entry 0 of A, B, C, D to 3 gives B, C, A, D.
// Moved entries keep their list order, whatever the order of origIndexList, and a repeated index
// changes nothing. All indexes are checked first, because the loop empties the strings of
// playList.
bool SequencePlayListBox::Move(std::vector<int> origIndexList, int targetIndex) {
    const auto isEntry = [this](int index) { return HasIndex(playList, index); };
    if (targetIndex < 0 || targetIndex > Count() || !std::ranges::all_of(origIndexList, isEntry)) return false;
    std::vector<std::string> before, moved, after;
    for (int i = 0; i < Count(); ++i) {
        const bool isMoved = std::ranges::count(origIndexList, i) > 0;
        (isMoved ? moved : i < targetIndex ? before : after).push_back(std::move(playList[i]));
    }
    playList = std::move(before);
    std::ranges::move(moved, std::back_inserter(playList));
    std::ranges::move(after, std::back_inserter(playList));
    return true;
}

// The copy's playList stays empty, as the ids name the original's children;
// TryParseCloneIndexToPlayList fills it from the positions.
SequencePlayListBox SequencePlayListBox::Clone() const {
    SequencePlayListBox copy;
    copy.playStepIndex = playStepIndex;
    copy.cloneChildIndexList = CloneChildIndexList();
    return copy;
}

std::vector<int> SequencePlayListBox::CloneChildIndexList() const {
    std::vector<int> positions;
    for (int i = 0; i < Count(); ++i) {
        const auto node = GetItemByIndex(i);
        int position = -1;
        // Each position is counted within the node's own parent. An entry that cannot be placed
        // throws, so no clone is made with a gap in its order.
        if (!node || !node->parent() || !node->parent()->TryGetChildIndex(*node, position))
            throw std::runtime_error("没有找到对应的child的index");
        positions.push_back(position);
    }
    return positions;
}

// Expects an empty playList, as Clone leaves it, because the ids are appended and the sizes then
// compared. A child that cannot be had clears the whole list and gives false, rather than keeping
// a shortened order.
bool SequencePlayListBox::TryParseCloneIndexToPlayList(const ContainerTreeElement* node) {
    if (!node) return false;
    if (cloneChildIndexList.empty()) return true;
    if (!std::ranges::all_of(cloneChildIndexList, [&](int index) { return HasIndex(node->m_Children, index); }))
        return false;
    for (const int index : cloneChildIndexList) {
        if (const auto child = node->ChildContainer(index)) playList.push_back(child->GetUniqueID());
    }
    if (playList.size() != cloneChildIndexList.size()) playList.clear();
    return HasPlayList();
}

}  // namespace OVLibrarySound
