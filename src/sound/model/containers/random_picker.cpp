#include "sound/model/containers/random_picker.hpp"

#include <numeric>

#include "engine/core/random.hpp"

namespace OVLibrarySound {

int RandomPicker::Pick(int childCount, RandomMode mode, int avoidLast) {
    if (childCount <= 1) return 0;
    const bool isShuffle = mode == RandomMode::Shuffle;
    const int avoided = std::clamp(avoidLast, isShuffle ? 1 : 0, childCount - 1);
    if (std::ssize(history) > avoided) history.erase(history.begin(), history.end() - avoided);

    // The children may have been edited since the last pick.
    const auto isBarred = [&](int child) { return child >= childCount || std::ranges::count(history, child) > 0; };
    if (!isShuffle || std::ranges::all_of(candidates, isBarred)) {
        candidates.resize(childCount);
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    const auto barred = std::ranges::stable_partition(candidates, std::not_fn(isBarred));
    const auto picked =
        candidates.begin() + engine::Random().Range(0, static_cast<int>(candidates.size() - barred.size()));
    history.push_back(*picked);
    candidates.erase(picked);
    return history.back();
}

}  // namespace OVLibrarySound
