// The floor of the start-up and memory figures: a program that opens the engine's window with its device, as the game
// does, draws one frame in it and says so on its standard output. The frame is one textured quad through a camera,
// with the sprite shader of the game's content, so the shader compiler runs as it must for any frame that a game
// draws; it is presented once. The program stays open, drawing nothing more, until it is closed, so that its memory
// can be read as the game's is.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/device.hpp"
#include "engine/graphics/display.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/graphics/texture_pool.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"

namespace {

constexpr engine::Vec2i Size{540, 960};
constexpr int TextureSize = 64;

/// A checker, so that the quad samples something other than one colour.
std::shared_ptr<engine::Texture> Checker() {
    engine::Bitmap pixels({TextureSize, TextureSize});
    for (int y = 0; y < TextureSize; ++y) {
        for (int x = 0; x < TextureSize; ++x) {
            const bool light = (x / 8 + y / 8) % 2 == 0;
            pixels.At(x, y) = light ? engine::Color32{255, 244, 222, 255} : engine::Color32{31, 166, 160, 255};
        }
    }
    return std::make_shared<engine::Texture>(std::move(pixels));
}

void DrawOneFrame() {
    auto& camera = engine::SceneObject::Create("camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographicSize = 1;

    auto quad = std::make_shared<engine::Mesh>();
    const auto corner = [](float x, float y) { return engine::Vertex{{x, y, 0}, {(x + 1) / 2, (y + 1) / 2}}; };
    quad->Edit().AddQuad({corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)});
    auto material = engine::Material::Create("Sprite");
    if (!material) throw std::runtime_error("the game's content has no shader Sprite");
    material->SetMainTexture(Checker());
    auto& renderer = engine::SceneObject::Create("quad").AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(quad);
    renderer.SetSharedMaterials({std::move(material)});

    const auto picture = engine::PooledTextures().Take({.size = Size, .depthBits = 24});
    camera.targetTexture = picture;
    engine::RenderCamera(camera);
    engine::Device().CopyColor(picture.get(), nullptr);
    engine::Device().SetTarget({});
    engine::MainWindow().Present();
    engine::Device().Finish();
}

}  // namespace

int main() {
    // The packed content, where the game finds its own.
    engine::AppFolders().readOnly =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    engine::Resources().OpenBuiltIn();
    engine::Screen().SetSize(Size);
    engine::MainWindow().Open({"Torvane", Size});
    DrawOneFrame();
    std::puts("drawn");
    std::fflush(stdout);
    // Without the display's drawing, a tick only reads the window's events, such as the request to close.
    constexpr float Period = 0.05f;
    while (!engine::App().HasQuit()) {
        engine::App().Tick(Period);
        std::this_thread::sleep_for(std::chrono::duration<float>(Period));
    }
    engine::Application::ShutDown();
}
