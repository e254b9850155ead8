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
template <class Key, class Value>
class OrderedDictionary {
public:
    using Pair = std::pair<Key, Value>;

private:
    /// Owned by the map and by the iterators that stand on it.
    struct Node : std::enable_shared_from_this<Node> {
        explicit Node(Pair pair) : pair(std::move(pair)) {}

        /// Where a walk that stands on it goes next. A removed node holds on to the node that followed it, so that the
        /// walk still gets there when that one is removed as well.
        std::shared_ptr<Node> Next() const {
            std::shared_ptr<Node> next = removed ? successor : after.lock();
            while (next && next->removed) next = next->successor;
            return next;
        }

        const Pair pair;
        Node* before = nullptr;
        std::weak_ptr<Node> after;
        bool removed = false;
        std::shared_ptr<Node> successor;
    };

public:
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Pair;

        explicit Iterator(std::shared_ptr<Node> node = nullptr) : node(std::move(node)) {}

        const Pair& operator*() const {
            if (!node) throw std::logic_error("the walk doesn't stand on a pair");
            return node->pair;
        }
        Iterator& operator++() { return *this = Iterator(node ? node->Next() : nullptr); }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(node)); }
        bool operator==(const Iterator&) const = default;

    private:
        std::shared_ptr<Node> node;
    };

    explicit OrderedDictionary(bool accessOrder = false) : accessOrder(accessOrder) {}
    OrderedDictionary(const OrderedDictionary&) = delete;
    OrderedDictionary& operator=(const OrderedDictionary&) = delete;

    bool AccessOrder() const { return accessOrder; }
    bool IsReadOnly() const { return false; }
    std::size_t Count() const { return nodes.size(); }

    /// The eldest first.
    Iterator begin() const { return Iterator(head.lock()); }
    Iterator end() const { return Iterator(); }
    /// Throws `std::logic_error` when it is empty.
    const Pair& Eldest() const { return *begin(); }

    /// None of these is an access. Where a pair is given, only its key counts.
    bool ContainsKey(const Key& key) const { return !IsEmptyReference(key) && nodes.contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
    /// A view, which shows later changes.
    auto Keys() const { return nodes | std::views::keys; }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Pair& pair : *this) values.push_back(pair.second);
        return values;
    }

    void CopyTo(std::span<Pair> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || Count() > array.size() - arrayIndex) {
            throw std::invalid_argument("the pairs don't fit into the array");
        }
        for (const Pair& pair : *this) array[arrayIndex++] = pair;
    }

    /// An access. Null for a missing key.
    const Value* TryGetValue(const Key& key) {
        RequireKey(key);
        const auto found = nodes.find(key);
        if (found == nodes.end()) return nullptr;
        if (accessOrder) {
            Unlink(*found->second);
            Append(*found->second);
        }
        return &found->second->pair.second;
    }

    /// An access. Throws `std::out_of_range`.
    const Value& At(const Key& key) {
        const Value* value = TryGetValue(key);
        if (!value) throw std::out_of_range("the dictionary has no such key");
        return *value;
    }

    /// As `Add`, except that an empty reference removes the key.
    void Set(const Key& key, Value value) {
        RequireKey(key);
        if (IsEmptyReference(value)) {
            Remove(key);
        } else {
            Add(key, std::move(value));
        }
    }

    void Add(const Key& key, Value value) { Add({key, std::move(value)}); }

    void Add(Pair pair) {
        RequireKey(pair.first);
        const auto node = std::make_shared<Node>(std::move(pair));
        Remove(node->pair.first);
        nodes.emplace(node->pair.first, node);
        Append(*node);
    }

    bool Remove(const Pair& pair) { return Remove(pair.first); }

    bool Remove(const Key& key) {
        RequireKey(key);
        const auto entry = nodes.extract(key);
        if (!entry) return false;
        Node& node = *entry.mapped();
        Unlink(node);
        node.removed = true;
        node.successor = node.after.lock();
        return true;
    }

    void Clear() {
        nodes.clear();
        head.reset();
        tail = nullptr;
    }

private:
    /// A key that is a pointer, or the like, to nothing is never stored.
    static void RequireKey(const Key& key) {
        if (IsEmptyReference(key)) throw std::invalid_argument("key");
    }

    void Append(Node& node) {
        node.after.reset();
        node.before = std::exchange(tail, &node);
        (node.before ? node.before->after : head) = node.weak_from_this();
    }

    void Unlink(const Node& node) {
        (node.before ? node.before->after : head) = node.after;
        const auto after = node.after.lock();
        (after ? after->before : tail) = node.before;
    }

    std::unordered_map<Key, std::shared_ptr<Node>> nodes;
    std::weak_ptr<Node> head;
    Node* tail = nullptr;
    bool accessOrder;
};

}  // namespace ORVIK
