#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/text/text_encoding.hpp"
#include "engine/core/files.hpp"

namespace ORVIK {

/// TripleDES, AES, or none.
enum class EncryptType { C = 1, T, N };

/// Checksums, LZMA files and two ciphers. What can't read or write a file throws `IO::IOError`, and what is given
/// damaged data `engine::FormatError`.
namespace CryptUtils {

/// The lookup table of the reflected CRC-32 polynomial 0xEDB88320, the checksum of zip and zlib.
inline constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t entry = i;
        for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? 0xEDB88320 ^ (entry >> 1) : entry >> 1;
        table[i] = entry;
    }
    return table;
}();

/// 0 for no bytes.
std::int32_t CRC32(engine::ByteSpan bytes);
std::int32_t CRC32(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
std::int32_t CRC32FromFile(const engine::Path& filePath);
/// The four bytes, the lowest first.
std::string CRC32Base64(engine::ByteSpan bytes);
std::string CRC32Base64(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
std::string CRC32Base64FromFile(const engine::Path& filePath);

/// In upper-case hexadecimal.
std::string Md5(engine::ByteSpan bytes);
std::string Md5(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
std::string Md5FromFile(const engine::Path& filePath);

/// In the ".lzma" layout. A failure leaves `outFile` as it was.
void CompressFileLZMA(const engine::Path& inFile, const engine::Path& outFile);
void DecompressFileLZMA(const engine::Path& inFile, const engine::Path& outFile);
/// Whether it begins as `CompressFileLZMA` begins a file.
bool IsLZMACompressFile(const engine::Path& filePath);

/// Called on the main thread: with the digest or the caller's key, or with nothing after a failure, which is logged.
using WorkCallback = std::function<void(const std::optional<std::string>&)>;

/// The same on a thread of their own, which a scene object watches.
void Md5Asyn(engine::Bytes bytes, WorkCallback onFinished);
void Md5FromFileAsyn(const engine::Path& filePath, WorkCallback onFinished);
/// The digest that the last of these two reported; each report carries its own, so several may run at once. Empty
/// again at each new game. Main thread only.
extern std::string lastMd5Value;
void CompressFileLZMAAsyn(engine::Path inFile, engine::Path outFile, std::string key, WorkCallback onFinished);
void DecompressFileLZMAAsyn(engine::Path inFile, engine::Path outFile, std::string key, WorkCallback onFinished);

/// CBC with PKCS7 padding. TripleDES takes a key of 16 or 24 characters and an IV of 8; AES one of 16, 24 or 32 and an
/// IV of 16. Other lengths throw `std::invalid_argument`.
engine::Bytes TripleDESEncrypt(engine::ByteSpan data, std::string_view key, std::string_view iv);
engine::Bytes TripleDESDecrypt(engine::ByteSpan data, std::string_view key, std::string_view iv);
engine::Bytes AESEncrypt(engine::ByteSpan data, std::string_view key, std::string_view iv);
engine::Bytes AESDecrypt(engine::ByteSpan data, std::string_view key, std::string_view iv);

/// Texts, to and from Base64: masked, and then through TripleDES (C) or AES (T).
std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);
/// Empty for a number that is no type; a name that is none throws `std::invalid_argument`.
std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, std::string_view type);
std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, std::string_view type);

}  // namespace CryptUtils
}  // namespace ORVIK
