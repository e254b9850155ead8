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

    /// The maker's region service, taken from the settings when the facade is made.
    std::string MAINLAND_IP_CHECK_URL;
    /// 0 while no answer came, 1 for an answer that lets the game run, 2 for the blocked region.
    int IsMainlandIPChecked = 0;
    /// The retries scheduled so far in this run.
    int MainlandIPCheckTimes = 0;

protected:
    RegionCheck();

private:
    engine::Routine Retry(engine::Ref<RZApplication> application);
};

}  // namespace ORVIK
