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
        static_cast<void>(stackResets);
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
        static_cast<void>(stackResets);
        toRelease.clear();
        mListStack.push_back(std::move(toRelease));
    }

private:
    static constexpr std::size_t InitialCapacity = 8;

    /// Empty again at every reset.
    static inline std::vector<std::vector<T>> mListStack;
    static inline const bool stackResets = engine::ResetsWithGlobals(mListStack);
};

template <class T>
void Release2Pool(std::vector<T>&& toRelease) {
    ListPool<T>::Release(std::move(toRelease));
}

namespace ListPoolExtensions {
using Velmora::Release2Pool;
}  // namespace ListPoolExtensions

}  // namespace Velmora
