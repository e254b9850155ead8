#pragma once

#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ORVIK {

/// Whether the value is a pointer, or the like, to nothing.
template <class T>
constexpr bool IsEmptyReference(const T& value) {
    if constexpr (requires { value.get() == nullptr; } || std::is_pointer_v<T>) {
        return value == nullptr;
    } else {
        return false;
    }
}

/// A hash map that remembers an order of its pairs: that of their insertion, or that of their last access, so that the
/// eldest is the least recently used. Storing under a key always makes it the newest.
///
/// It may be changed during a walk: a pair that is removed still leads the walk that stands on it to its successor.
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

private:
    /// Owned by the map and by the iterators that stand on it.
    struct LinkedKeyValuePair : std::enable_shared_from_this<LinkedKeyValuePair> {
        /// A pair becomes a node that is linked to nothing yet, and a node gives its pair back.
        LinkedKeyValuePair(Pair pair) : Kvp(std::move(pair)) {}
        LinkedKeyValuePair(TKey key, TValue value) : Kvp(std::move(key), std::move(value)) {}
        operator const Pair&() const { return Kvp; }

        const TKey& Key() const { return Kvp.first; }
        const TValue& Value() const { return Kvp.second; }

        /// Where a walk that stands on it goes next. A removed node holds on to the node that followed it, so that the
        /// walk still gets there when that one is removed as well.
        std::shared_ptr<LinkedKeyValuePair> Next() const {
            std::shared_ptr<LinkedKeyValuePair> next = removed ? successor : After.lock();
            while (next && next->removed) next = next->successor;
            return next;
        }

        const Pair Kvp;
        LinkedKeyValuePair* Before = nullptr;
        std::weak_ptr<LinkedKeyValuePair> After;
        bool removed = false;
        std::shared_ptr<LinkedKeyValuePair> successor;
    };

