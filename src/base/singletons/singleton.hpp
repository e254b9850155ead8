#pragma once

#include <memory>

#include "engine/core/global.hpp"

namespace ORVIK {

/// The base of a plain class `T` of which the process has one, made on first use.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& instance = engine::Global<Slot>().m_instance;
        if (!instance) {
            instance = std::make_shared<T>();
            instance->Init();
        }
        return instance;
    }

    /// Forgets the instance without disposing of it; who holds it keeps it.
    static void Release() { engine::Global<Slot>().m_instance.reset(); }

    virtual void Init() {}
    virtual void Dispose() = 0;

private:
    /// The process-wide instance, which resetting the globals drops.
    struct Slot {
        std::shared_ptr<T> m_instance;
    };
};

}  // namespace ORVIK
