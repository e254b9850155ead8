#include "render/common/scoped_global_texture.hpp"

namespace torvane {

ScopedGlobalTexture::ScopedGlobalTexture(engine::ShaderId id, std::shared_ptr<engine::Texture> texture)
    : id(id), held(engine::GlobalProperties().Find(id) != nullptr), before(engine::GlobalProperties().GetTexture(id)) {
    engine::GlobalProperties().SetTexture(id, std::move(texture));
}

// NOLINTNEXTLINE(bugprone-exception-escape): the constructor made the slot, so this only assigns or erases it.
ScopedGlobalTexture::~ScopedGlobalTexture() {
    if (held) {
        engine::GlobalProperties().SetTexture(id, std::move(before));
    } else {
        engine::GlobalProperties().Remove(id);
    }
}

}  // namespace torvane
