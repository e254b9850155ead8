#include "assets/util/binary_file_encrypt_helper.hpp"

#include <algorithm>
#include <array>

#include "base/text/text_encoding.hpp"

namespace ORVIK::Addressable::BinaryFileEncryptHelper {
namespace {

// Scrambled files rely on these numbers.
constexpr unsigned ScheduleSeed = 7919;
constexpr unsigned ScheduleModulus = 251;
constexpr std::size_t IndexBase = 20;
constexpr std::size_t IndexCycle = 13;

engine::Bytes Scramble(engine::ByteSpan input) {
    engine::Bytes output = engine::ToBytes(input);
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] ^= static_cast<std::uint8_t>(i + m_decryptKeys[i % (IndexBase + i % IndexCycle)]);
    }
    return output;
}

}  // namespace

void GenerateKey(std::string_view decryptKey) {
    m_decryptKeys.fill(0);
    const engine::Bytes units = EncodeText(decryptKey, TextEncoding::Utf16);
    if (units.size() != DECRYPT_KEY_SIZE * sizeof(char16_t)) {
        throw std::invalid_argument("Decrypt key length must be 32");
    }
    engine::ByteReader reader(units);
    for (unsigned sum = ScheduleSeed; std::uint8_t & byte : m_decryptKeys) {
        sum += reader.Read<char16_t>();
        byte = static_cast<std::uint8_t>(sum % ScheduleModulus);
    }
}

engine::Bytes EncryptData(engine::ByteSpan inputData, std::string_view key) {
    GenerateKey(key);
    engine::Bytes output = Scramble(inputData);
    std::ranges::copy(ENCRYPT_FLAG, std::back_inserter(output));
    return output;
}

engine::Bytes DecryptData(engine::ByteSpan data, std::string_view key) {
    GenerateKey(key);
    const std::size_t plainSize = data.size() - std::min(data.size(), ENCRYPT_FLAG_SIZE);
    return IsMatchingFlag(data, plainSize) ? Scramble(data.first(plainSize)) : engine::ToBytes(data);
}

bool IsMatchingFlag(engine::ByteSpan data, std::size_t osize) {
    return osize <= data.size() && engine::AsText(data.subspan(osize)).starts_with(engine::AsText(ENCRYPT_FLAG));
}

}  // namespace ORVIK::Addressable::BinaryFileEncryptHelper
