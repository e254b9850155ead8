/*
 * Answers from an override where one is set, and otherwise asks the system afresh on each call,
 * keeping no result.
 */
#include "engine/platform/system_info.hpp"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"

namespace engine {

std::string SystemState::Locale() const {
    std::string_view name = locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty value leaves `name` empty, so the next variable still gets its turn; an
        // override set beforehand beats all three.
        if (const char* value = std::getenv(variable); value && name.empty()) name = value;
    }
    // Cut before the comparison below, so "C.UTF-8" becomes "C" and then empty, while "de_DE@euro"
    // becomes "de_DE".
    name = name.substr(0, name.find_first_of(".@"));
    return std::string(name == "C" || name == "POSIX" ? "" : name);
}

NetworkReachability SystemState::Reachability() const {
    if (reachability) return *reachability;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    const ScopeExit release([interfaces] { freeifaddrs(interfaces); });
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, hence the null check.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Equal only when running is set and loopback isn't. A carrier's interface isn't told
        // apart, so `ViaCarrier` comes only from an override.
        const bool isOutward = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isOutward && (family == AF_INET || family == AF_INET6)) return NetworkReachability::ViaLocalArea;
    }
    return NetworkReachability::NotReachable;
}

float SystemState::ScreenDpi() const {
    if (dpi) return *dpi;
    float diagonal = 0;
    // The display can be asked only while SDL's video subsystem is up.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

SystemState& SystemInfo() {
    return Global<SystemState>();
}

void OpenUrl(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) != 0) LogError(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace engine
