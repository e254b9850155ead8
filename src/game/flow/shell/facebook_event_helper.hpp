#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.hpp"

namespace torvane {

/// The social network's app-events SDK. A phone port supplies one; this one never becomes ready and sends nothing.
class SocialSdk {
public:
    using Parameters = std::map<std::string, std::string>;

    static std::shared_ptr<SocialSdk>& Current();
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const { return false; }
    virtual void Init(const std::function<void()>& onFinished) { onFinished(); }
    virtual void ActivateApp() {}
    virtual void LogAppEvent(std::string_view /*name*/, const Parameters&) {}
    virtual void LogPurchase(float /*revenue*/, std::string_view /*currency*/, const Parameters&) {}
};

/// On the two main store channels, starts the social SDK once the host's ad SDK is ready, and reports through it. Its
/// object survives scene loads.
class FacebookEventHelper final : public engine::Component {
public:
    /// Null before `Init`.
    static FacebookEventHelper* Instance();
    static void Init();

    /// What is reported before the SDK is ready is dropped.
    static void TrackEvent(std::string_view eventName, SocialSdk::Parameters parameters = {});
    static void TrackPurchaseEvent(float revenue, std::string_view currency, std::string skuId, std::string skuName);
    static void TrackCachedEvents() {}

    bool IsTarsenVersion() const { return isTarsenVersion; }

private:
    static bool CanReport();
    static engine::Routine DoInit();
    static void InitCallback();

    void OnObjectCreated() override;
    void OnApplicationPause(bool paused) override;

    bool isTarsenVersion = false;
};

}  // namespace torvane
