/*
 * Converts between bytes and Base64 through OpenSSL's block functions, which work in groups of 3
 * bytes and 4 characters.
 */
#include "base/text/base64.hpp"

#include <openssl/evp.h>

#include "engine/core/strings.hpp"

namespace ORVIK {

std::string ToBase64(engine::ByteSpan bytes) {
    // Each started group of 3 bytes takes 4 characters, and the library appends a zero: 4 bytes
    // need 2 * 4 + 1 = 9.
    engine::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return std::string(engine::AsText(text));
}

engine::Bytes FromBase64(std::string_view text) {
    text = engine::Trim(text);
    if (text.empty()) return {};
    engine::Bytes bytes(text.size());
    const int count = EVP_DecodeBlock(bytes.data(), engine::AsBytes(text).data(), static_cast<int>(text.size()));
    // The library decodes the padding too, as zeros.
    const int padding = text.ends_with('=') + text.ends_with("==");
    // Malformed text gives a count of -1, which is below any padding.
    if (count < padding) throw engine::FormatError("not Base64");
    bytes.resize(static_cast<std::size_t>(count - padding));
    return bytes;
}

}  // namespace ORVIK
