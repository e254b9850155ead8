#pragma once

#include "assets/settings/addressable_log.hpp"
#include "engine/core/routine.hpp"
#include "framework/core/capabilities.hpp"

namespace ORVIK::Addressable {

class AddressableSystem;

/// A part of `AddressableSystem` that is no system of the architecture: it reaches events, routines and the log through
/// its main system, and lives as long as that does.
class SubSystem : protected LogForwarders {
public:
    explicit SubSystem(AddressableSystem& mainSystem) : mainSystem(mainSystem) {}
    virtual ~SubSystem() = default;
    SubSystem(const SubSystem&) = delete;
    SubSystem& operator=(const SubSystem&) = delete;

    virtual void OnInit() = 0;
    /// Forgets what it holds without telling anybody.
    virtual void OnReset() = 0;

    AddressableSystem& MainSystem() const { return mainSystem; }

protected:
    // These need `AddressableSystem` whole, and are defined beside it.
    template <class Event>
    Velmora::IUnRegister RegisterEvent(engine::Handler<Event> onEvent) const;
    template <class Event>
    void UnRegisterEvent(const engine::Handler<Event>& onEvent) const;
    template <class Event>
    void SendEvent(const Event& event) const;
    engine::RoutineHandle StartRoutine(engine::Routine routine) const;
    static void StopRoutine(engine::RoutineHandle& handle) { handle.Stop(); }

    AddressableSystem& mainSystem;
};

}  // namespace ORVIK::Addressable
