#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "assets/settings/error_code.hpp"

namespace ORVIK::Addressable {

/// Either may be empty.
using FinishedCallback = std::function<void(EErrorCode)>;
using ProgressCallback = std::function<void(std::string_view message, std::int64_t loaded, std::int64_t total)>;

}  // namespace ORVIK::Addressable
