/*
 * Turns bytes, text or a whole file into a CRC-32 or MD5 value. The text overloads encode first
 * and the file overloads read the file into memory, then both hand over to the byte overload, so
 * equal bytes give equal results whichever way they came.
 */
#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/crypt/crypt_utils.hpp"
#include "base/io/io_error.hpp"
#include "base/text/base64.hpp"

namespace ORVIK::CryptUtils {

std::int32_t CRC32(engine::ByteSpan bytes) {
    // The loop would give 0 here too, since the start value is all ones and is inverted at the
    // end.
    if (bytes.empty()) return 0;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    // The top bit becomes the sign: the ASCII text 123456789 has the CRC 0xCBF43926, returned as
    // -873187034.
    return static_cast<std::int32_t>(~crc);
}

std::int32_t CRC32(std::string_view text, TextEncoding encoding) {
    return CRC32(EncodeText(text, encoding));
}

std::int32_t CRC32FromFile(const engine::Path& filePath) {
    return CRC32(IO::ReadAllBytes(filePath));
}

std::string CRC32Base64(engine::ByteSpan bytes) {
    return ToBase64(std::bit_cast<std::array<std::uint8_t, 4>>(CRC32(bytes)));
}

std::string CRC32Base64(std::string_view text, TextEncoding encoding) {
    return CRC32Base64(EncodeText(text, encoding));
}

std::string CRC32Base64FromFile(const engine::Path& filePath) {
    return CRC32Base64(IO::ReadAllBytes(filePath));
}

std::string Md5(engine::ByteSpan bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 isn't available");
    }
    // The format applies to each byte, and its leading zero keeps the result at 32 characters:
    // 0x0A gives 0A.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Md5(std::string_view text, TextEncoding encoding) {
    return Md5(EncodeText(text, encoding));
}

std::string Md5FromFile(const engine::Path& filePath) {
    return Md5(IO::ReadAllBytes(filePath));
}

}  // namespace ORVIK::CryptUtils
