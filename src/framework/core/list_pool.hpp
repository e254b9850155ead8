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
        auto& mListStack = engine::Global<ListPool>().mListStack;
        std::vector<T> list;
        if (mListStack.empty()) {
            list.reserve(InitialCapacity);
        } else {
            list = std::move(mListStack.back());
            mListStack.pop_back();
        }
        return list;
    }

    static void Release(std::vector<T>&& toRelease) {
        toRelease.clear();
        engine::Global<ListPool>().mListStack.push_back(std::move(toRelease));
    }

private:
    static constexpr std::size_t InitialCapacity = 8;

    std::vector<std::vector<T>> mListStack;
};

template <class T>
void Release2Pool(std::vector<T>&& toRelease) {
    ListPool<T>::Release(std::move(toRelease));
}

namespace ListPoolExtensions {
using Velmora::Release2Pool;
}  // namespace ListPoolExtensions

}  // namespace Velmora