public:
    class LKVPEnumerator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Pair;

        /// Stands before `start` until the first advance. A default one has nothing to walk.
        explicit LKVPEnumerator(std::shared_ptr<LinkedKeyValuePair> start = nullptr) : _start(std::move(start)) {}

        /// True when it now stands on a pair. The first advance reaches the start, or the pair that took its place
        /// in the walk if it has been removed since.
        bool MoveNext() {
            if (started) {
                if (_current) _current = _current->Next();
            } else {
                started = true;
                _current = _start && _start->removed ? _start->Next() : _start;
            }
            return _current != nullptr;
        }
        const Pair& Current() const {
            if (!_current) throw std::logic_error("the walk doesn't stand on a pair");
            return _current->Kvp;
        }
        void Reset() {
            _current.reset();
            started = false;
        }

        // The walk of a range: `begin()` has advanced once, and the end stands on no pair.
        const Pair& operator*() const { return Current(); }
        LKVPEnumerator& operator++() {
            MoveNext();
            return *this;
        }
        LKVPEnumerator operator++(int) {
            LKVPEnumerator before = *this;
            MoveNext();
            return before;
        }
        bool operator==(const LKVPEnumerator& other) const { return _current == other._current; }

    private:
        std::shared_ptr<LinkedKeyValuePair> _start;
        std::shared_ptr<LinkedKeyValuePair> _current;
        bool started = false;
    };

    explicit OrderedDictionary(bool accessOrder = false) : accessOrder(accessOrder) {}
    OrderedDictionary(const OrderedDictionary&) = delete;
    OrderedDictionary& operator=(const OrderedDictionary&) = delete;

    bool AccessOrder() const { return accessOrder; }
    bool IsReadOnly() const { return false; }
    std::size_t Count() const { return _dict.size(); }

    /// The eldest first.
    LKVPEnumerator begin() const {
        LKVPEnumerator walk = GetEnumerator();
        walk.MoveNext();
        return walk;
    }
    /// Before the eldest, as the start of a walk by `MoveNext`.
    LKVPEnumerator GetEnumerator() const { return LKVPEnumerator(_head.lock()); }
    LKVPEnumerator end() const { return LKVPEnumerator(); }
    /// Throws `std::logic_error` when it is empty.
    const Pair& Eldest() const { return *begin(); }

    /// None of these is an access. Where a pair is given, only its key counts.
    bool ContainsKey(const TKey& key) const {
        if (IsEmptyReference(key)) return false;
        // Along the chain from the eldest, by the key's own equality.
        for (auto node = _head.lock(); node; node = node->After.lock()) {
            if (node->Key() == key) return true;
        }
        return false;
    }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
    /// A view, which shows later changes.
    auto Keys() const { return _dict | std::views::keys; }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const Pair& pair : *this) values.push_back(pair.second);
        return values;
    }

    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || Count() > array.size() - arrayIndex) {
            throw std::invalid_argument("the pairs don't fit into the array");
        }
        for (const Pair& pair : *this) array[arrayIndex++] = pair;
    }

    /// An access. A missing key gives the empty value.
    bool TryGetValue(const TKey& key, TValue& value) {
        RequireKey(key);
        const auto found = _dict.find(key);
        if (found == _dict.end()) {
            value = TValue{};
            return false;
        }
        AfterNodeAccess(*found->second);
        value = found->second->Value();
        return true;
    }

    /// An access. Throws `std::out_of_range`.
    TValue At(const TKey& key) {
        TValue value{};
        if (!TryGetValue(key, value)) throw std::out_of_range("the dictionary has no such key");
        return value;
    }

    /// As `Add`, except that an empty reference removes the key.
    void Set(const TKey& key, TValue value) {
        RequireKey(key);
        if (IsEmptyReference(value)) {
            Remove(key);
        } else {
            Add(key, std::move(value));
        }
    }

    void Add(const TKey& key, TValue value) { Add({key, std::move(value)}); }

    void Add(Pair pair) {
        RequireKey(pair.first);
        Remove(pair.first);
        const auto node = NewKVP(std::move(pair));
        _dict.emplace(node->Key(), node);
    }

    bool Remove(const Pair& pair) { return Remove(pair.first); }

    bool Remove(const TKey& key) {
        RequireKey(key);
        const auto entry = _dict.extract(key);
        if (!entry) return false;
        LinkedKeyValuePair& node = *entry.mapped();
        RemoveKVP(node);
        node.removed = true;
        node.successor = node.After.lock();
        return true;
    }

    void Clear() {
        _dict.clear();
        _head.reset();
        _tail = nullptr;
    }

private:
    /// A key that is a pointer, or the like, to nothing is never stored.
    static void RequireKey(const TKey& key) {
        if (IsEmptyReference(key)) throw std::invalid_argument("key");
    }

    /// Makes the node of a pair, or of a key and a value, and makes it the newest.
    std::shared_ptr<LinkedKeyValuePair> NewKVP(Pair pair) {
        auto node = std::make_shared<LinkedKeyValuePair>(std::move(pair));
        InsertLast(*node);
        return node;
    }
    std::shared_ptr<LinkedKeyValuePair> NewKVP(TKey key, TValue value) {
        return NewKVP(Pair(std::move(key), std::move(value)));
    }

    /// In access order, a pair that has been looked up becomes the newest.
    void AfterNodeAccess(LinkedKeyValuePair& node) {
        if (!accessOrder || &node == _tail) return;
        RemoveKVP(node);
        InsertLast(node);
    }

    void InsertLast(LinkedKeyValuePair& node) {
        node.After.reset();
        node.Before = std::exchange(_tail, &node);
        (node.Before ? node.Before->After : _head) = node.weak_from_this();
    }

    void RemoveKVP(const LinkedKeyValuePair& node) {
        (node.Before ? node.Before->After : _head) = node.After;
        const auto after = node.After.lock();
        (after ? after->Before : _tail) = node.Before;
    }

    std::unordered_map<TKey, std::shared_ptr<LinkedKeyValuePair>> _dict;
    std::weak_ptr<LinkedKeyValuePair> _head;
    LinkedKeyValuePair* _tail = nullptr;
    bool accessOrder;
};

}  // namespace ORVIK
