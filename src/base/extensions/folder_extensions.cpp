/*
 * Tidies path text, and compares, deletes and moves folders, turning error codes into exceptions
 * that name the path. A move goes file by file into the target, merging with what is there, and
 * deletes the source folder last. If it fails midway, the files already moved stay in the target.
 */
#include "base/extensions/folder_extensions.hpp"

#include <vector>

#include "base/io/io_error.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK::Extensions {
namespace {

namespace fs = std::filesystem;
using IO::ThrowIfFailed;

/// With a slash at its end, a link to a folder would name the folder.
fs::path WithoutTrailing(std::string path, const char* characters) {
    // When every character is trimmed, the search gives npos, and npos + 1 is 0, so the whole text
    // goes.
    return path.erase(path.find_last_not_of(characters) + 1);
}

void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error = engine::Files().Rename(from, to);
    // A rename can't cross file systems, so the file is copied instead. Its original stays until
    // `MoveDirectory` deletes the source folder.
    if (error == std::errc::cross_device_link) {
        fs::copy(from, to, fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks, error);
    }
    ThrowIfFailed(error, from);
}

}  // namespace

std::string FormatPath(std::string_view path) {
    return engine::ReplaceAll(engine::ReplaceAll(path, "\\", "/"), "//", "/");
}

bool IsSameOrInside(const fs::path& path, const fs::path& folder) {
    const auto resolve = [](const fs::path& given) {
        std::error_code error;
        // The empty part adds a closing slash, without which /a/bc would count as inside /a/b. The
        // path need not exist in full.
        const fs::path resolved = fs::weakly_canonical(fs::current_path() / given, error) / "";
        ThrowIfFailed(error, given);
        return resolved.string();
    };
    return resolve(path).starts_with(resolve(folder));
}

void DeleteDirectory(const fs::path& folder) {
    // `remove_all` doesn't count a missing folder as an error, so that is checked here.
    if (!engine::FolderExists(folder))
        ThrowIfFailed(std::make_error_code(std::errc::no_such_file_or_directory), folder);
    std::error_code error;
    fs::remove_all(WithoutTrailing(folder, "/"), error);
    ThrowIfFailed(error, folder);
}

void MoveDirectory(const fs::path& source, const fs::path& target) {
    const fs::path from = WithoutTrailing(source, "\\/ ");
    const fs::path to = WithoutTrailing(target, "\\/ ");
    // Checked before anything is touched: a target inside the source would be deleted with it at
    // the end.
    if (IsSameOrInside(to, from) || IsSameOrInside(from, to)) {
        throw IO::IOError(fmt::format("can't move {} to {}: one holds the other", from.string(), to.string()));
    }

    std::error_code error;
    // The listing is complete before the first move, as moving files would change the tree under a
    // running iterator.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from, error), {});
    ThrowIfFailed(error, from);
    for (const fs::directory_entry& entry : entries) {
        // A link to a folder is moved as a link, and real folders are made at the target as their
        // files need them.
        if (!entry.is_symlink() && entry.is_directory()) continue;
        const fs::path destination = to / entry.path().lexically_relative(from);
        ThrowIfFailed(engine::Files().CreateFolders(destination.parent_path()), destination);
        MoveFile(entry.path(), destination);
    }
    // Reached only when each move has succeeded, since a failure throws.
    DeleteDirectory(from);
}

}  // namespace ORVIK::Extensions
