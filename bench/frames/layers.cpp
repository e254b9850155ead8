/*
 * Draws three see-through layers with the bare engine and times each frame, as the floor for the
 * game's own frames. The engine is set up first, with its content folder, built-in resources and
 * window; then come a camera and the layers, the timed ticks and the shutdown. The record holds
 * times and draw calls but no allocations.
 */
#include "frames/layers.hpp"

#include <chrono>

#include "desktop/game_options.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/device.hpp"
#include "engine/graphics/display.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/platform/screen.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"

namespace bench {
namespace {

constexpr int Layers = 3;
constexpr int TextureSize = 256;
constexpr float FrameSeconds = 1.0f / 60;

/// A soft pattern, so that the layers sample something other than one colour.
std::shared_ptr<engine::Texture> Pattern() {
    engine::Bitmap pixels({TextureSize, TextureSize});
    for (int y = 0; y < TextureSize; ++y) {
        for (int x = 0; x < TextureSize; ++x) {
            // The texture's side of 256 lets each coordinate fit in a byte. At (200, 100) the
            // colour is red 200, green 100 and blue 172, which is 200 xor 100.
            pixels.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(x ^ y), 200};
        }
    }
    return std::make_shared<engine::Texture>(std::move(pixels));
}

void PlaceLayer(int index, const std::shared_ptr<engine::Texture>& texture) {
    auto quad = std::make_shared<engine::Mesh>();
    // Texture coordinates follow from the position, from -1..1 to 0..1: the corner (-1, 1) gets
    // (0, 1), so the quad shows the whole texture once.
    const auto corner = [](float x, float y) { return engine::Vertex{{x, y, 0}, {(x + 1) / 2, (y + 1) / 2}}; };
    quad->Edit().AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    auto material = engine::Material::Create("Sprite");
    if (!material) throw std::runtime_error("the game's content has no shader Sprite");
    material->SetMainTexture(texture);
    material->SetColor(engine::BaseColorId, engine::Colors::White.WithAlpha(0.5f));

    auto& layer = engine::SceneObject::Create("layer").AddComponent<engine::MeshRenderer>();
    // Each layer has a depth of its own: indices 0, 1 and 2 stand at z 3, 2 and 1. With the camera
    // at -10, the first one placed is the farthest.
    layer.GetTransform().SetPosition({0, 0, static_cast<float>(Layers - index)});
    layer.mesh = std::move(quad);
    layer.SetSharedMaterials({std::move(material)});
}

}  // namespace

FrameRecord TimeThreeLayers(int frames) {
    using Clock = std::chrono::steady_clock;
    engine::AppFolders().readOnly = torvane::GameOptions::DefaultContentFolder();
    engine::Resources().OpenBuiltIn();
    engine::Screen().SetSize(Stage::Size);
    engine::OpenDisplay({"Torvane", Stage::Size});

    auto& camera = engine::SceneObject::Create("camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographicSize = 1;
    const auto texture = Pattern();
    for (int index = 0; index < Layers; ++index) PlaceLayer(index, texture);

    FrameRecord record;
    record.milliseconds.reserve(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames; ++frame) {
        // The device's counter runs on from frame to frame, so a frame's draw calls are the
        // difference across it.
        const std::int64_t callsBefore = engine::Device().DrawCalls();
        const auto start = Clock::now();
        engine::App().Tick(FrameSeconds);
        // Waiting for the device inside the timed span makes the drawing itself count, and not
        // just the handing over of commands. The game's frames are timed in the same way, so the
        // two can be compared.
        engine::Device().Finish();
        record.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        record.drawCalls.push_back(engine::Device().DrawCalls() - callsBefore);
    }
    // The game's stages are opened later in the same process and need an engine with nothing left
    // running in it.
    engine::Application::ShutDown();
    return record;
}

}  // namespace bench
