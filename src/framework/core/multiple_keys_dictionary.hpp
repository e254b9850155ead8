#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ORVIK::Collections {

/// A map in which several keys lead to one value, and each value knows its keys. A value goes with its last key.
template <class Key, class Value>
class MultipleKeysDictionary {
public:
    /// A value and the keys that lead to it.
    struct Item {
        std::vector<Key> keys;
        Value value;
    };

    explicit MultipleKeysDictionary(std::size_t capacity = 64) : byKey(capacity), byValue(capacity) {
        if (std::is_same_v<Key, Value>) throw std::logic_error("MultipleKeysDictionary不支持泛型相同");
    }

    MultipleKeysDictionary(const MultipleKeysDictionary&) = delete;
    MultipleKeysDictionary& operator=(const MultipleKeysDictionary&) = delete;

    /// Each value once, in the order in which they were first stored.
    const std::list<Item>& Entry() const { return items; }

    /// Moves the key if it leads somewhere already.
    void Set(const Key& key, const Value& value) {
        const auto [place, isNewValue] = byValue.try_emplace(value);
        if (isNewValue) place->second = items.insert(items.end(), {{}, value});
        const Place item = place->second;

        const auto [slot, isNewKey] = byKey.try_emplace(key, item);
        const Place former = std::exchange(slot->second, item);
        if (!isNewKey) std::erase(former->keys, key);
        item->keys.push_back(key);
        if (former->keys.empty()) {
            byValue.erase(former->value);
            items.erase(former);
        }
    }

    /// Null when the key is absent.
    const Value* TryGetValue(const Key& key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : &found->second->value;
    }

    /// Drops the youngest value first, since values tend to build on those before them.
    void Clear() {
        byKey.clear();
        byValue.clear();
        while (!items.empty()) items.pop_back();
    }

private:
    using Place = typename std::list<Item>::iterator;

    std::list<Item> items;
    std::unordered_map<Key, Place> byKey;
    std::unordered_map<Value, Place> byValue;
};

}  // namespace ORVIK::Collections
