#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ORVIK {

/// Where the host sends its messages: a declared handler on a scene object, both by name.
struct HostMessageTarget {
    std::string_view object;
    std::string_view handler;
    /// What joins the fields of a message.
    std::string_view separator;
};

/// Takes a tag, a value and an action code.
inline constexpr HostMessageTarget BridgeTarget{"_OVLibrary_", "Native_Callback", "#$#"};
/// Takes an `IapMessage` and its fields.
inline constexpr HostMessageTarget PurchaseTarget{"__IAP_MANAGER__", "Iap_Native_Callback", "##@##"};

/// The host's store. It answers later, through `PurchaseTarget`.
class IabHelper {
public:
    virtual ~IabHelper() = default;

    /// Writes the host's copy of the catalogue, and then reports what the player owns.
    virtual void syncIabInfo() = 0;
    /// Ends in exactly one result.
    virtual void purchaseItem(std::string_view productId) = 0;
    virtual void finishTransaction(std::string_view productId) = 0;
};

/// All that the game asks of the application that it runs in. A port to a phone implements this and nothing else; the
/// methods have the names of that side's entry points. Messages come back on the main thread, never inside a call.
class HostApplication {
public:
    virtual ~HostApplication() = default;

    virtual void android_callaction_void(int action, std::string_view param) = 0;
    /// Answered through `BridgeTarget`, with the same tag and action.
    virtual void android_callaction_void_callback(int action, int tag, std::string_view param) = 0;
    virtual std::string android_callaction_retstring(int action, std::string_view param) = 0;
    /// The questions of `RZChannelUtils`.
    virtual std::string android_call_action_return_string(int action, std::string_view param) = 0;
    /// The switches of `RZAdUtils`.
    virtual void android_call_action_void(int action, std::string_view param) = 0;
    /// Null when there is no store.
    virtual std::shared_ptr<IabHelper> getIabHelper() = 0;
};

/// Null until the program installs one. Without a host, requests are dropped and every answer is empty.
HostApplication* Host();
void SetHost(std::shared_ptr<HostApplication> host);

}  // namespace ORVIK
