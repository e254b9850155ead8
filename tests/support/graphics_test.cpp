/*
 * Builds a small scene with a camera and lets tests place models in it and read single pixels of a
 * picture. The constructor opens the built-in resources, sets the screen's size and spawns the
 * camera. UseRenderer changes that camera and At projects through it, so a picture and its lookup
 * must share the same camera position and screen size.
 */
#include "support/graphics_test.hpp"

#include <fmt/format.h>

#include "engine/graphics/render_feature.hpp"
#include "engine/platform/screen.hpp"
#include "engine/resources/resources.hpp"
#include "pack/model/model_compiler.hpp"
#include "support/project_folders.hpp"

void engine::PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace support {

GraphicsTest::GraphicsTest() {
    engine::AppFolders().readOnly = BuildFolder() / "data";
    engine::Resources().OpenBuiltIn();
    engine::Screen().SetSize({128, 128});
    // Half the view's height is 4 units, so 8 units cover 128 pixels and one unit is 16 pixels
    // wide and high.
    camera = Spawn("{name: camera, position: [0, 0, -10], Camera: {orthographicSize: 4, farClip: 50}}")
                 .Require<engine::Camera>();
}

std::shared_ptr<engine::Mesh> GraphicsTest::Model(std::string_view parts, std::vector<engine::Mesh::Bone> joints) {
    pack::ModelLibrary library;
    library.AddNames(Yaml("{red: '#F00', green: '#0F0', blue: '#00F'}"));
    const pack::ModelCompiler compiled(library, {}, Yaml(parts), std::move(joints));
    auto mesh = std::make_shared<engine::Mesh>();
    // The fields go in first, then OnLoaded takes the payload of the same compiled model.
    engine::ReadValue(*mesh, compiled.Fields());
    mesh->OnLoaded(compiled.Payload());
    return mesh;
}

engine::MeshRenderer& GraphicsTest::Place(std::string_view parts, engine::Vec3 position, std::string_view shader) {
    auto& renderer = engine::SceneObject::Create("thing").AddComponent<engine::MeshRenderer>();
    renderer.GetTransform().SetPosition(position);
    renderer.mesh = Model(parts);
    renderer.SetSharedMaterials({engine::Material::Create(shader)});
    return renderer;
}

void GraphicsTest::UseRenderer(std::string_view yaml) {
    camera->renderer = std::make_shared<engine::RendererAsset>();
    camera->renderer->Read(Yaml(yaml));
}

engine::Color32 GraphicsTest::At(const engine::Bitmap& picture, engine::Vec3 world) const {
    return picture.Cut(camera->WorldToScreenPoint(world), {1, 1}).At(0, 0);
}

testing::Matcher<engine::Color32> IsAbout(engine::Color32 color, int tolerance) {
    // The channel that is furthest off decides, alpha included. With equal alpha, {252, 2, 0}
    // differs from Red by 3 and passes at the default tolerance, while {251, 0, 0} differs by 4
    // and fails.
    const auto difference = [color](engine::Color32 seen) {
        return std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b),
                         std::abs(seen.a - color.a)});
    };
    return testing::ResultOf("its difference from " + testing::PrintToString(color), difference,
                             testing::Le(tolerance));
}

}  // namespace support
