#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

/// What the operating system says of the device. Each answer can be overridden, by a flag or by a test.
class SystemState {
public:
    /// The user's language and region, such as "zh_CN", without an encoding or a modifier; empty when unknown.
    std::string Locale() const;
    void SetLocale(std::string value) { locale = std::move(value); }

    /// Judged by the network interfaces that are up; nothing is sent.
    NetworkReachability Reachability() const;
    void SetReachability(NetworkReachability value) { reachability = value; }

    /// 0 when the display doesn't tell.
    float ScreenDpi() const;
    void SetScreenDpi(float value) { dpi = value; }

private:
    std::string locale;
    std::optional<NetworkReachability> reachability;
    std::optional<float> dpi;
};

SystemState& SystemInfo();

/// In the user's browser. A failure is logged.
void OpenUrl(std::string_view url);

}  // namespace engine
