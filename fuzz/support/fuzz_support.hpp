#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

/// What the fuzz targets share. Each target defines `LLVMFuzzerTestOneInput` and `fuzz::WriteSeeds`; run with
/// TORVANE_FUZZ_SEEDS=FOLDER, it writes its seeds there, made from the game's real files, and stops.
namespace fuzz {

/// Given the folder to fill, the target's own.
void WriteSeeds(const engine::Path& folder);
/// Fails the run when the file can't be written.
void WriteSeed(const engine::Path& folder, std::string_view name, engine::ByteSpan bytes);

/// The packed content of this build.
engine::Path DataFolder();
/// Fails the run when the file can't be read.
engine::Bytes ReadFile(const engine::Path& file);
/// Fails the run when the file can't be written; makes the folders on the way.
void WriteFile(const engine::Path& file, engine::ByteSpan bytes);

/// One input's engine, brought up fresh on empty folders of its own, with the log off. The built-in store is the one
/// that this build packed, read once for the process. A line that says the engine caught an exception stops the run
/// as a finding, and so does anything thrown out of the input.
class FreshEngine {
public:
    FreshEngine();
    ~FreshEngine();
    FreshEngine(const FreshEngine&) = delete;
    FreshEngine& operator=(const FreshEngine&) = delete;

    /// The persistent folder.
    const engine::Path& Persistent() const;

private:
    engine::LogCapture log{engine::LogLevel::Exception};
};

/// Stops the run with the text, as a finding.
[[noreturn]] void Fault(std::string_view text);

}  // namespace fuzz
