#pragma once

#include <vector>

#include "framework/core/members.hpp"
#include "framework/core/unregister.hpp"

namespace OVLibrarySound {

/// A system whose event handlers last until it is reset.
class ListeningSystem : public Velmora::AbstractSystem {
protected:
    template <class Event>
    void Listen(engine::Handler<Event> handler) {
        tokens.push_back(RegisterEvent<Event>(std::move(handler)));
    }

    void OnReset() override {
        for (const Velmora::IUnRegister& token : std::exchange(tokens, {})) token.UnRegister();
    }

private:
    std::vector<Velmora::IUnRegister> tokens;
};

}  // namespace OVLibrarySound
