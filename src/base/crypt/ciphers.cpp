/*
 * Encrypts and decrypts bytes with TripleDES or AES in CBC mode, and wraps both for texts.
 * Encrypting a text masks its bytes, runs the cipher and then writes Base64; decrypting takes the
 * same steps backwards. All cipher work ends in one function, which picks the variant by the
 * length of the key and throws if the key or the IV doesn't fit. The overloads that take a type
 * choose between the two text formats or pass the text through.
 */
#include <algorithm>
#include <memory>

#include <openssl/evp.h>

#include "base/crypt/crypt_utils.hpp"
#include "base/text/base64.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK::CryptUtils {
namespace {

using engine::Bytes;
using engine::ByteSpan;
using std::string_view;

enum class Direction { Decrypt, Encrypt };

/// Through the one of the ciphers whose key has that length.
Bytes Transform(std::initializer_list<const EVP_CIPHER*> ciphers, Direction direction, ByteSpan data,
                string_view keyText, string_view ivText) {
    const Bytes key = EncodeText(keyText, TextEncoding::Ascii);
    const Bytes iv = EncodeText(ivText, TextEncoding::Ascii);
    // The length of the encoded key chooses the variant: with the AES list, 16 bytes find AES-128
    // and 32 find AES-256. A length that matches none leaves the end iterator, which has to be
    // ruled out before it is dereferenced for the IV check.
    const auto cipher = std::ranges::find(ciphers, std::ssize(key), EVP_CIPHER_get_key_length);
    if (cipher == ciphers.end() || std::ssize(iv) != EVP_CIPHER_get_iv_length(*cipher)) {
        throw std::invalid_argument("the key or the IV has the wrong length");
    }

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds at least one byte and at most a whole block, so the output can outgrow the
    // input: 16 bytes encrypted with AES become 32.
    Bytes output(data.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The order matters, as the final call writes behind the `body` bytes that the update has
    // counted. When decrypting, it is also the call that finds bad padding, which is how a wrong
    // key usually shows.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), *cipher, nullptr, key.data(), iv.data(), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        throw engine::FormatError("the data is damaged, or the key is wrong");
    }
    // Cuts off the spare room: a single AES block that holds 5 bytes of data decrypts to a body of
    // 0 and a tail of 5.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

Bytes TripleDES(Direction direction, ByteSpan data, string_view key, string_view iv) {
    return Transform({EVP_des_ede_cbc(), EVP_des_ede3_cbc()}, direction, data, key, iv);
}

Bytes AES(Direction direction, ByteSpan data, string_view key, string_view iv) {
    return Transform({EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}, direction, data, key, iv);
}

/// Its own inverse. Stored texts rely on the two masks.
Bytes Masked(ByteSpan bytes) {
    constexpr std::uint8_t Masks[] = {0x5A, 0xC3};
    Bytes masked = engine::ToBytes(bytes);
    // Even positions take the first mask and odd ones the second: 0x41 0x41 becomes 0x1B 0x82, and
    // a second pass restores it.
    for (std::size_t i = 0; i < masked.size(); ++i) masked[i] ^= Masks[i % 2];
    return masked;
}

EncryptType ParseType(string_view name) {
    const auto type = engine::ParseEnum<EncryptType>(name);
    if (!type) throw std::invalid_argument(fmt::format("'{}' is no type of encryption", name));
    return *type;
}

}  // namespace

Bytes TripleDESEncrypt(ByteSpan data, string_view key, string_view iv) {
    return TripleDES(Direction::Encrypt, data, key, iv);
}

Bytes TripleDESDecrypt(ByteSpan data, string_view key, string_view iv) {
    return TripleDES(Direction::Decrypt, data, key, iv);
}

Bytes AESEncrypt(ByteSpan data, string_view key, string_view iv) {
    return AES(Direction::Encrypt, data, key, iv);
}

Bytes AESDecrypt(ByteSpan data, string_view key, string_view iv) {
    return AES(Direction::Decrypt, data, key, iv);
}

std::string EncryptC(string_view content, string_view pw, string_view iv) {
    return ToBase64(TripleDESEncrypt(Masked(engine::AsBytes(content)), pw, iv));
}

std::string DecryptC(string_view content, string_view pw, string_view iv) {
    return std::string(engine::AsText(Masked(TripleDESDecrypt(FromBase64(content), pw, iv))));
}

std::string EncryptT(string_view content, string_view pw, string_view iv) {
    return ToBase64(AESEncrypt(Masked(engine::AsBytes(content)), pw, iv));
}

std::string DecryptT(string_view content, string_view pw, string_view iv) {
    return std::string(engine::AsText(Masked(AESDecrypt(FromBase64(content), pw, iv))));
}

std::string Encrypt(string_view content, string_view pw, string_view iv, EncryptType type) {
    switch (type) {
        case EncryptType::C: return EncryptC(content, pw, iv);
        case EncryptType::T: return EncryptT(content, pw, iv);
        // The text comes back as it is, without mask or Base64, and the key and the IV aren't
        // looked at.
        case EncryptType::N: return std::string(content);
    }
    return {};
}

std::string Decrypt(string_view content, string_view pw, string_view iv, EncryptType type) {
    switch (type) {
        case EncryptType::C: return DecryptC(content, pw, iv);
        case EncryptType::T: return DecryptT(content, pw, iv);
        case EncryptType::N: return std::string(content);
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to the type.
    return {};
}

std::string Encrypt(string_view content, string_view pw, string_view iv, string_view type) {
    return Encrypt(content, pw, iv, ParseType(type));
}

std::string Decrypt(string_view content, string_view pw, string_view iv, string_view type) {
    return Decrypt(content, pw, iv, ParseType(type));
}

}  // namespace ORVIK::CryptUtils
