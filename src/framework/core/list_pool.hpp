#pragma once

#include <utility>
#include <vector>

#include "engine/core/global.hpp"

namespace Velmora {

/// Empty lists that keep their capacity, for scratch work in code that runs every frame. Main thread only.
template <class T>
class ListPool {
public:
    /// The one released last, or a new one.
    static std::vector<T> Get() {
        auto& spare = engine::Global<ListPool>().spare;
        std::vector<T> list;
        if (spare.empty()) {
            list.reserve(InitialCapacity);
        } else {
            list = std::move(spare.back());
            spare.pop_back();
        }
        return list;
    }

    static void Release(std::vector<T>&& toRelease) {
        toRelease.clear();
        engine::Global<ListPool>().spare.push_back(std::move(toRelease));
    }

private:
    static constexpr std::size_t InitialCapacity = 8;

    std::vector<std::vector<T>> spare;
};

template <class T>
void Release2Pool(std::vector<T>&& toRelease) {
    ListPool<T>::Release(std::move(toRelease));
}

}  // namespace Velmora
