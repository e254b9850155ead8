#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "native/analytics/vantrel_providers.hpp"

namespace ORVIK {

namespace VantrelEventPropertyDefine {
inline constexpr char Action[] = "$action";
inline constexpr char Time[] = "$time";
inline constexpr char Seq[] = "$seq";
inline constexpr char NetworkType[] = "$network_type";
inline constexpr char AppVersion[] = "$app_version";
}  // namespace VantrelEventPropertyDefine

namespace VantrelActionDefine {
inline constexpr std::string_view DamnIt = "$damnit";
inline constexpr std::string_view Install = "$install";
inline constexpr std::string_view Login = "$login";
inline constexpr std::string_view Pay = "$pay";
inline constexpr std::string_view Session = "$session";
inline constexpr std::string_view SetProfileOnce = "$setProfileOnce";
inline constexpr std::string_view IncProfile = "$incProfile";
inline constexpr std::string_view Background = "background";
inline constexpr std::string_view IAP = "iap";
inline constexpr std::string_view Gdpr = "gdpr";
inline constexpr std::string_view HotUpdate = "hotUpdate";
inline constexpr std::string_view Interstitial = "interstitial";
inline constexpr std::string_view RewardedVideo = "rewardedVideo";
inline constexpr std::string_view Banner = "banner";
}  // namespace VantrelActionDefine

enum class EnumEventPriority { Normal, High };

/// One analytics event for the publishing partner. The game only describes events; sending them is the partner's job.
///
/// A subclass that overrides one of the two hooks calls `Init` from its own constructor.
class VantrelEvent {
public:
    using Arguments = std::span<const VantrelValue>;

    VantrelEvent() = default;
    explicit VantrelEvent(Arguments param) { Init(param); }
    virtual ~VantrelEvent() = default;

    /// Takes the next sequence number, and asks every provider once.
    void Init(Arguments param);

    std::string ActionName() const;
    void SetActionName(std::string_view name) { Properties[VantrelEventPropertyDefine::Action] = std::string(name); }

    /// One flat object, built at the first call. Throws `std::invalid_argument` when a name is repeated.
    const nlohmann::ordered_json& ToJsonObject();

    /// Unix seconds.
    static std::int64_t GetTime();
    /// From 1 to 999999 and round again, across runs.
    static int GetSeq();
    static std::string GetNetworkType();
    static std::string GetDefaultConfVersion();

    VantrelValues Properties;
    tsl::ordered_map<std::string, std::string> Parameters;
    VantrelValues ExtraProperties;
    VantrelValues Props;
    /// The providers of the event-property registry, for a derived event's `InitProps`: the registry's own map.
    VantrelProviders& CustomPropsSetter = VantrelEventPropsCustomDelegate::Instance().CustomDelegates;
    EnumEventPriority Priority = EnumEventPriority::Normal;

protected:
    virtual void InitParameters(Arguments param);
    virtual void InitProps(Arguments /*param*/) {}

private:
    void InitProperties();
    void InitExtraProperties();

    std::shared_ptr<const nlohmann::ordered_json> _jObject;
};

// clang-format off
struct VantrelBackgroundEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelDamnItEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelHotUpdateEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelInstallEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelLoginEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelSessionEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelSetProfileOnceEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
struct VantrelUpdateAccumulatedPaymentEvent : VantrelEvent { using VantrelEvent::VantrelEvent; };
// clang-format on

/// Hands an event to the partner's sender.
struct SyncVantrelDataEvent {
    std::shared_ptr<VantrelEvent> Event;
};

/// The envelope that a sender fills.
struct VantrelMessage {
    tsl::ordered_map<std::string, std::string> _userProperties{
        {"$uid", ""}, {"$client", ""}, {"$timezone", ""}, {"$fb_id", ""}, {"$adjust_id", ""}};
    VantrelValues _extraProperties;
    std::vector<std::shared_ptr<VantrelEvent>> Events;
};

}  // namespace ORVIK
