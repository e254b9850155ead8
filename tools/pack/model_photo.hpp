#pragma once

#include "engine/graphics/mesh.hpp"

namespace pack {

/// How a model is pictured for an icon.
struct PhotoSettings {
    static void Describe(engine::Fields<PhotoSettings>& fields);

    int size = 256;
    /// Of the camera.
    engine::Quat rotation = engine::NoRotation;
    /// The share of the picture that the model spans.
    float fill = 0.94f;
    /// Pictures only what is bound to this bone.
    std::string bone;
    /// Pixels of ink round the silhouette.
    float outline = 5;
};

/// Draws the mesh at rest, lit from the upper left, over `backdrop` or over nothing. It needs no graphics device, so
/// the result is the same on every machine.
engine::Bitmap PhotographModel(const engine::Mesh& mesh, const PhotoSettings& settings,
                               const engine::Bitmap& backdrop = {});

}  // namespace pack
