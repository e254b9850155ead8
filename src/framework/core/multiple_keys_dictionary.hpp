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

    explicit MultipleKeysDictionary(std::size_t capacity = 64) : _keys(capacity), _values(capacity) {
        if (std::is_same_v<Key, Value>) throw std::logic_error("MultipleKeysDictionary不支持泛型相同");
    }

    MultipleKeysDictionary(const MultipleKeysDictionary&) = delete;
    MultipleKeysDictionary& operator=(const MultipleKeysDictionary&) = delete;

    /// Each value once, in the order in which they were first stored.
    const std::list<Item>& Entry() const { return _entry; }

    /// Moves the key if it leads somewhere already.
    void Set(const Key& key, const Value& value) {
        const auto [place, isNewValue] = _values.try_emplace(value);
        if (isNewValue) place->second = _entry.insert(_entry.end(), {{}, value});
        const Place item = place->second;

        const auto [slot, isNewKey] = _keys.try_emplace(key, item);
        const Place former = std::exchange(slot->second, item);
        if (!isNewKey) std::erase(former->keys, key);
        item->keys.push_back(key);
        if (former->keys.empty()) {
            _values.erase(former->value);
            _entry.erase(former);
        }
    }

    /// Null when the key is absent.
    const Value* TryGetValue(const Key& key) const {
        const auto found = _keys.find(key);
        return found == _keys.end() ? nullptr : &found->second->value;
    }

    /// Drops the youngest value first, since values tend to build on those before them.
    void Clear() {
        _keys.clear();
        _values.clear();
        while (!_entry.empty()) _entry.pop_back();
    }

private:
    using Place = typename std::list<Item>::iterator;

    std::list<Item> _entry;
    std::unordered_map<Key, Place> _keys;
    std::unordered_map<Value, Place> _values;
};

}  // namespace ORVIK::Collections
