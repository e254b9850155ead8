/*
 * Starts the social SDK late and passes events and purchases to it. Init creates one helper
 * object, which checks the channel and, on a store channel, runs a routine that waits for the
 * host's ad SDK before it starts the social one. Each report first goes through one shared check
 * of helper, channel and SDK. The helper and the SDK pointer live together in the engine's global
 * state.
 */
#include "game/flow/shell/facebook_event_helper.hpp"

#include "engine/core/global.hpp"
#include "engine/scene/scenes.hpp"
#include "game/flow/shell/common.hpp"
#include "native/ov_native.hpp"

namespace torvane {
namespace {

/// The social service and the component that reports to it.
struct Social {
    // Starts with the base class, so callers can use the pointer without a null check. Current
    // hands out a reference to it, which lets a port put its own SDK in its place.
    std::shared_ptr<SocialSdk> sdk = std::make_shared<SocialSdk>();
    engine::Ref<FacebookEventHelper> helper;
};

}  // namespace

std::shared_ptr<SocialSdk>& SocialSdk::Current() {
    return engine::Global<Social>().sdk;
}

FacebookEventHelper* FacebookEventHelper::Instance() {
    return engine::Global<Social>().helper.Get();
}

void FacebookEventHelper::Init() {
    if (!Instance()) engine::SceneObject::Create("__FACEBOOK_EVENT_HELPER__").AddComponent<FacebookEventHelper>();
}

void FacebookEventHelper::OnObjectCreated() {
    // A second helper leaves here, before it registers, so it starts no routine and its channel
    // flag stays false.
    if (Instance()) return;
    engine::Global<Social>().helper = this;
    engine::Scenes().KeepAcrossScenes(Owner());
    const std::string channel = ORVIK::OVNative::Instance().GetChannelName();
    isTarsenVersion = channel == "APP_STORE" || channel == "GOOGLE_PLAY";
    if (isTarsenVersion) StartRoutine(DoInit());
}

engine::Routine FacebookEventHelper::DoInit() {
    // Asks again every second with no limit; if the ad SDK never becomes ready, the social SDK is
    // never started.
    while (!Common::IsNativeSDKInitialized()) {
        engine::LogInfo("Max SDK Not Initialized. Delay Facebook Initialization.");
        co_await engine::Seconds(1);
    }
    engine::LogInfo("Start Facebook SDK Initialization after Max SDK Initialization.");
    // The base SocialSdk calls back at once while still not initialized, so InitCallback then logs
    // the failure and does not activate the app.
    if (!SocialSdk::Current()->IsInitialized()) SocialSdk::Current()->Init(InitCallback);
}

void FacebookEventHelper::InitCallback() {
    if (!SocialSdk::Current()->IsInitialized()) return engine::LogInfo("Failed to Initialize the Facebook SDK");
    engine::LogInfo("Success to Initialize the Facebook SDK");
    SocialSdk::Current()->ActivateApp();
}

bool FacebookEventHelper::CanReport() {
    // The order matters: Instance is null before Init, and the first test keeps the second from
    // using it.
    return Instance() && Instance()->isTarsenVersion && SocialSdk::Current()->IsInitialized();
}

void FacebookEventHelper::OnApplicationPause(bool paused) {
    if (paused && Instance() == this && CanReport()) SocialSdk::Current()->ActivateApp();
}

void FacebookEventHelper::TrackEvent(std::string_view eventName, SocialSdk::Parameters parameters) {
    if (!CanReport()) return engine::LogInfo("Facebook SDK Has Not Initialized When Track Events");
    parameters["confversion"] = "";
    SocialSdk::Current()->LogAppEvent(eventName, parameters);
}

void FacebookEventHelper::TrackPurchaseEvent(float revenue, std::string_view currency, std::string skuId,
                                             std::string skuName) {
    if (!CanReport()) return;
    SocialSdk::Current()->LogPurchase(revenue, currency,
                                      {{"fb_content_id", std::move(skuId)}, {"fb_content_type", std::move(skuName)}});
}

}  // namespace torvane
