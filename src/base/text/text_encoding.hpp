#pragma once

#include <string>
#include <string_view>

#include "engine/core/bytes.hpp"

namespace ORVIK {

/// How a text is stored outside the program; inside it is always UTF-8.
enum class TextEncoding {
    Utf8,
    /// Little-endian.
    Utf16,
    /// Other characters become "?".
    Ascii,
};

/// Without a byte-order mark.
engine::Bytes EncodeText(std::string_view text, TextEncoding encoding);
/// A byte-order mark is dropped, and what is malformed becomes U+FFFD.
std::string DecodeText(engine::ByteSpan bytes, TextEncoding encoding);

}  // namespace ORVIK
