#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "native/services/native_device.hpp"

namespace ORVIK {

class RZApplication;

/// The build for the main store channel may not be used in one region. This asks the maker's service where the device
/// is, until it gets an answer, and in that region shows a dialog that quits.
class RegionCheck : public virtual NativeDevice {
public:
    /// Retries run on the application, after 60 s of game time and then ever twice as long; without one there are none.
    engine::Routine CheckMainlandIP4GooglePlay(engine::Ref<RZApplication> application) override;

    /// The maker's region service, which is a setting.
    static const std::string& MAINLAND_IP_CHECK_URL();

    RegionVerdict IsMainlandIPChecked() const override { return verdict; }
    int MainlandIPCheckTimes() const override { return retryCount; }

private:
    engine::Routine Retry(engine::Ref<RZApplication> application);

    RegionVerdict verdict = RegionVerdict::Unknown;
    int retryCount = 0;
};

}  // namespace ORVIK
