#pragma once

#include "framework/core/capabilities.hpp"

namespace Velmora {

/// The initialisation that systems and models share. `Init` doesn't look at the status; its callers do.
class ICanInit {
public:
    virtual ~ICanInit() = default;

    Status InitStatus() const { return initStatus; }
    /// A lazy member is initialised by every lookup instead of by its registration.
    virtual bool LazyInit() const { return false; }

    void Init() {
        initStatus = Status::Doing;
        OnInit();
        initStatus = Status::Did;
    }

    void Reset() {
        OnReset();
        initStatus = Status::NotDo;
    }

protected:
    virtual void OnInit() = 0;
    virtual void OnReset() {}

private:
    Status initStatus = Status::NotDo;
};

/// Logic, with whatever state it needs between frames.
class ISystem : public Member,
                public ICanInit,
                public ICanSetArchitecture,
                public ICanGetModel,
                public ICanGetSystem,
                public ICanGetUtility,
                public ICanRegisterEvent,
                public ICanSendEvent {};

/// State.
class IModel : public Member,
               public ICanInit,
               public ICanSetArchitecture,
               public ICanGetUtility,
               public ICanSendEvent {};

/// A service that knows nothing of the architecture.
class IUtility : public Member {};

// The interfaces carry their state themselves, so they are the bases to derive from as well.
using AbstractSystem = ISystem;
using AbstractModel = IModel;
using AbstractLogger = IBelongToArchitecture;

}  // namespace Velmora
