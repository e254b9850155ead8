#include "engine/core/listeners.hpp"

#include <atomic>

namespace engine {
namespace {

/// Atomic, since lists may also be made and dropped off the main thread.
std::atomic<int> liveEntries = 0;

}  // namespace

int LiveListenerCount() {
    return liveEntries;
}

namespace detail {

ListenerList::Entry::Entry() {
    ++liveEntries;
}

ListenerList::Entry::~Entry() {
    --liveEntries;
}

void ListenerList::Entry::Cancel() {
    if (!IsPending()) return;
    lastSend = list->sendCount;
    list->untidy = true;
    if (list->depth == 0) list->Tidy();
}

void ListenerList::Abandon::operator()(ListenerList* list) const {
    list->abandoned = true;
    list->Clear();
}

Connection ListenerList::Add(std::shared_ptr<Entry> entry) {
    // A list that is seldom sent would otherwise keep the entries of ended owners for ever.
    if (entries.size() == entries.capacity()) {
        const Sending sweep(*this);
        for (const auto& listed : entries) sweep.Reaches(*listed);
    }
    entry->list = this;
    entries.push_back(entry);
    return Connection(std::move(entry));
}

void ListenerList::Clear() {
    for (const auto& entry : entries) entry->lastSend = std::min(entry->lastSend, sendCount);
    untidy = true;
    if (depth == 0) Tidy();
}

void ListenerList::Tidy() {
    // What a handler has captured may do anything to this list as it is destroyed, so that counts as a send.
    ++depth;
    while (std::exchange(untidy, false)) {
        // NOLINTNEXTLINE(modernize-loop-convert): dropping a handler may add entries, which moves them.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]->IsPending()) entries[i]->DropHandler();
        }
    }
    --depth;
    std::erase_if(entries, [](const auto& entry) { return !entry->IsPending(); });
    if (abandoned) delete this;
}

}  // namespace detail
}  // namespace engine
