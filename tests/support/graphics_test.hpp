#pragma once

#include "engine/graphics/camera.hpp"
#include "engine/graphics/display.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "support/engine_test.hpp"

namespace engine {
void PrintTo(Color32 color, std::ostream* out);
}

namespace support {

/// The game's shaders, a screen of 128 by 128, and a black camera at z = -10 that sees x and y from -4 to 4.
class GraphicsTest : public EngineTest {
protected:
    static constexpr engine::Color32 Black{0, 0, 0};
    static constexpr engine::Color32 White{255, 255, 255};
    static constexpr engine::Color32 Red{255, 0, 0};
    static constexpr engine::Color32 Green{0, 255, 0};
    static constexpr engine::Color32 Blue{0, 0, 255};

    GraphicsTest();

    /// From a list of a model's parts, which may name red, green and blue.
    static std::shared_ptr<engine::Mesh> Model(std::string_view parts, std::vector<engine::Mesh::Bone> joints = {});
    /// Puts such a model in the scene, with a material of that shader.
    static engine::MeshRenderer& Place(std::string_view parts, engine::Vec3 position = {},
                                       std::string_view shader = "Lit");
    /// Gives the camera a renderer asset.
    void UseRenderer(std::string_view yaml);

    /// The pixel that shows that point of the world.
    engine::Color32 At(const engine::Bitmap& picture, engine::Vec3 world) const;
    /// The same, in a new picture.
    engine::Color32 Seen(engine::Vec3 world) const { return At(engine::CaptureScreen(), world); }

    engine::Ref<engine::Camera> camera;
};

testing::Matcher<engine::Color32> IsAbout(engine::Color32 color, int tolerance = 3);

}  // namespace support
