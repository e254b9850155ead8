#pragma once

#include "native/rz_application.hpp"

namespace torvane {

/// The application's shell: the object that the host addresses, which also answers focus changes and the back key.
class OVApplication final : public ORVIK::RZApplication {
public:
    /// Null while there is none.
    static OVApplication* Instance() { return dynamic_cast<OVApplication*>(AppInstance()); }

private:
    void SuperOnAwake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnLateUpdate() override;
};

}  // namespace torvane
