#pragma once

#include <memory>
#include <utility>

#include "engine/core/ref.hpp"

namespace engine {

/// Something that waits to be called and can be called off: a listener, a timer task.
class Registration {
public:
    virtual ~Registration() = default;

    /// Harmless when repeated.
    virtual void Cancel() = 0;
    /// Whether it may still be called.
    virtual bool IsPending() const = 0;

    /// Once this has ended the callback is never run, not even by a send that is under way.
    OwnerRef owner;
};

/// The token of a registration. It may be copied, dropped, used twice, or outlive what it came from.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Registration> registration) : registration(std::move(registration)) {}

    void Disconnect() const {
        if (const auto held = registration) held->Cancel();
    }

    bool IsConnected() const { return registration && registration->IsPending() && !registration->owner.IsExpired(); }

    /// Ends the registration with `owner`.
    Connection EndWith(const Referable& owner) const {
        if (!registration) return *this;
        registration->owner = owner;
        if (!owner.IsAlive()) Disconnect();
        return *this;
    }

    /// Undoes `EndWith` for that owner.
    void Untie(const Referable& owner) const {
        if (registration && registration->owner.Get() == &owner) registration->owner = nullptr;
    }

    bool HasOwner() const { return registration && registration->owner; }

    bool operator==(const Connection&) const = default;

private:
    std::shared_ptr<Registration> registration;
};

}  // namespace engine
