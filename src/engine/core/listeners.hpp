#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/handler.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace detail {

/// The bookkeeping of a listener list, which doesn't depend on what is sent.
class ListenerList {
public:
    /// One registration in the list; a cancelled one keeps its place until no send is under way.
    struct Entry : Registration {
        static constexpr std::uint64_t Never = std::numeric_limits<std::uint64_t>::max();

        Entry();
        ~Entry() override;

        void Cancel() override;
        bool IsPending() const override { return lastSend == Never; }
        virtual void DropHandler() = 0;

        ListenerList* list = nullptr;
        /// The number of the last send that it takes part in.
        std::uint64_t lastSend = Never;
    };

    /// Holds the entries in place, and the list itself, for the length of one send.
    class Sending {
    public:
        explicit Sending(ListenerList& list) : list(list), number(++list.sendCount) { ++list.depth; }
        ~Sending() {
            if (--list.depth == 0 && list.untidy) list.Tidy();
        }
        Sending(const Sending&) = delete;
        Sending& operator=(const Sending&) = delete;

        bool Reaches(Entry& entry) const {
            if (entry.owner.IsExpired()) [[unlikely]] {
                entry.Cancel();
                return false;
            }
            return number <= entry.lastSend;
        }

    private:
        ListenerList& list;
        std::uint64_t number;
    };

    /// Frees the list now, or when the sends that are under way have finished.
    struct Abandon {
        void operator()(ListenerList* list) const;
    };

    Connection Add(std::shared_ptr<Entry> entry);
    void Clear();

    std::vector<std::shared_ptr<Entry>> entries;

private:
    void Tidy();

    std::uint64_t sendCount = 0;
    int depth = 0;
    bool untidy = false;
    bool abandoned = false;
};

}  // namespace detail

/// How many listeners are held, by any list, connected or waiting to be tidied away. For leak checks.
int LiveListenerCount();

/// The one listener list behind events, bindable values and the engine's notices.
///
/// A send reaches the handlers that were listed when it began, in the order of adding, and allocates nothing. Handlers
/// may add, remove, send again or destroy the list. One that is removed in mid-send still runs for that send, unless
/// its owner has ended.
template <class... Args>
class Listeners {
public:
    Connection Add(Handler<Args...> handler) {
        if (!list) list.reset(new detail::ListenerList);
        return list->Add(std::make_shared<Entry>(std::move(handler)));
    }

    Connection Add(const Referable& owner, Handler<Args...> handler) { return Add(std::move(handler)).EndWith(owner); }

    /// Removes the last registration of the handler, if there is one.
    void Remove(const Handler<Args...>& handler) {
        if (!list) return;
        const auto found = std::find_if(list->entries.rbegin(), list->entries.rend(), [&](const auto& entry) {
            return entry->IsPending() && !entry->owner.IsExpired() &&
                   static_cast<Entry&>(*entry).handler.IsSameAs(handler);
        });
        if (found != list->entries.rend()) Connection(*found).Disconnect();
    }

    void Clear() {
        if (list) list->Clear();
    }

    std::size_t Count() const {
        if (!list) return 0;
        return std::ranges::count_if(list->entries, [](const auto& entry) { return Connection(entry).IsConnected(); });
    }

    /// What a handler throws ends the send and reaches the sender.
    void Send(const Args&... args) const {
        ForEach([&](const Handler<Args...>& handler) { handler(args...); });
    }

    /// What a handler throws is logged, and the send goes on.
    void SendGuarded(const Args&... args) const {
        ForEach([&](const Handler<Args...>& handler) { Guarded(handler, args...); });
    }

private:
    /// A registration that carries the handler to be called.
    struct Entry final : detail::ListenerList::Entry {
        explicit Entry(Handler<Args...> given) : handler(std::move(given)) { owner = handler.Owner(); }
        void DropHandler() override { handler = {}; }

        Handler<Args...> handler;
    };

    template <class Call>
    void ForEach(const Call& call) const {
        if (!list) return;
        const auto& entries = list->entries;
        const detail::ListenerList::Sending sending(*list);
        // NOLINTNEXTLINE(modernize-loop-convert): a handler may add entries, which move them.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            auto& entry = static_cast<Entry&>(*entries[i]);
            if (sending.Reaches(entry)) call(entry.handler);
        }
    }

    std::unique_ptr<detail::ListenerList, detail::ListenerList::Abandon> list;
};

}  // namespace engine
