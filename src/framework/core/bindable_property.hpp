#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/core/global.hpp"
#include "engine/core/strings.hpp"
#include "framework/core/easy_event.hpp"

namespace Velmora {

template <class T>
class IReadonlyBindableProperty : public IEasyEvent {
public:
    virtual const T& Value() const = 0;
    virtual IUnRegister Register(Handler<T> onValueChanged) = 0;
    /// Calls the listener with the current value first.
    virtual IUnRegister RegisterWithInitValue(Handler<T> onValueChanged) = 0;
    virtual void UnRegister(const Handler<T>& onValueChanged) = 0;
};

template <class T>
class IBindableProperty : public IReadonlyBindableProperty<T> {
public:
    using IReadonlyBindableProperty<T>::Value;
    /// Tells the listeners, unless the value counts as equal to the one held.
    virtual void Value(T newValue) = 0;
    virtual void SetValueWithoutEvent(T newValue) = 0;
};

/// A value that tells its listeners when a set changes it; they find the new value already stored. A type without
/// equality counts as changed by every set.
template <class T>
class BindableProperty : public IBindableProperty<T> {
public:
    using Comparison = std::function<bool(const T& newValue, const T& current)>;

    explicit BindableProperty(T defaultValue = T()) : mValue(std::move(defaultValue)) {}

    const T& Value() const final { return GetValue(); }

    void Value(T newValue) final {
        if (Comparer()(newValue, mValue)) return;
        SetValue(newValue);
        mOnValueChanged.Trigger(newValue);
    }

    void SetValueWithoutEvent(T newValue) final { mValue = std::move(newValue); }

    IUnRegister Register(Handler<T> onValueChanged) final {
        return mOnValueChanged.Register(std::move(onValueChanged));
    }

    IUnRegister RegisterWithInitValue(Handler<T> onValueChanged) final {
        onValueChanged(T(mValue));
        return Register(std::move(onValueChanged));
    }

    IUnRegister RegisterIgnoringValue(Handler<> onEvent) final {
        return mOnValueChanged.RegisterIgnoringValue(std::move(onEvent));
    }

    void UnRegister(const Handler<T>& onValueChanged) final { mOnValueChanged.UnRegister(onValueChanged); }

    /// Says when two values count as equal, for every property of this `T`.
    static Comparison& Comparer() { return engine::Global<SharedComparer>().equal; }

    BindableProperty& WithComparer(Comparison comparer) {
        Comparer() = std::move(comparer);
        return *this;
    }

    std::string ToString() const {
        if constexpr (requires { mValue.ToString(); }) {
            return Value().ToString();
        } else {
            return engine::FormatText("{0}", Value());
        }
    }

protected:
    /// The storage, without notice; a subclass may keep the value elsewhere.
    virtual const T& GetValue() const { return mValue; }
    virtual void SetValue(const T& newValue) { mValue = newValue; }

private:
    /// How a new value is compared with the one held; NaN counts as equal to NaN.
    struct SharedComparer {
        Comparison equal = []([[maybe_unused]] const T& a, [[maybe_unused]] const T& b) {
            if constexpr (std::floating_point<T>) {
                // NOLINTNEXTLINE(misc-redundant-expression): NaN alone is unequal to itself, and equals NaN here.
                return a == b || (a != a && b != b);
            } else if constexpr (std::equality_comparable<T>) {
                return a == b;
            } else {
                return false;
            }
        };
    };

    T mValue;
    EasyEvent<T> mOnValueChanged;
};

}  // namespace Velmora
