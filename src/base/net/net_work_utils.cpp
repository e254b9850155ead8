#include "base/net/net_work_utils.hpp"

#include <array>

#include <ifaddrs.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/scope_exit.hpp"

namespace ORVIK::NetWorkUtils {
namespace {

bool SupportsIPv6() {
    const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe < 0) return false;
    close(probe);
    return true;
}

}  // namespace

std::optional<std::string> GetIP(ADDRESSFAM Addfam) {
    if (Addfam == ADDRESSFAM::IPv6 && !SupportsIPv6()) return std::nullopt;
    if (Addfam != ADDRESSFAM::IPv4 && Addfam != ADDRESSFAM::IPv6) return "";
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return "";
    const engine::ScopeExit release([&] { freeifaddrs(all); });

    const int wanted = Addfam == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6;
    std::array<char, NI_MAXHOST> text{};
    for (const ifaddrs* entry = all; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != wanted) continue;
        const socklen_t size = wanted == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    }
    return text.data();
}

}  // namespace ORVIK::NetWorkUtils
