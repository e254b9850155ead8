#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/sun_shadow.hpp"

namespace engine {

/// The colours that a surface's own is multiplied by.
struct Lighting {
    /// Where the sun falls squarely on it.
    Color sun{1.0f, 0.97f, 0.88f};
    /// In the shade, facing up and facing down.
    Color sky{0.62f, 0.68f, 0.86f};
    Color bounce{0.52f, 0.48f, 0.58f};
    float intensity = 1.08f;
};

/// The sun: it shines along its object's forward axis. A camera is lit by the last enabled one on a layer that it
/// shows, and without one by a noon sun that casts no shadows.
class Light final : public Component, public Lighting {
public:
    static void Describe(Fields<Light>& fields);

    /// Sets the global properties of the camera's light, first bringing its shadows up to date with these items.
    static void Apply(const Camera& camera, std::span<const DrawItem> items);

    bool shadows = true;
    ShadowSettings shadowSettings;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    SunShadow shadow;
};

/// Painted light for renderers that name it by its index: mid grey leaves a surface as it is, and white doubles it.
struct LightMapSet {
    std::shared_ptr<Texture> color;
    /// Where the light comes from. Flat colours make no use of it.
    std::shared_ptr<Texture> direction;
};

/// The sets of the loaded scene. Loading another in its place empties the list.
std::vector<LightMapSet>& LightMapSets();

}  // namespace engine
