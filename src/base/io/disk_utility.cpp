#include "base/io/disk_utility.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace ORVIK::IO {
int DiskUtility::Check() {
    std::uint64_t byteCount = 0;
    if (const std::error_code error = engine::Files().FreeSpace(GetCheckPath(), byteCount)) {
        engine::LogError(
            fmt::format("can't measure the free space of {}: {}", GetCheckPath().string(), error.message()));
        return 0;
    }
    return static_cast<int>(std::min<std::uint64_t>(byteCount / MB, std::numeric_limits<int>::max()));
}

bool DiskUtility::IsDiskEnough(std::int64_t byteCount) const {
    return std::max(static_cast<float>(byteCount) / MB, minimumSpace) < static_cast<float>(Check());
}

}  // namespace ORVIK::IO
