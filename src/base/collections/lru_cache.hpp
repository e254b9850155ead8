#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "base/collections/ordered_dictionary.hpp"

namespace ORVIK {

/// A cache bounded by the sum of its entries' sizes, which evicts the least recently used first. An empty reference is
/// never stored, and where there is no value to give, the answer is the type's default.
template <class TKey, class TValue>
class LRUCache {
public:
    explicit LRUCache(int maxSize) : maxSize(maxSize) {}
    virtual ~LRUCache() = default;

    /// The cached value, or else the one that `Create` makes, which is cached.
    TValue Get(const TKey& key) {
        if (TValue cached; _map.TryGetValue(key, cached)) {
            ++hitCount;
            return cached;
        }
        ++missCount;
        TValue created = Create(key);
        if (IsEmptyReference(created)) return created;
        ++createCount;
        size += SafeSizeOf(key, created);
        _map.Set(key, created);
        TrimToSize(maxSize);
        return created;
    }

    /// These two give the value that was there. Putting an empty reference removes the key, so that the size stays the
    /// sum of what is stored.
    TValue Put(const TKey& key, TValue value) {
        ++putCount;
        if (IsEmptyReference(value)) return Remove(key);
        size += SafeSizeOf(key, value);
        TValue previous{};
        if (_map.TryGetValue(key, previous)) size -= SafeSizeOf(key, previous);
        _map.Set(key, std::move(value));
        TrimToSize(maxSize);
        return previous;
    }

    TValue Remove(const TKey& key) {
        if (!_map.ContainsKey(key)) return {};
        TValue previous = _map.At(key);
        _map.Remove(key);
        size -= SafeSizeOf(key, previous);
        return previous;
    }

    void EvictAll() { TrimToSize(-1); }

    /// Straight to the entries: no counter or size changes, and nothing is evicted.
    TValue At(const TKey& key) { return _map.At(key); }
    void Set(const TKey& key, TValue value) { _map.Set(key, std::move(value)); }

    std::unordered_map<TKey, TValue> Snapshot() const {
        std::unordered_map<TKey, TValue> copy;
        for (const auto& pair : _map) copy.insert(pair);
        return copy;
    }

    std::int64_t Size() const { return size; }
    std::int64_t MaxSize() const { return maxSize; }
    std::int32_t PutCount() const { return putCount; }
    std::int32_t CreateCount() const { return createCount; }
    std::int32_t EvictionCount() const { return evictionCount; }
    std::int32_t HitCount() const { return hitCount; }
    std::int32_t MissCount() const { return missCount; }

    virtual std::string ToString() const {
        const std::int32_t rate = hitCount == 0 ? 0 : hitCount * 100 / (hitCount + missCount);
        return fmt::format("LruCache[maxSize={},hits={},misses={},hitRate={}]", maxSize, hitCount, missCount, rate);
    }

protected:
    virtual TValue Create(const TKey&) { return {}; }
    /// After the entry has left; not for one that was replaced or removed.
    virtual void EntryEvicted(const TKey&, const TValue&) {}
    virtual int SizeOf(const TKey&, const TValue&) { return 1; }

private:
    /// One walk, eldest first, for the whole trim: an `EntryEvicted` that reorders the map doesn't make it start over.
    void TrimToSize(std::int64_t limit) {
        for (auto walk = _map.GetEnumerator(); size > limit && _map.Count() > 0 && walk.MoveNext();) {
            const auto [key, value] = walk.Current();
            _map.Remove(key);
            size -= SafeSizeOf(key, value);
            ++evictionCount;
            EntryEvicted(key, value);
        }
    }

    int SafeSizeOf(const TKey& key, const TValue& value) {
        const int entrySize = SizeOf(key, value);
        if (entrySize < 0) throw std::logic_error("");
        return entrySize;
    }

    OrderedDictionary<TKey, TValue> _map{true};
    std::int64_t maxSize;
    std::int64_t size = 0;
    std::int32_t putCount = 0;
    std::int32_t createCount = 0;
    std::int32_t evictionCount = 0;
    std::int32_t hitCount = 0;
    std::int32_t missCount = 0;
};

}  // namespace ORVIK
