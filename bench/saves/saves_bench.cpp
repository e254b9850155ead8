/*
 * Times saving a played game's models and sets the median beside that of a floor: the same three
 * byte strings written with bare system calls. The game is first played through its own commands,
 * then each round times one save and one floor write, back to back. The models' bytes are taken
 * once before the rounds, so the floor holds disk work and no serialisation. A save that reports
 * failure ends the program with an exception instead of a figure.
 */
#include <fcntl.h>
#include <unistd.h>

#include "framework/persistence/archive_manager.hpp"
#include "game/common/data_commands.hpp"
#include "game/common/save_manager.hpp"
#include "game/common/torvane.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/tasks/task_model.hpp"
#include "support/figures.hpp"
#include "support/packed_game.hpp"

namespace {

using OVLibraryGameData::ManagedModels;
using torvane::GiantNum;

Velmora::IArchitecture& Game() {
    return torvane::Torvane::Interface();
}

/// The models that a room's income or upgrade saves, after every room of the first street is built and raised a
/// little, so that they are of the size that a game in progress writes.
ManagedModels PlayedModels() {
    // Both commands come before the systems are used, since the loop below relies on the rooms'
    // data.
    Game().SendCommand(torvane::InitModelDataCmd());
    Game().SendCommand(torvane::InitSystemDataCmd());
    auto& user = *Game().GetSystem<torvane::UserSystem>();
    auto& rooms = *Game().GetSystem<torvane::RoomSystem>();
    // The balance is set before the loop, because the unlocks and upgrades sent there carry costs.
    user.UserData().Money.Value(GiantNum("900aa"));
    for (const int room : rooms.RoomIdSeq) {
        Game().SendCommand(torvane::RoomUnlockCmd(room, rooms.GetRoomUnlockCostById(room)));
        for (int level = 0; level < 10; ++level) {
            // Asked again at each of the ten levels, because the next income and cost depend on
            // the level just reached.
            const torvane::RoomUpgradeInfo next = rooms.GetUpdateNextInfo(room, false);
            Game().SendCommand(torvane::RoomUpgradeCmd(room, next.nextIncome, next.cost, next.levels));
        }
    }
    rooms.UpdateIncome(30);
    // This order carries through to the sizes, so main prints room, user and task, in that order.
    return {Game().GetModel<torvane::RoomModel>(), Game().GetModel<torvane::UserModel>(),
            Game().GetModel<torvane::TaskModel>()};
}

// Reads errno, so it has to follow the failed call directly, before another call can overwrite it.
void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

/// Each file is written and flushed beside its place and renamed into it, and the folder is flushed once at the end.
void WriteDurably(const engine::Path& folder, const std::vector<engine::Bytes>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const engine::Path file = folder / fmt::format("file{}", i);
        // The path is copied before the suffix is added, so `file` stays the final name:
        // file0.temp is later renamed to file0. Both lie in one folder, which lets the rename
        // replace the previous round's file in a single step.
        const engine::Path aside = engine::Path(file) += ".temp";
        const int descriptor = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (descriptor < 0) Fail("open");
        if (write(descriptor, files[i].data(), files[i].size()) != std::ssize(files[i])) Fail("write");
        // Flushed before the rename; otherwise a power cut could leave the final name on content
        // that hadn't reached the disk.
        if (fsync(descriptor) != 0) Fail("fsync");
        close(descriptor);
        if (rename(aside.c_str(), file.c_str()) != 0) Fail("rename");
    }
    // A rename changes the folder's entries, not the file, so the folder needs a flush of its own.
    // One covers all the renames above.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || fsync(descriptor) != 0) Fail("fsync of the folder");
    close(descriptor);
}

struct Measured {
    double save;
    double floor;
    std::vector<std::size_t> sizes;
};

/// Both are timed in turns, so that the disk's moods reach them alike.
Measured Measure(int rounds) {
    // Declared first, so it is destroyed last and the engine outlives the models.
    bench::PackedGame packed;
    const ManagedModels models = PlayedModels();
    torvane::SaveManager& saves = torvane::SaveManager::Instance();
    bool failed = false;
    const Velmora::IUnRegister failure =
        Game().RegisterEvent<OVLibraryGameData::SaveArchiveFailedEvent>([&] { failed = true; });

    std::vector<engine::Bytes> files;
    Measured measured{};
    for (const auto& model : models) {
        files.push_back(model->ToBytes());
        measured.sizes.push_back(files.back().size());
    }
    // Beneath the same temporary folder as the engine's persistent one, so that both writes meet
    // the same disk.
    const engine::Path plain = packed.Folder() / "plain";
    std::filesystem::create_directories(plain);

    using Clock = std::chrono::steady_clock;
    std::vector<double> saveTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        const auto began = Clock::now();
        saves.SaveImmediately(models);
        // This one reading ends the save's time and starts the floor's, so nothing falls between
        // them.
        const auto saved = Clock::now();
        WriteDurably(plain, files);
        const auto written = Clock::now();
        saveTimes.push_back(std::chrono::duration<double, std::milli>(saved - began).count());
        floorTimes.push_back(std::chrono::duration<double, std::milli>(written - saved).count());
    }
    // The handler refers to the local `failed`, so it is taken off before that goes out of scope.
    failure.UnRegister();
    if (failed) throw std::runtime_error("a save failed");
    measured.save = bench::Median(saveTimes);
    measured.floor = bench::Median(floorTimes);
    return measured;
}

}  // namespace

int main() {
    // With 200 rounds, each median is the mean of the two middle times. A target of 3 means that a
    // floor of 4 ms allows a save of up to 12 ms.
    const Measured measured = Measure(200);
    bench::Figures figures;
    figures.Add({.work = fmt::format("a durable save of three models ({}+{}+{} B)", measured.sizes[0],
                                     measured.sizes[1], measured.sizes[2]),
                 .value = measured.save,
                 .floorName = "3 files flushed",
                 .floor = measured.floor,
                 .unit = "ms",
                 .target = 3});
    return figures.Print();
}
