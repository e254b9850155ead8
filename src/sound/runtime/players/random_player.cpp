/*
 * Chooses children at random by drawing from a list of candidate positions and putting barred ones
 * aside until a permitted one turns up. GetAChild selects whose state is used, the container's in
 * step mode or the player's own otherwise, lets GetIndex draw, and then updates the repeat
 * counters. After a child ends, IsContinuePlay decides whether the cycle goes on, starts over or
 * is finished.
 */
#include "sound/runtime/players/random_player.hpp"

#include <numeric>

#include "engine/core/random.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

ContainerNode RandomContainerPlayer::GetAChild(const ContainerNode& element) {
    if (!HasChildren()) return nullptr;
    const auto asset = element->referenceContainer();
    if (!asset) {
        SoundLog::LogError("element引用的Asset为null", LogTag::SystemLog);
        return nullptr;
    }
    auto* random = dynamic_cast<RandomContainer*>(asset.get());
    if (!random) return nullptr;
    if (!_childIndexData) _childIndexData.emplace();
    const int childCount = static_cast<int>(element->m_Children.size());
    const bool shuffle = random->mRandomMode == RandomMode::Shuffle;
    const bool isStep = random->GetPlayMode() == PlayModeType::Step;

    if (random->avoidRepeatingLast) {
        // Capped so that at least one child stays outside the bar: with 3 children and a lastCount
        // of 5, only the latest 2 are barred.
        if (_needLastCount == -1) _needLastCount = std::min(random->lastCount, childCount - 1);
        if (!_childElementData) _childElementData.emplace();
        _targetChildElementData = isStep ? &random->ChildElementData() : &*_childElementData;
    }
    const int index = isStep ? GetIndex(random->ChildIndexData(), childCount, random->LastIndex, shuffle)
                             : GetIndex(*_childIndexData, childCount, _lastIndex, shuffle);
    // Done after the draw, since GetIndex must judge by the earlier picks alone.
    if (random->avoidRepeatingLast) RefreshChildElementData(index);
    return element->ChildContainer(index);
}

// In a shuffle of 3 with last at 2, an empty list is refilled to 0, 1, 2. If 2 is drawn, it is put
// aside; if 0 follows, 2 returns, 0 becomes last and leaves, and 1 and 2 remain for the next
// picks. Without shuffle the list stays full between picks.
int RandomContainerPlayer::GetIndex(std::vector<int>& candidates, int childCount, int& last, bool shuffle) {
    if (childCount <= 1) return 0;
    if (candidates.empty()) {
        candidates.resize(childCount);
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    const auto isBarred = [&](int index) {
        if (shuffle && index == last) return true;
        const ChildElementData* counter = GetChildElementData(index);
        return counter && counter->OtherChildPlayCount < _needLastCount;
    };
    std::vector<int> putAside;
    int index = 0;
    while (true) {
        const auto drawn = candidates.begin() + GetChildIndex(candidates);
        index = *drawn;
        if (!isBarred(index)) break;
        putAside.push_back(index);
        // Removing the barred position keeps it from being drawn again in this search.
        candidates.erase(drawn);
    }
    // Those put aside go back for later picks; otherwise a child barred now would lose its turn in
    // the cycle.
    candidates.insert(candidates.end(), putAside.begin(), putAside.end());
    if (shuffle) {
        last = index;
        candidates.erase(std::ranges::find(candidates, index));
    }
    return index;
}

int RandomContainerPlayer::GetChildIndex(const std::vector<int>& candidates) {
    return engine::Random().Range(0, static_cast<int>(candidates.size()));
}

// A counter holds how many picks have passed since its child's last one. After picks 0, 1, 2 the
// counts are 2, 1, 0, so with _needLastCount at 2 child 0 is free again while 1 and 2 are barred.
void RandomContainerPlayer::RefreshChildElementData(int index) {
    bool found = false;
    for (ChildElementData& counter : *_targetChildElementData) {
        found = found || counter.Index == index;
        counter.OtherChildPlayCount = counter.Index == index ? 0 : counter.OtherChildPlayCount + 1;
    }
    if (!found) _targetChildElementData->push_back({index, 0});
}

const ChildElementData* RandomContainerPlayer::GetChildElementData(int index) const {
    if (!_targetChildElementData) return nullptr;
    const auto found = std::ranges::find(*_targetChildElementData, index, &ChildElementData::Index);
    // A child without a counter hasn't been picked yet, and null leaves it unbarred.
    return found == _targetChildElementData->end() ? nullptr : &*found;
}

bool RandomContainerPlayer::IsContinuePlay(const ContainerBase& container) {
    const auto* random = dynamic_cast<const RandomContainer*>(&container);
    if (mIsStop || !random || random->GetPlayMode() == PlayModeType::Step) return false;
    // Without shuffle a child may recur before the round is complete: 0, 0, 1, 2 is one cycle of
    // three children.
    if (!IsPlayedChildRound()) return true;
    // Cleared before the loop decision, so that a further cycle again waits for every child.
    ClearChildPlayedID();
    return random->GetIsLoop(mLoopsCount);
}

}  // namespace OVLibrarySound
