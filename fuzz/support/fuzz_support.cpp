/*
 * Sets up the engine's process-wide state afresh for each `FreshEngine` and turns failures into an
 * abort. The folders, the random seed and the built-in store are global, and all engines share one
 * run folder that each new one empties, so one engine has to be gone before the next is made.
 * Failed reads and writes, and exceptions that the engine caught, end in `Fault`.
 */
#include "support/fuzz_support.hpp"

#include <cstdlib>
#include <iostream>

#include "engine/core/random.hpp"
#include "engine/resources/asset_bundle.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"
#include "support/environment/temporary_folder.hpp"

namespace fuzz {
namespace {

/// A tmpfs where there is one, since the archive flushes every file it writes. It goes when the run ends.
const engine::Path& RunFolder() {
    static const support::TemporaryFolder folder = [] {
        const engine::Path memory = "/dev/shm";
        try {
            return engine::FolderExists(memory) ? support::TemporaryFolder(memory) : support::TemporaryFolder();
        } catch (const std::system_error& error) {
            Fault(error.what());
        }
    }();
    return folder.Path();
}

/// Read once, and decoded for each engine, as each run of the program does.
engine::ByteSpan BuiltInStore() {
    static const engine::Bytes bytes = ReadFile(DataFolder() / engine::ResourceLibrary::BuiltInFile);
    return bytes;
}

}  // namespace

void Fault(std::string_view text) {
    std::cerr << "FUZZ FAULT: " << text << std::endl;
    // libFuzzer takes the abort signal for a crash and keeps the input that led to it.
    std::abort();
}

engine::Path DataFolder() {
    return DATA_FOLDER;
}

engine::Bytes ReadFile(const engine::Path& file) {
    engine::Bytes content;
    if (const std::error_code error = engine::FileOperations().Read(file, content)) {
        Fault(file.string() + ": " + error.message());
    }
    return content;
}

void WriteFile(const engine::Path& file, engine::ByteSpan bytes) {
    std::filesystem::create_directories(file.parent_path());
    if (const std::error_code error = engine::FileOperations().Write(file, bytes)) {
        Fault(file.string() + ": " + error.message());
    }
}

void WriteSeed(const engine::Path& folder, std::string_view name, engine::ByteSpan bytes) {
    WriteFile(folder / name, bytes);
}

FreshEngine::FreshEngine() {
    engine::SetLogEnabled(false);
    // A fixed seed, so that the random draws repeat when an input is run again.
    engine::SeedRandom(1);
    const engine::Path root = RunFolder();
    // Has to come before the folders are made below: files left by the previous input would
    // otherwise change what this one finds.
    std::filesystem::remove_all(root);
    engine::AppFolders() = {root / "persistent", DataFolder(), root / "temporary"};
    std::filesystem::create_directories(root / "persistent");
    std::filesystem::create_directories(root / "temporary");
    engine::Resources().SetBuiltIn(engine::AssetBundle::Decode(BuiltInStore()));
}

FreshEngine::~FreshEngine() {
    // Comes before the log is read, so that an exception caught during the shutdown counts too.
    engine::Application::ShutDown();
    for (const engine::LogLine& line : log.Take()) Fault("the engine caught " + line.text);
}

const engine::Path& FreshEngine::Persistent() const {
    return engine::AppFolders().persistent;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once, before the first input, so leaving here means that no input is
    // run.
    if (const char* folder = std::getenv("TORVANE_FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        fuzz::WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}
