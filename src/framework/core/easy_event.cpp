#include "framework/core/easy_event.hpp"

#include <stdexcept>

#include "engine/core/global.hpp"

namespace Velmora {

EasyEvents EasyEvents::mGlobalEvents;
const bool EasyEvents::globalEventsReset = engine::ResetsWithGlobals(mGlobalEvents);

std::size_t EasyEvents::NextNumber() {
    static std::size_t count = 0;
    return count++;
}

void EasyEvents::Add(std::size_t number, std::unique_ptr<IEasyEvent> list) {
    if (number >= mTypeEvents.size()) mTypeEvents.resize(number + 1);
    if (mTypeEvents[number]) throw std::invalid_argument("an event of this type has been added already");
    mTypeEvents[number] = std::move(list);
}

void EasyEvents::Clear() {
    // Emptied before the handlers are destroyed, as their captures may come back here.
    std::exchange(mTypeEvents, {});
}

}  // namespace Velmora
