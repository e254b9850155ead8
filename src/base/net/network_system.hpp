#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.hpp"
#include "framework/core/members.hpp"

namespace ORVIK::Network {

enum class MainlandIPCheckStatus { NotChecked, Pass, NotPass, Checking };

struct CheckNetworkAvailableStartEvent {};

struct CheckNetworkAvailableEndEvent {
    bool isNetworkAvailable = false;
};

/// Finds out what the device can reach, by routines that the caller runs. Those who ask while a probe of that kind is
/// running share its request.
class NetworkSystem final : public Velmora::AbstractSystem {
public:
    using Callback = std::function<void(bool)>;

    // The probes' addresses, read from the settings so that a build can point them at its own hosts.
    static const std::string& TEST_CONNECTION_URL();
    static const std::string& LOCAL_AREA_URL();
    static const std::string& MAINLAND_IP_CHECK_URL();

    /// True for a success status within five seconds.
    static engine::Routine TryConnect(std::string url, Callback onFinished);

    /// The callbacks, which may be empty, are called in the order of asking.
    engine::Routine CheckIsNetworkAvailable(Callback onFinished);
    /// Offline, the last result stays.
    engine::Routine CheckIsLocalAreaNetwork();
    /// In a blocked region the host shows a notice and the application quits. A failed check comes again after 60
    /// seconds, and then after twice the last wait.
    engine::Routine CheckMainlandIP4GooglePlay();

    bool IsCheckingNetworkAvailable() const { return isCheckingNetworkAvailable; }
    bool IsLocalAreaNetwork() const { return isLocalAreaNetwork; }
    MainlandIPCheckStatus GetMainlandIPCheckStatus() const { return mainlandIPCheckStatus; }
    int MainlandIPCheckTimes() const { return mainlandIPCheckTimes; }

private:
    void OnInit() override {}
    void OnReset() override { _checkIsNetworkAvailableCallbacks.clear(); }

    void Answer(bool available);
    engine::Routine CheckMainlandIPAgain();

    /// Each is owned by the routine that asked, so that one which has been stopped isn't answered.
    std::deque<std::weak_ptr<Callback>> _checkIsNetworkAvailableCallbacks;
    int answerCount = 0;
    bool isCheckingNetworkAvailable = false;
    bool _isCheckingLocalNetwork = false;
    bool isLocalAreaNetwork = false;
    MainlandIPCheckStatus mainlandIPCheckStatus = MainlandIPCheckStatus::NotChecked;
    int mainlandIPCheckTimes = 0;
};

}  // namespace ORVIK::Network
