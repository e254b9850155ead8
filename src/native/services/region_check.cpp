#include "native/services/region_check.hpp"

#include <cmath>

#include <fmt/format.h>

#include "base/net/service_addresses.hpp"
#include "engine/platform/http.hpp"
#include "native/rz_application.hpp"

namespace ORVIK {
namespace {

constexpr std::string_view CheckedChannel = "GOOGLE_PLAY";
constexpr std::string_view BlockedAnswer = "2";
constexpr float RetryUnitSeconds = 30;
constexpr int NotAnswered = 0;
constexpr int Allowed = 1;
constexpr int Blocked = 2;

}  // namespace

RegionCheck::RegionCheck() : MAINLAND_IP_CHECK_URL(ServiceAddresses::Instance().mainlandIPCheckUrl) {}

engine::Routine RegionCheck::CheckMainlandIP4GooglePlay(engine::Ref<RZApplication> application) {
    if (GetChannelName() != CheckedChannel || IsMainlandIPChecked != NotAnswered) co_return;

    engine::WebRequest request(MAINLAND_IP_CHECK_URL);
    while (!request.IsDone()) co_await engine::NextFrame();
    if (!request.Succeeded()) {
        const std::string error = request.Error();
        engine::LogInfo("Mainland IP Checker Failed : " + (error.empty() ? "No Error Info" : error));
        if (application) application->StartRoutine(Retry(application));
        co_return;
    }

    engine::LogInfo(fmt::format("Mainland IP Checker Success : {}", request.Text()));
    IsMainlandIPChecked = request.Text() == BlockedAnswer ? Blocked : Allowed;
    if (IsMainlandIPChecked == Blocked) {
        CallAction_Void_Callback(OVNativeAction::ACTION_VOID_CALLBACK_DIALOG_OK, -1,
                                 "错误|本应用暂不支持在中国大陆地区使用",
                                 [this](int, const std::string&) { QuitApplication(); });
    }
}

engine::Routine RegionCheck::Retry(engine::Ref<RZApplication> application) {
    ++MainlandIPCheckTimes;
    co_await engine::Seconds(std::ldexp(RetryUnitSeconds, MainlandIPCheckTimes));
    co_await CheckMainlandIP4GooglePlay(application);
}

}  // namespace ORVIK
