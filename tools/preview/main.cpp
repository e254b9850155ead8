#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/graphics/device.hpp"
#include "engine/graphics/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"
#include "preview/stage.hpp"

namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr std::string_view BundleFolder = "AddressableAssetBundles";

void OpenEverything(const engine::Path& data) {
    engine::AppFolders().readOnly = data;
    engine::Resources().OpenBuiltIn();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.is_regular_file() && entry.path().parent_path().filename() == BundleFolder)
            engine::Resources().OpenBundle(entry.path());
    }
}

void PrintCost() {
    const auto screen = std::make_shared<engine::RenderTexture>(engine::Screen().Size(), 24);
    std::vector<std::chrono::duration<double, std::milli>> times(41);
    const std::int64_t callsBefore = engine::Device().DrawCalls();
    for (auto& time : times) {
        const auto start = std::chrono::steady_clock::now();
        engine::DrawCameras(screen);
        engine::Device().Finish();
        time = std::chrono::steady_clock::now() - start;
    }
    std::ranges::sort(times);
    fmt::print("{} draw calls; {:.1f} ms at best, {:.1f} ms as a rule\n",
               (engine::Device().DrawCalls() - callsBefore) / std::ssize(times), times.front().count(),
               times[times.size() / 2].count());
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only a broken contract throws.
int main(int argc, char** argv) {
    std::vector<std::string> addresses;
    std::string output = "preview.png";
    std::string data;
    std::pair size(900, 900);
    float seconds = 0;
    bool cost = false;
    preview::View view;
    CLI::App commandLine("Draws packed models, templates or a scene into a PNG.", "torvane-preview");
    commandLine.add_option("address", addresses, "A scene, or meshes and templates to stand side by side")->required();
    commandLine.add_option("-o,--output", output, "The picture")->capture_default_str();
    commandLine.add_option("--content", data, "The packed data folder; by default the build's");
    commandLine.add_option("--size", size, "WxH")->delimiter('x')->check(CLI::Range(1, 8192));
    commandLine.add_option("--time", seconds, "Seconds that pass first, for effects");
    commandLine.add_option("--yaw", view.yaw, "Where the camera looks: 0 is along +z");
    commandLine.add_option("--pitch", view.pitch, "How far it looks down");
    commandLine.add_option("--zoom", view.zoom, "Half the height of the view");
    commandLine.add_option("--at", view.at, "X,Y,Z in the middle of the view")->delimiter(',');
    commandLine.add_flag("!--no-floor", view.floor, "Leaves out the floor under meshes and templates");
    commandLine.add_flag("--cost", cost, "Prints what a frame takes");
    CLI11_PARSE(commandLine, argc, argv);

    int status = 0;
    try {
        OpenEverything(data.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../data"
                                    : engine::Path(data));
        engine::Screen().SetSize({size.first, size.second});
        preview::Stage(addresses, view);
        for (float passed = 0; passed <= seconds; passed += FrameSeconds) engine::App().Tick(FrameSeconds);
        // Some effects build on the picture before.
        engine::CaptureScreen();
        if (const auto error = engine::Files().Write(output, engine::CaptureScreen().ToPng(false))) {
            throw std::system_error(error, output);
        }
        if (cost) PrintCost();
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        status = 1;
    }
    engine::Application::ShutDown();
    return status;
}
