/*
 * Handles save data that the game can't use: it keeps the bytes of a damaged file in a sibling
 * folder and reports the outcome, and it holds the checks through which a model's `Validate`
 * raises the `FormatError` that `LoadData` catches.
 */
#include "game/common/save_data_model.hpp"

#include <cstdio>

#include "game/common/giant_num.hpp"

namespace torvane {

bool SetDamagedSaveAside(std::string_view fileName, engine::ByteSpan content, std::string_view reason) {
    // The root ends with a separator, and its sibling is safe from the wipe of a first run.
    const engine::Path folder = OVLibraryGameData::ArchiveManager::RootPath().parent_path() += "-damaged";
    engine::Path copy = folder / fileName;
    // An earlier copy is kept: if `a` is taken, the next ones become `a.2` and `a.3`.
    for (int number = 2; engine::FileExists(copy); ++number) copy = folder / fmt::format("{}.{}", fileName, number);

    std::error_code error = engine::Files().CreateFolders(folder);
    // Skipped when the folder failed, so `error` holds the first failure and the caller keeps the
    // original.
    if (!error) error = engine::WriteFileAtomically(copy, content);
    const std::string message =
        fmt::format("The save file {} is damaged ({}), so that part of the game starts anew. {}", fileName, reason,
                    error ? "No copy could be kept (" + error.message() + "), so it stays where it is."
                          : "It was moved to " + copy.string());
    engine::LogError(message);
    if (!engine::IsLogEnabled()) fmt::print(stderr, "{}\n", message);
    return !error;
}

void RequireInSave(bool condition, std::string_view reason) {
    if (!condition) throw engine::FormatError(std::string(reason));
}

void RequireAmountInSave(std::string_view text) {
    RequireInSave(GiantNum::TryParse(text).has_value(), "an amount is not a number");
}

}  // namespace torvane
