#pragma once

#include <functional>

#include "engine/core/bytes.hpp"

namespace support {

/// Gives `read` every truncation of the bytes and several changes of each single byte, and counts how many it refused
/// with `FormatError`. Anything else that it throws goes to the caller.
inline int CountRefusedDamage(const engine::Bytes& sound, const std::function<void(engine::ByteSpan)>& read) {
    int refused = 0;
    const auto attempt = [&](const engine::Bytes& damaged) {
        try {
            read(damaged);
        } catch (const engine::FormatError&) {
            ++refused;
        }
    };
    for (std::size_t at = 0; at < sound.size(); ++at) {
        attempt(engine::ToBytes(std::span(sound).first(at)));
        for (const int flipped : {0x01, 0x04, 0x10, 0x7F, 0x80, 0xFF}) {
            engine::Bytes damaged = sound;
            damaged[at] ^= static_cast<std::uint8_t>(flipped);
            attempt(damaged);
        }
    }
    return refused;
}

}  // namespace support
