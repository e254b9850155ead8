// The floor of the start-up and memory figures: a program that opens the engine's window with its device, as the game
// does, draws one frame in it and says so on its standard output. It stays open, doing nothing, until it is closed,
// so that its memory can be read as the game's is.

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/graphics/device.hpp"
#include "engine/platform/window.hpp"
#include "engine/scene/application.hpp"

int main() {
    engine::MainWindow().Open({"Torvane", engine::Vec2i(540, 960)});
    engine::Device().SetTarget({});
    engine::Device().Clear(engine::Color(0.12f, 0.65f, 0.63f, 1), true);
    engine::MainWindow().Present();
    engine::Device().Finish();
    std::puts("drawn");
    std::fflush(stdout);
    constexpr float Period = 0.05f;
    while (!engine::App().HasQuit()) {
        engine::App().Tick(Period);
        std::this_thread::sleep_for(std::chrono::duration<float>(Period));
    }
    engine::Application::ShutDown();
}
