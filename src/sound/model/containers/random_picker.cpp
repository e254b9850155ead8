/*
 * Picks a random child index while holding back recent ones. Pick turns the authored settings into
 * a required distance, GetIndex draws from a bag of indexes that lasts between calls, and
 * RefreshChildElementData then updates the counters that the next draw checks. Shuffle takes each
 * pick out of the bag, while Standard leaves it in.
 */
#include "sound/model/containers/random_picker.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/random.hpp"

namespace OVLibrarySound {

int RandomPicker::Pick(int childCount, RandomMode mode, int avoidLast) {
    // The cap leaves at least one child free: with 3 children and avoidLast 5, only 2 other picks
    // are required.
    const int needLastCount = avoidLast > 0 ? std::min(avoidLast, childCount - 1) : 0;
    const int index = GetIndex(childCount, mode == RandomMode::Shuffle, needLastCount);
    if (avoidLast > 0) RefreshChildElementData(index);
    return index;
}

int RandomPicker::GetIndex(int childCount, bool shuffle, int needLastCount) {
    if (childCount <= 1) return 0;
    // The children may have been edited since the last pick.
    std::erase_if(_childIndexData, [&](int index) { return index >= childCount; });
    if (_childIndexData.empty()) {
        _childIndexData.resize(childCount);
        std::iota(_childIndexData.begin(), _childIndexData.end(), 0);
    }
    const auto isBarred = [&](int index) {
        // Matters just after a refill, when the child that emptied the bag is back in it and could
        // otherwise play twice running.
        if (shuffle && index == LastIndex) return true;
        const ChildElementData* counter = GetChildElementData(index);
        return counter && counter->OtherChildPlayCount < needLastCount;
    };
    std::vector<int> putAside;
    int index = 0;
    while (true) {
        // Should every candidate be barred, the first of them is taken all the same.
        if (_childIndexData.empty()) {
            index = putAside.front();
            break;
        }
        const auto drawn =
            _childIndexData.begin() + engine::Random().Range(0, static_cast<int>(_childIndexData.size()));
        index = *drawn;
        if (!isBarred(index)) break;
        putAside.push_back(index);
        _childIndexData.erase(drawn);
    }
    // Barred indexes go back before the shuffle removal below, since the index taken may be one of
    // them.
    _childIndexData.insert(_childIndexData.end(), putAside.begin(), putAside.end());
    if (shuffle) {
        LastIndex = index;
        _childIndexData.erase(std::ranges::find(_childIndexData, index));
    }
    return index;
}

void RandomPicker::RefreshChildElementData(int index) {
    bool found = false;
    for (ChildElementData& counter : _childElementData) {
        found = found || counter.Index == index;
        // With a distance of 2, picking 0 and then 1 leaves their counters at 1 and 0, so both are
        // barred. A child never picked has no counter and is free.
        counter.OtherChildPlayCount = counter.Index == index ? 0 : counter.OtherChildPlayCount + 1;
    }
    if (!found) _childElementData.push_back({index, 0});
}

const ChildElementData* RandomPicker::GetChildElementData(int index) const {
    const auto found = std::ranges::find(_childElementData, index, &ChildElementData::Index);
    return found == _childElementData.end() ? nullptr : &*found;
}

}  // namespace OVLibrarySound
