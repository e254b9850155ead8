#pragma once

#include "engine/core/global.hpp"
#include "engine/core/ref.hpp"
#include "native/rz_application.hpp"

namespace torvane {

/// The application's shell: the object that the host addresses, which also answers focus changes and the back key.
class OVApplication final : public ORVIK::RZApplication {
public:
    /// Null while there is none.
    static OVApplication* Instance() { return engine::Global<Statics>()._instance.Get(); }

private:
    /// The one that the process keeps. Kept with the process-wide state, so that a reset forgets it.
    struct Statics {
        engine::Ref<OVApplication> _instance;
    };

    void SuperOnAwake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnLateUpdate() override;
};

}  // namespace torvane
