#pragma once

#include <string_view>

#include "engine/core/bytes.hpp"

/// Scrambles bytes with a key of 32 characters and marks them with a trailer, so that a reader can take scrambled and
/// plain files alike. It hides content from a glance, and is no cipher. A key of another length throws
/// `std::invalid_argument`.
namespace ORVIK::Addressable::BinaryFileEncryptHelper {

engine::Bytes EncryptData(engine::ByteSpan inputData, std::string_view key);
/// Bytes without the trailer come back as they are.
engine::Bytes DecryptData(engine::ByteSpan data, std::string_view key);
/// Whether the trailer stands at that place.
bool IsMatchingFlag(engine::ByteSpan data, std::size_t offset);

}  // namespace ORVIK::Addressable::BinaryFileEncryptHelper
