#include "assets/launch/update_queries.hpp"

#include "assets/launch/launch_system.hpp"
#include "assets/loading/addressable_helper.hpp"
#include "assets/settings/constants.hpp"
#include "base/net/host_services.hpp"
#include "base/net/network_system.hpp"
#include "base/text/json.hpp"
#include "engine/platform/http.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK::Addressable::UpdateQueries {
namespace {

using engine::Value;

std::string QueryUrl(const std::string& service, std::string_view ownKeys) {
    const AddressableSettings& settings = *Constants::Setting();
    std::string url = fmt::format("{}?bundleId={}&platform={}&channel={}&customId={}&{}", service, settings.bundleId,
                                  settings.platform, settings.channel, settings.customId(), ownKeys);
    if (settings.mode == EMode::PublicServer) url += "&deviceId=" + HostServices().GetDeviceUID();
    return url;
}

engine::Routine Probe(bool& online) {
    return Velmora::GameArchitecture::Interface().GetSystem<Network::NetworkSystem>()->CheckIsNetworkAvailable(
        [&online](bool available) { online = available; });
}

/// Only the body counts, whatever the status.
engine::Routine Fetch(std::string url, std::string& body) {
    const engine::HttpRequest get{.url = url, .timeout = Constants::SHORT_TIMEOUT, .secureOnly = true};
    engine::WebRequest request(get);
    while (!request.IsDone()) co_await engine::NextFrame();
    body = request.Text();
    if (!body.empty()) Logger::Info("获取到服务器信息：{}", body);
}

template <class T>
T Optional(const Value& data, std::string_view key, T fallback) {
    const Value* member = data.Find(key);
    return member && !member->IsNull() ? engine::ValueAs<T>(*member) : fallback;
}

AppUpdate ReadAppUpdate(const Value& answer) {
    using namespace Constants;
    const Value* data = answer.Find(RESPONSE_DATA_KEY);
    if (!data) return {};
    return {Optional(*data, RESPONSE_OPTIONAL_UPDATE_KEY, 0) == 1, Optional(*data, RESPONSE_FORCE_UPDATE_KEY, 0) == 1,
            Optional<std::string>(*data, RESPONSE_FORCE_TEXT_KEY, "")};
}

HotUpdate ReadHotUpdate(const Value& answer) {
    using namespace Constants;
    const Value& data = answer.At(RESPONSE_DATA_KEY);
    return {Optional<std::string>(data, RESPONSE_RESOURCE_VERSION_KEY, ""),
            Optional<std::string>(data, RESPONSE_SERVER_URL_KEY, ""), Optional(data, RESPONSE_TIME_OUT_KEY, -1)};
}

template <class Answer>
std::optional<Answer> Parse(const std::string& url, const std::string& body, Answer (*read)(const Value&)) {
    try {
        return read(ParseJson(body));
    } catch (const std::runtime_error& error) {
        Logger::Error("解析{}的内容失败，错误为{}", url, error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<AppUpdate> ParseAppUpdate(const std::string& url, const std::string& body) {
    return Parse(url, body, ReadAppUpdate);
}

std::optional<HotUpdate> ParseHotUpdate(const std::string& url, const std::string& body) {
    return Parse(url, body, ReadHotUpdate);
}

}  // namespace ORVIK::Addressable::UpdateQueries

namespace ORVIK::Addressable {

engine::Routine LaunchSystem::ForceUpdateServerRequest(UpdateQueries::AppUpdateCallback onFinished) {
    AddressableHelper::Track(EHotUpdateAction::ForceUpdateRequestStart);
    if (Constants::ForceUpdateUrl().empty()) {
        Logger::Info("no update service is set: skipped the check for a newer application");
        co_return onFinished(false, false, "");
    }
    bool online = false;
    co_await UpdateQueries::Probe(online);
    if (!online) {
        Logger::Info("无网络跳过强更配置检查");
        co_return onFinished(false, false, "");
    }

    const std::string url = UpdateQueries::QueryUrl(
        Constants::ForceUpdateUrl(), fmt::format("appVersionStr={}&languageCode={}", engine::Application::Version(),
                                                 static_cast<int>(HostServices().GetOVSystemLanguage())));
    Logger::Info("向服务器请求强更配置，请求链接为：{}", url);
    std::string body;
    co_await UpdateQueries::Fetch(url, body);
    if (body.empty()) {
        Logger::Error("从{}获取的内容为空", url);
        co_return onFinished(false, false, "");
    }
    const auto update = UpdateQueries::ParseAppUpdate(url, body).value_or(UpdateQueries::AppUpdate());
    onFinished(update.optionalUpdate, update.forceUpdate, update.text);
}

engine::Routine LaunchSystem::HotUpdateServerRequest(UpdateQueries::HotUpdateCallback onFinished) {
    AddressableHelper::Track(EHotUpdateAction::HotUpdateRequestStart);
    if (Constants::HotUpdateUrl().empty()) {
        Logger::Info("no update service is set: skipped the check for newer resources");
        co_return onFinished("", "", -1);
    }
    bool online = false;
    co_await UpdateQueries::Probe(online);
    if (!online) {
        Logger::Info("无网络跳过热更新配置检查");
        co_return onFinished("", "", -1);
    }

    const std::string url = UpdateQueries::QueryUrl(
        Constants::HotUpdateUrl(),
        fmt::format("engineVersion={}&appVersionNum={}&resourceVersion={}", engine::Application::EngineVersion(),
                    Constants::GetAppVersionNumber(), AddressableHelper::GetPackResourceVersion()));
    Logger::Info("向服务器请求资源配置，请求链接为：{}", url);
    std::string body;
    co_await UpdateQueries::Fetch(url, body);
    if (body.empty()) co_return Logger::Info("从{}获取的内容为空", url);
    if (const auto update = UpdateQueries::ParseHotUpdate(url, body)) {
        onFinished(update->resourceVersion, update->serverUrl, update->timeout);
    }
}

}  // namespace ORVIK::Addressable
