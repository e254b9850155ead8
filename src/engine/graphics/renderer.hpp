#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

/// Draws one thing in the world, once with each of its materials.
class Renderer : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(Fields<Renderer>& fields);

    /// Those that were authored or set; until then, the default one of its kind.
    const Materials& SharedMaterials();
    void SetSharedMaterials(Materials value) { materials = std::move(value); }
    /// The first; null when there is none.
    std::shared_ptr<Material> SharedMaterial();

    /// In the world. Good at any time, whether or not it has been drawn.
    virtual Bounds GetBounds() const = 0;

    /// Values for this renderer alone, in place of its materials'.
    PropertyBlock overrides;
    int sortingOrder = 0;
    /// Into `LightMapSets()`; -1 for none.
    int lightMapIndex = -1;
    /// What its own x and z are multiplied by (x, y) and moved by (z, w) to find its place in the light texture.
    Vec4 lightMapScaleOffset{1, 1, 0, 0};

protected:
    virtual std::string_view DefaultShader() const = 0;
    /// Completes the item with what every renderer has, takes the mesh's far form where it looks small, and adds it
    /// for each material.
    void SubmitWithMaterials(DrawItem item, const Camera& camera, std::vector<DrawItem>& items);

private:
    std::optional<Materials> materials;
};

}  // namespace engine
