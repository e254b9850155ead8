#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/bytes.hpp"

/// Scrambles bytes with a key of 32 characters and marks them with a trailer, so that a reader can take scrambled and
/// plain files alike. It hides content from a glance, and is no cipher. A key of another length throws
/// `std::invalid_argument`. Every call rebuilds the one key schedule, so two calls must not run at once.
namespace ORVIK::Addressable::BinaryFileEncryptHelper {

/// The trailer that marks scrambled bytes: 0xAF, then "OV".
inline constexpr std::array<std::uint8_t, 3> ENCRYPT_FLAG = {0xAF, 'O', 'V'};
inline constexpr std::size_t ENCRYPT_FLAG_SIZE = ENCRYPT_FLAG.size();
inline constexpr std::size_t DECRYPT_KEY_SIZE = 32;

/// What a key becomes before it scrambles: a byte for each of its characters.
using KeySchedule = std::array<std::uint8_t, DECRYPT_KEY_SIZE>;

/// The schedule of the key that the last call was given.
inline KeySchedule m_decryptKeys{};

/// Rebuilds `m_decryptKeys` from the key.
void GenerateKey(std::string_view decryptKey);
engine::Bytes EncryptData(engine::ByteSpan inputData, std::string_view key);
/// Bytes without the trailer come back as they are.
engine::Bytes DecryptData(engine::ByteSpan data, std::string_view key);
/// Whether the trailer stands at that place.
bool IsMatchingFlag(engine::ByteSpan data, std::size_t osize);

}  // namespace ORVIK::Addressable::BinaryFileEncryptHelper
