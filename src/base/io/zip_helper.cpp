#include "base/io/zip_helper.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>

#include <zip.h>

#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK::ZipHelper {

std::string rootPath;

namespace {

[[maybe_unused]] const bool rootPathResets = engine::ResetsWithGlobals(rootPath);

using engine::Bytes;
using engine::Path;
using IO::IOError;

constexpr zip_uint32_t BestCompression = 9;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Source = Owned<zip_source_t, &zip_source_free>;
using Archive = Owned<zip_t, &zip_discard>;

Source SourceOver(engine::ByteSpan bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    if (!archive) throw IOError("not a zip archive");
    // The archive takes one reference for itself.
    zip_source_keep(source.get());
    return archive;
}

void Require(bool succeeded, const Archive& archive, std::string_view name) {
    if (!succeeded) throw IOError(fmt::format("{}: {}", zip_strerror(archive.get()), name));
}

/// Grows with what is read: the size that an archive states isn't trusted.
template <class Stream>
Bytes ReadToEnd(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t)) {
    Bytes content;
    std::array<std::uint8_t, 16384> piece;
    while (const zip_int64_t count = read(stream, piece.data(), piece.size())) {
        if (count < 0) throw IOError("the zip archive is damaged");
        content.insert(content.end(), piece.begin(), piece.begin() + count);
    }
    return content;
}

std::string EntryName(std::string_view name) {
    if (name.starts_with(rootPath)) name.remove_prefix(rootPath.size());
    std::string entry = engine::ReplaceAll(name, "\\", "/");
    return entry.erase(0, entry.find_first_not_of('/'));
}

template <class Action>
void LoggingFailure(const Action& action) {
    try {
        action();
    } catch (const IOError& error) {
        engine::LogError(error.what());
        throw;
    }
}

void ForEachEntry(engine::ByteSpan bytes, const std::function<void(MemoryFile)>& visit) {
    if (bytes.empty()) throw IOError("not a zip archive");
    const Archive archive = Open(SourceOver(bytes), ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), i, 0);
        const Owned<zip_file_t, &zip_fclose> entry(zip_fopen_index(archive.get(), i, 0));
        Require(name && entry, archive, name ? name : "");
        visit({name, ReadToEnd(entry.get(), zip_fread)});
    }
}

/// The destination and an entry's name are joined as text. Callers give a folder with its trailing separator; without
/// one, the names are glued to the destination's last part and the files land beside it.
void Unpack(engine::ByteSpan archive, const Path& destDirPath) {
    const std::string destination = destDirPath.string();
    if (const Path folder = destDirPath.parent_path(); !folder.empty()) {
        IO::ThrowIfFailed(engine::Files().CreateFolders(folder), folder);
    }
    ForEachEntry(archive, [&](const MemoryFile& entry) {
        if (entry.name == "./") return;
        if (!engine::StaysInside(entry.name)) throw IOError("a zip entry leads out of its folder: " + entry.name);
        const Path target = destination + entry.name;
        IO::ThrowIfFailed(engine::Files().CreateFolders(target.parent_path()), target);
        if (target.has_filename()) IO::ThrowIfFailed(engine::WriteFileAtomically(target, entry.content), target);
    });
}

}  // namespace

/// The archive is written into memory, and each content is kept until then.
struct ZipStream::Writer {
    Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    std::deque<Bytes> contents;
};

ZipStream::ZipStream() = default;

ZipStream::~ZipStream() = default;

void ZipStream::Add(std::string_view name, Bytes content) {
    if (!writer) writer = std::make_unique<Writer>();
    zip_t* archive = writer->archive.get();
    Source source = SourceOver(writer->contents.emplace_back(std::move(content)));
    const zip_int64_t index = zip_file_add(archive, EntryName(name).c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, writer->archive, name);
    // The archive owns the source once it has taken it.
    static_cast<void>(source.release());
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, BestCompression);
}

Bytes ZipStream::Finish() {
    if (!writer) {
        // The library writes nothing for an archive without entries, which is just its end record.
        Bytes endRecord = {'P', 'K', 5, 6};
        endRecord.resize(22);
        return endRecord;
    }
    const std::unique_ptr<Writer> done = std::move(writer);
    Require(zip_close(done->archive.get()) == 0, done->archive, "the new archive");
    // Closing frees the archive.
    static_cast<void>(done->archive.release());
    if (zip_source_open(done->output.get()) != 0) throw IOError("can't read the new zip archive back");
    return ReadToEnd(done->output.get(), zip_source_read);
}

void CreateZipFiles(const Path& sourceFilePath, ZipStream& zipStream) {
    std::error_code error;
    std::vector<Path> children(std::filesystem::directory_iterator(sourceFilePath, error), {});
    IO::ThrowIfFailed(error, sourceFilePath);
    // A link to a folder inside the tree is left out, since one that leads back up would repeat the tree without end.
    std::erase_if(children, [&](const Path& child) {
        return std::filesystem::is_symlink(child, error) && engine::FolderExists(child);
    });
    CreateZipFiles(children, zipStream);
}

void CreateZipFiles(std::span<const Path> filesArray, ZipStream& zipStream) {
    for (const Path& path : filesArray) {
        if (engine::FolderExists(path)) {
            CreateZipFiles(path, zipStream);
        } else {
            zipStream.Add(path.string(), IO::ReadAllBytes(path));
        }
    }
}

void CreateZipFiles(std::span<const MemoryFile> memoryInfos, ZipStream& zipStream) {
    for (const auto& [name, content] : memoryInfos) zipStream.Add(name, content);
}

Bytes CreateZip(std::string_view path, std::span<const MemoryFile> memoryFiles) {
    rootPath = path;
    ZipStream zipStream;
    CreateZipFiles(memoryFiles, zipStream);
    return zipStream.Finish();
}

Bytes CreateZip(const Path& sourceFolder) {
    rootPath = (sourceFolder / "").string();
    ZipStream zipStream;
    CreateZipFiles(sourceFolder, zipStream);
    return zipStream.Finish();
}

void CreateZip(const Path& sourceFolder, const Path& destinationZipFilePath) {
    IO::ThrowIfFailed(engine::Files().Write(destinationZipFilePath, CreateZip(sourceFolder)), destinationZipFilePath);
}

void CreateZip(std::span<const Path> files, std::string_view parentPath, const Path& dest) {
    rootPath = parentPath;
    ZipStream zipStream;
    CreateZipFiles(files, zipStream);
    IO::ThrowIfFailed(engine::Files().Write(dest, zipStream.Finish()), dest);
}

void UnzipFile(const Path& archiveFile, const Path& destFolder) {
    LoggingFailure([&] { Unpack(IO::ReadAllBytes(archiveFile), destFolder); });
}

void UnzipStream(engine::ByteSpan archive, const Path& destFolder) {
    LoggingFailure([&] { Unpack(archive, destFolder); });
}

std::vector<MemoryFile> UnzipStream(engine::ByteSpan archive) {
    std::vector<MemoryFile> files;
    LoggingFailure([&] {
        ForEachEntry(archive, [&](MemoryFile entry) {
            if (!entry.name.ends_with('/')) files.push_back(std::move(entry));
        });
    });
    return files;
}

}  // namespace ORVIK::ZipHelper
