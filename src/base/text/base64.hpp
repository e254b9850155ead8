/*
 * Declares the conversion of raw bytes to Base64 text and back again.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.hpp"

namespace ORVIK {

std::string ToBase64(engine::ByteSpan bytes);
/// Throws `engine::FormatError`.
engine::Bytes FromBase64(std::string_view text);

}  // namespace ORVIK
