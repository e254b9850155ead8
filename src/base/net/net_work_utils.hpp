#pragma once

#include <string>

namespace ORVIK::NetWorkUtils {

enum class ADDRESSFAM { IPv4, IPv6 };

/// The last of this device's addresses of that family, over all its interfaces; empty when it has none.
std::string GetIP(ADDRESSFAM Addfam);

}  // namespace ORVIK::NetWorkUtils
