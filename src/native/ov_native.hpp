#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/fields.hpp"
#include "native/host_application.hpp"
#include "native/services/native_ads.hpp"
#include "native/services/native_community.hpp"
#include "native/services/native_dialogs.hpp"
#include "native/services/native_files.hpp"
#include "native/services/native_notifications.hpp"
#include "native/services/native_purchases.hpp"
#include "native/services/native_sharing.hpp"
#include "native/services/region_check.hpp"

namespace ORVIK {

/// The one door between the game and the application that hosts it. Its bases are the services, each of which turns
/// requests into an action code and a text; this class takes the host's up-messages and hands them to the notices and
/// the waiting callbacks. A back end supplies the transport. Main thread only.
class OVNative : public NativeAds,
                 public NativeCommunity,
                 public NativeDialogs,
                 public NativeFiles,
                 public NativeNotifications,
                 public NativePurchases,
                 public NativeSharing,
                 public RegionCheck {
public:
    /// Between the parts of an up-message.
    static constexpr std::string_view ACTION_MESSAGE_SEPARATOR = BridgeTarget.separator;

    /// The Android back end.
    static OVNative& Instance();

    /// Takes a tag, a value and an action code joined by "#$#". Anything else does no harm.
    void Native_Callback(const std::string& message) override;
    /// True when the message is consumed.
    bool HandleActionCallback(int tag, const std::string& value, int action) override;

    /// Calls the declared handler of that name on every active object that has one.
    static void Broadcast(std::string_view funcName, const engine::HandlerArgument& param = {});

protected:
    void RegisterCallback(int actiontype, NativeCallback callback);

private:
    bool HandlePurchase(const std::string& productId);
    void HandleAdsClick(std::string_view value) const;
    void HandleAdRevenue(const std::string& value) const;

    std::map<int, NativeCallback> callbackDelegateDict;
    NativeCallback lastCallbackDelegate;
};

}  // namespace ORVIK
