/*
 * Ties tokens to scene objects and wraps a caller's action as a token. `TieTo` finds or adds a
 * trigger component on the object and hands it the token; the trigger disconnects what it holds
 * when it is told that its object ended, was disabled or dropped it.
 */
#include "framework/core/unregister.hpp"

#include <algorithm>

#include "engine/scene/scene_object.hpp"

namespace Velmora {
namespace {

// Pending while the shared function is non-empty, so cancelling through one token ends every copy.
class CustomRegistration final : public engine::Registration {
public:
    explicit CustomRegistration(std::shared_ptr<std::function<void()>> onCancel) : onCancel(std::move(onCancel)) {}

    // Forgotten before it runs, so that an action that comes back here finds nothing left to do.
    void Cancel() override {
        if (const auto action = std::exchange(*onCancel, nullptr)) action();
    }
    bool IsPending() const override { return static_cast<bool>(*onCancel); }

private:
    std::shared_ptr<std::function<void()>> onCancel;
};

}  // namespace

template <class Trigger>
IUnRegister IUnRegister::TieTo(engine::SceneObject& object, const engine::Referable& owner) const {
    // No later end of this owner could run the token, so it runs now and no trigger is added.
    if (!owner.IsAlive()) {
        UnRegister();
        return *this;
    }
    // A connection that already has an owner keeps it; a second tie only adds the token to another
    // trigger.
    if (!connection.HasOwner()) connection.EndWith(owner);
    return UnRegisterExtension::GetOrAddComponent<Trigger>(object).AddUnRegister(*this);
}

IUnRegister UnRegisterExtension::UnRegisterWhenObjectDestroyed(const IUnRegister& unRegister,
                                                               engine::SceneObject& object) {
    return unRegister.TieTo<UnRegisterEndTrigger>(object, object);
}

IUnRegister UnRegisterExtension::UnRegisterWhenObjectDestroyed(const IUnRegister& unRegister,
                                                               engine::Component& component) {
    return unRegister.TieTo<UnRegisterEndTrigger>(component.Owner(), component);
}

IUnRegister UnRegisterExtension::UnRegisterWhenDisabled(const IUnRegister& unRegister, engine::SceneObject& object) {
    return unRegister.TieTo<UnRegisterDisableTrigger>(object, object);
}

IUnRegister UnRegisterExtension::UnRegisterWhenDisabled(const IUnRegister& unRegister, engine::Component& component) {
    return unRegister.TieTo<UnRegisterDisableTrigger>(component.Owner(), component);
}

CustomUnRegister::CustomUnRegister(std::function<void()> onUnRegister)
    : CustomUnRegister(std::make_shared<std::function<void()>>(std::move(onUnRegister))) {}

// The base is built before the member, so the function is made first and then given to both.
CustomUnRegister::CustomUnRegister(const std::shared_ptr<std::function<void()>>& onUnRegister)
    : IUnRegister(engine::Connection(std::make_shared<CustomRegistration>(onUnRegister))),
      mOnUnRegister(onUnRegister) {}

IUnRegister UnRegisterTrigger::AddUnRegister(const IUnRegister& token) {
    // An object that lives long would otherwise collect every task that was ever tied to it.
    std::erase_if(mUnRegisters, [&](const IUnRegister& held) { return held == token || !held.IsRegistered(); });
    // A token added again moves to the end: with both still registered, [a, b] plus a gives [b,
    // a].
    return mUnRegisters.emplace_back(token);
}

void UnRegisterTrigger::RemoveUnRegister(const IUnRegister& token) {
    if (std::erase(mUnRegisters, token) == 0) return;
    token.connection.Untie(Owner());
    // The list doesn't record whether the object or one of its components was the owner, so each
    // is untied.
    for (const Component* component : Owner().Components()) token.connection.Untie(*component);
}

void UnRegisterTrigger::UnRegister() {
    // The list is emptied first, because an action may add or remove tokens here while the loop
    // runs.
    for (const IUnRegister& token : std::exchange(mUnRegisters, {})) token.UnRegister();
}

}  // namespace Velmora
