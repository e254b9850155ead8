#include "base/net/network_system.hpp"

#include <cmath>

#include "base/net/host_services.hpp"
#include "base/net/service_addresses.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/platform/http.hpp"
#include "engine/scene/application.hpp"
#include "framework/core/behaviour_relay.hpp"

namespace ORVIK::Network {
namespace {

constexpr float ProbeSeconds = 5;
constexpr float RegionCheckSeconds = 10;
constexpr int ShowDialogAction = 7;

/// Sets a field of the system back when the routine that holds this ends in any way.
template <class T>
auto ResetAtEnd(NetworkSystem& system, T& field, T from, T to) {
    return engine::ScopeExit([alive = engine::Ref(system), &field, from, to] {
        if (alive && field == from) field = to;
    });
}

}  // namespace

const std::string& NetworkSystem::TEST_CONNECTION_URL() {
    return ServiceAddresses::Instance().testConnectionUrl;
}

const std::string& NetworkSystem::LOCAL_AREA_URL() {
    return ServiceAddresses::Instance().localAreaUrl;
}

const std::string& NetworkSystem::MAINLAND_IP_CHECK_URL() {
    return ServiceAddresses::Instance().mainlandIPCheckUrl;
}

engine::Routine NetworkSystem::TryConnect(std::string url, Callback onFinished) {
    engine::WebRequest request(url, ProbeSeconds);
    while (!request.IsDone()) co_await engine::NextFrame();
    if (onFinished) onFinished(request.Succeeded());
}

engine::Routine NetworkSystem::CheckIsNetworkAvailable(Callback onFinished) {
    const auto callback = std::make_shared<Callback>(std::move(onFinished));
    if (*callback) _checkIsNetworkAvailableCallbacks.push_back(callback);

    // When the probe that this one waits for is stopped without an answer, this one takes over.
    for (const int before = answerCount; isCheckingNetworkAvailable;) {
        co_await engine::NextFrame();
        if (answerCount != before) co_return;
    }
    isCheckingNetworkAvailable = true;
    const auto done = ResetAtEnd(*this, isCheckingNetworkAvailable, true, false);
    SendEvent<CheckNetworkAvailableStartEvent>();
    const Callback answer = std::bind_front(&NetworkSystem::Answer, this);
    co_await TryConnect(TEST_CONNECTION_URL(), answer);
}

void NetworkSystem::Answer(bool available) {
    engine::Guarded([&] { SendEvent(CheckNetworkAvailableEndEvent{available}); });
    while (!_checkIsNetworkAvailableCallbacks.empty()) {
        const auto callback = _checkIsNetworkAvailableCallbacks.front().lock();
        _checkIsNetworkAvailableCallbacks.pop_front();
        if (callback) engine::Guarded(*callback, available);
    }
    ++answerCount;
}

engine::Routine NetworkSystem::CheckIsLocalAreaNetwork() {
    if (_isCheckingLocalNetwork) {
        while (_isCheckingLocalNetwork) co_await engine::NextFrame();
        co_return;
    }
    _isCheckingLocalNetwork = true;
    const auto done = ResetAtEnd(*this, _isCheckingLocalNetwork, true, false);

    bool online = false;
    const Callback keepOnline = [&online](bool available) { online = available; };
    co_await CheckIsNetworkAvailable(keepOnline);
    const Callback keepLocal = [this](bool reached) { isLocalAreaNetwork = reached; };
    if (online) co_await TryConnect(LOCAL_AREA_URL(), keepLocal);
}

engine::Routine NetworkSystem::CheckMainlandIP4GooglePlay() {
    using enum MainlandIPCheckStatus;
    if (mainlandIPCheckStatus == Checking) {
        while (mainlandIPCheckStatus == Checking) co_await engine::NextFrame();
        co_return;
    }
    if (HostServices().GetChannelName() != "GOOGLE_PLAY") mainlandIPCheckStatus = Pass;
    if (mainlandIPCheckStatus != NotChecked) co_return;

    mainlandIPCheckStatus = Checking;
    const auto undecided = ResetAtEnd(*this, mainlandIPCheckStatus, Checking, NotChecked);
    engine::WebRequest request(MAINLAND_IP_CHECK_URL(), RegionCheckSeconds);
    while (!request.IsDone()) co_await engine::NextFrame();
    if (!request.Succeeded()) {
        const std::string error = request.Error();
        Log("Mainland IP Checker Failed : " + (error.empty() ? std::string("No Error Info") : error));
        GetSystem<Velmora::BehaviourRelaySystem>()->StartRoutine(CheckMainlandIPAgain());
        co_return;
    }

    Log(fmt::format("Mainland IP Checker Success : {}", request.Text()));
    mainlandIPCheckStatus = request.Text() == "2" ? NotPass : Pass;
    if (mainlandIPCheckStatus == NotPass) {
        HostServices().CallAction_Void_Callback(ShowDialogAction, -1, "错误|本应用暂不支持在中国大陆地区使用",
                                                [](int, const std::string&) { engine::App().Quit(); });
    }
}

engine::Routine NetworkSystem::CheckMainlandIPAgain() {
    ++mainlandIPCheckTimes;
    co_await engine::Seconds(std::ldexp(30.0f, mainlandIPCheckTimes));
    co_await CheckMainlandIP4GooglePlay();
}

}  // namespace ORVIK::Network
