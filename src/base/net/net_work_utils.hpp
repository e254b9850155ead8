#pragma once

#include <optional>
#include <string>

namespace ORVIK::NetWorkUtils {

enum class ADDRESSFAM { IPv4, IPv6 };

/// The last of this device's addresses of that family, over all its interfaces; empty when it has none, and for a
/// family that is neither of the two. None for IPv6 when the system can't speak it.
std::optional<std::string> GetIP(ADDRESSFAM Addfam);

}  // namespace ORVIK::NetWorkUtils
