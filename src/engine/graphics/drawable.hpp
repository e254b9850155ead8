#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref_list.hpp"
#include "engine/graphics/material.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;
class Drawable;

/// `Cast` is the sun's true shadow, for what stays where it is. `Blob` is a soft patch that follows a mover.
enum class Shadow { Off, Cast, Blob };

/// One draw call. What it points to must last until the camera has drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;
    /// From the mesh's space to the world.
    Mat4 matrix{1};
    /// Takes the place of the material's main texture.
    const Texture* texture = nullptr;
    const PropertyBlock* overrides = nullptr;
    /// For a skinned mesh: from the mesh's space at rest to the mesh's space now.
    std::span<const Mat4> bones;
    /// In the camera's pixels.
    std::optional<Rect> scissor;
    int layer = 0;
    /// Transparent items are drawn by this, then by queue, then from far to near, then as they were submitted.
    int sortingOrder = 0;
    /// Along the camera's view.
    float distance = 0;
    /// In the world. With them, it is skipped when it is out of view.
    std::optional<Bounds> bounds;
    /// Needs the bounds and the source.
    Shadow shadow = Shadow::Off;
    const Drawable* source = nullptr;
    const Texture* lightMap = nullptr;
    Vec4 lightMapScaleOffset{1, 1, 0, 0};
};

/// A component that gives cameras something to draw, such as a renderer or a canvas. A subclass that overrides
/// `OnEnabled` or `OnDisabled` calls these too.
class Drawable : public Component {
public:
    /// The enabled ones.
    static RefList<Drawable>& All();

    /// Adds what that camera should draw, if anything; the camera itself drops the layers that it doesn't show. It is
    /// called only when a picture is made, so geometry can wait until then.
    virtual void Submit(const Camera& camera, std::vector<DrawItem>& items) = 0;

protected:
    void OnEnabled() override { All().Add(*this); }
    void OnDisabled() override { All().Remove(*this); }
};

}  // namespace engine
