/*
 * Installs an adapter at startup through which lower layers reach the bridge by the
 * `IHostServices` interface alone. Each call looks up `OVNative::Instance()` anew, so the adapter
 * holds no back end of its own.
 */
#include "base/net/host_services.hpp"
#include "engine/scene/application.hpp"
#include "native/ov_native.hpp"

namespace ORVIK {
namespace {

/// Lends the bridge to the layers that can't include it.
class BridgeHostServices final : public IHostServices {
    std::string GetChannelName() override { return OVNative::Instance().GetChannelName(); }
    std::string GetDeviceUID() override { return OVNative::Instance().GetDeviceUID(); }
    OVLanguage GetOVSystemLanguage() override { return OVNative::Instance().GetOVSystemLanguage(); }

    void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                  ReplyCallback callback) override {
        OVNative::Instance().CallAction_Void_Callback(action, callbackTag, param, std::move(callback));
    }
};

// Constructing this object registers the hook; the services are in place before the first scene
// can ask for them.
const engine::StartupHook hook(engine::StartupHook::When::BeforeFirstScene,
                               [] { SetHostServices(std::make_shared<BridgeHostServices>()); });

}  // namespace
}  // namespace ORVIK
