/*
 * Brings the engine up for one run and takes it down again. The constructor sets the folders,
 * opens the content, locks the data folder and then applies the options; `Start` hands over the
 * scene that was found on the way. `End` undoes this, both from the destructor and after a failed
 * construction.
 */
#include "desktop/game_run.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "desktop/host/desktop_host.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"

namespace torvane {
namespace {

constexpr std::string_view StartSceneName = "Startup";

}  // namespace

GameRun::GameRun(const GameOptions& options) {
    try {
        if (options.dataFolder.empty()) throw std::runtime_error("there is no home folder to save in; use --data-dir");
        const engine::Path data = std::filesystem::absolute(options.dataFolder);
        // These must be set before the next two calls, as `ClaimDataFolder` reads them. Absolute
        // paths keep their meaning if the working directory changes.
        engine::AppFolders() = {data, std::filesystem::absolute(options.contentFolder), data / "cache"};
        OpenContent();
        ClaimDataFolder(data);

        engine::ForceLogEnabled(options.log);
        engine::App().SetDevelopment(options.development);
        engine::SystemInfo().SetLocale(options.locale);
        ORVIK::SetHost(std::make_shared<DesktopHost>());
        if (options.size) engine::Screen().SetSize(*options.size);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the clean-up has to happen here.
        End();
        throw;
    }
}

GameRun::~GameRun() {
    End();
}

void GameRun::Start() {
    // Can be called once only, as it leaves `startScene` empty. The exchanged pointer lives to the
    // end of the statement and keeps the asset alive during the call.
    engine::App().Start(*std::exchange(startScene, nullptr));
}

void GameRun::OpenContent() {
    try {
        engine::Resources().OpenBuiltIn();
    } catch (const engine::FormatError& error) {
        throw std::runtime_error(fmt::format("the game's content is missing or damaged: {}", error.what()));
    }
    startScene = engine::Resources().FindScene(StartSceneName);
    if (!startScene) throw std::runtime_error("the game's content has no start-up scene");
}

void GameRun::ClaimDataFolder(const engine::Path& folder) {
    const auto refuse = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("can't use the data folder {}: {}", folder.string(), reason));
    };
    // Folders are created before the test for writing, because `access` fails on a path that
    // doesn't exist.
    if (const auto error = engine::Files().CreateFolders(engine::AppFolders().temporary)) refuse(error.message());
    if (access(folder.c_str(), W_OK) != 0) refuse(std::strerror(errno));
    // The system lets go of the lock however the process ends, so a crash leaves nothing to clean up.
    lockFile = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFile < 0) refuse(std::strerror(errno));
    // `LOCK_NB` makes a second copy fail at once with EWOULDBLOCK instead of waiting for the first
    // to end.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        refuse(errno == EWOULDBLOCK ? "the game is already running there" : std::strerror(errno));
    }
}

void GameRun::End() {
    startScene = nullptr;
    engine::Application::ShutDown();
    // Closing the file gives up the lock, so it comes after the engine has shut down. The value is
    // still -1 if the run failed before the file was opened.
    if (lockFile >= 0) close(lockFile);
}

}  // namespace torvane
