#pragma once

#include <memory>

#include "engine/graphics/properties.hpp"

namespace torvane {

/// Shows a texture to every shader as a global one for as long as it lives, for the full-screen draws that read their
/// source as the global "_MainTex". Then the name holds again what it held before: a global texture keeps the texture
/// itself out of the pool, and it reaches every later draw whose material lacks that texture, which would otherwise
/// see white.
class ScopedGlobalTexture {
public:
    ScopedGlobalTexture(engine::ShaderId id, std::shared_ptr<engine::Texture> texture);
    // NOLINTNEXTLINE(bugprone-exception-escape): see the definition.
    ~ScopedGlobalTexture();
    ScopedGlobalTexture(const ScopedGlobalTexture&) = delete;
    ScopedGlobalTexture& operator=(const ScopedGlobalTexture&) = delete;

private:
    engine::ShaderId id;
    bool held;
    std::shared_ptr<engine::Texture> before;
};

}  // namespace torvane
