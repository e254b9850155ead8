#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/files.hpp"

namespace ORVIK::IO {

/// A file operation that failed. Its text names the cause and the path.
class IOError : public std::runtime_error {
public:
    explicit IOError(const std::string& message, std::error_code code = {}) : runtime_error(message), code(code) {}

    std::error_code code;
};

inline void ThrowIfFailed(std::error_code code, const engine::Path& path) {
    if (code) throw IOError(code.message() + ": " + path.string(), code);
}

/// Throws `IOError`.
inline engine::Bytes ReadAllBytes(const engine::Path& file) {
    engine::Bytes content;
    ThrowIfFailed(engine::Files().Read(file, content), file);
    return content;
}

}  // namespace ORVIK::IO
