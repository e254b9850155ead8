#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scope_exit.hpp"

namespace engine {

/// References in the order of adding, which may change while they are walked. Targets that have ended drop out.
template <class T>
class RefList {
public:
    void Add(T& item) { items.emplace_back(item); }

    void Remove(const T& item) {
        const auto found = std::ranges::find(items, &item, &Ref<T>::Get);
        if (found == items.end()) return;
        if (walks == 0) {
            items.erase(found);
        } else {
            *found = nullptr;
        }
    }

    /// Visits those that were listed when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walks;
        const ScopeExit done([this] {
            if (--walks == 0) std::erase_if(items, [](const Ref<T>& item) { return !item; });
        });
        for (std::size_t i = 0, count = items.size(); i < count; ++i) {
            if (T* item = items[i].Get()) visit(*item);
        }
    }

private:
    std::vector<Ref<T>> items;
    int walks = 0;
};

}  // namespace engine
