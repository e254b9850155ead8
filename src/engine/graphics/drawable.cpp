/*
 * Holds the shared list that drawables join when enabled and leave when disabled.
 */
#include "engine/graphics/drawable.hpp"

#include "engine/core/global.hpp"

namespace engine {

RefList<Drawable>& Drawable::All() {
    return Global<RefList<Drawable>>();
}

}  // namespace engine
