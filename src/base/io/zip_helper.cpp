/*
 * Packs files, folders and memory files into zip archives and unpacks them, using libzip on memory
 * buffers. Each `CreateZip` sets `rootPath`, feeds a `ZipStream` through the `CreateZipFiles`
 * overloads and ends with `Finish`, which alone writes to the output stream. `rootPath` is shared
 * by the whole program and read on every `Add`, so it must be set before the first entry, and two
 * archives can't be built at the same time. Unpacking reads the whole stream first and then goes
 * through `ForEachEntry`.
 */
#include "base/io/zip_helper.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

#include <zip.h>

#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK::ZipHelper {

std::string rootPath;

namespace {

// Initialized for the call's effect alone. It stands below `rootPath`, so the string exists by
// then.
[[maybe_unused]] const bool rootPathResets = engine::ResetsWithGlobals(rootPath);

using engine::Bytes;
using engine::Path;
using IO::IOError;

constexpr zip_uint32_t BestCompression = 9;

// The deleter is a type without state that converts to the function `Free`, so the pointer stays
// as small as a raw one. Null is never passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Source = Owned<zip_source_t, &zip_source_free>;
using Archive = Owned<zip_t, &zip_discard>;

// The buffer isn't copied, and the 0 tells the library not to free it. The bytes must therefore
// outlive the source and whatever archive reads from it.
Source SourceOver(engine::ByteSpan bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    // A failed open leaves the source with the caller, so the extra reference may only be taken
    // after this check. With it, a caller can drop its source at once, as `ForEachEntry` does, or
    // keep it past the archive's closing, as `Finish` needs.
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
    std::array<std::uint8_t, 2048> piece;
    // Zero ends the content and a negative count is an error. 5000 bytes arrive at best as 2048,
    // 2048 and 904, and then 0.
    while (const zip_int64_t count = read(stream, piece.data(), piece.size())) {
        if (count < 0) throw IOError("the zip archive is damaged");
        content.insert(content.end(), piece.begin(), piece.begin() + count);
    }
    return content;
}

// Makes a stored name relative with forward slashes: with the root "data/", "data/sub/a.txt"
// becomes "sub/a.txt". The root is compared as plain text before the slashes are changed, so it
// must use the same separators as the names. A name outside the root keeps its folders and loses
// only leading slashes.
std::string EntryName(std::string_view name) {
    if (name.starts_with(rootPath)) name.remove_prefix(rootPath.size());
    std::string entry = engine::ReplaceAll(name, "\\", "/");
    return entry.erase(0, entry.find_first_not_of('/'));
}

/// What is left in the stream.
Bytes ReadRest(std::istream& stream) {
    Bytes bytes(std::istreambuf_iterator<char>(stream), {});
    if (stream.bad()) throw IOError("can't read the zip archive");
    return bytes;
}

void Write(std::ostream& stream, engine::ByteSpan bytes) {
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the check, so that a failure of the buffered part, such as a full disk, shows
    // up here too.
    stream.flush();
    if (!stream) throw IOError("can't write the zip archive");
}

std::ofstream Created(const Path& file) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) throw IOError("can't create " + file.string());
    return stream;
}

template <class Action>
void LoggingFailure(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        engine::LogError(error.what());
        // Rethrows the same exception, so logging doesn't hide the failure from the caller.
        throw;
    }
}

void ForEachEntry(engine::ByteSpan bytes, const std::function<void(std::string name, Bytes content)>& visit) {
    if (bytes.empty()) throw IOError("not a zip archive");
    const Archive archive = Open(SourceOver(bytes), ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), i, 0);
        const Owned<zip_file_t, &zip_fclose> entry(zip_fopen_index(archive.get(), i, 0));
        // Checked before `visit`, since a null name can't become a string. The test on the entry
        // also catches content that can't be opened.
        Require(name && entry, archive, name ? name : "");
        visit(name, ReadToEnd(entry.get(), zip_fread));
    }
}

/// The destination and an entry's name are joined as text. Callers give a folder with its trailing separator; without
/// one, the names are glued to the destination's last part and the files land beside it.
void Unpack(engine::ByteSpan archive, const Path& destDirPath) {
    const std::string destination = destDirPath.string();
    if (const Path folder = destDirPath.parent_path(); !folder.empty()) {
        IO::ThrowIfFailed(engine::Files().CreateFolders(folder), folder);
    }
    ForEachEntry(archive, [&](const std::string& name, const Bytes& content) {
        // Only a name that would lead out of the destination is refused: an absolute one, or one that climbs.
        if (const Path entry(name); entry.is_absolute() || std::ranges::find(entry, "..") != entry.end()) {
            throw IOError("a zip entry leads out of its folder: " + name);
        }
        const Path target = destination + name;
        // For a folder entry such as "a/b/", the parent path is "a/b", so this creates the folder
        // itself and the next line has nothing to write. Entries are handled one by one: if a
        // later one fails, the earlier files stay.
        IO::ThrowIfFailed(engine::Files().CreateFolders(target.parent_path()), target);
        if (!name.ends_with('/')) IO::ThrowIfFailed(engine::WriteFileAtomically(target, content), target);
    });
}

}  // namespace

/// The archive is written into memory, and each content is kept until then.
struct ZipStream::Writer {
    // Must be declared before `archive`, whose initializer opens it.
    Source output = SourceOver({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    std::deque<Bytes> contents;
};

MemoryFile::MemoryFile(std::string name, std::shared_ptr<std::iostream> stream)
    : name(std::move(name)), stream(std::move(stream)) {}

MemoryFile::MemoryFile(std::string name, engine::ByteSpan content)
    : MemoryFile(std::move(name), std::make_shared<std::stringstream>(
                                      std::string(reinterpret_cast<const char*>(content.data()), content.size()))) {}

// Moves the stream's read position although it is const, so the stream must not be null or in use
// by another reader. The state is cleared first because seeking fails on a stream whose last read
// failed.
Bytes MemoryFile::Content() const {
    // From the start: a stream that has been read, as unpacking leaves them, still holds its whole content.
    stream->clear();
    stream->seekg(0);
    return ReadRest(*stream);
}

// Holds the stream by reference, so the stream must outlive this object.
ZipStream::ZipStream(std::ostream& stream) : stream(stream) {}

// Defined here, where `Writer` is complete. Without a call to `Finish`, the entries are discarded
// and nothing is written.
ZipStream::~ZipStream() = default;

void ZipStream::Add(std::string_view name, Bytes content) {
    if (!writer) writer = std::make_unique<Writer>();
    zip_t* archive = writer->archive.get();
    // The library reads the content only on closing, so it has to stay put until then. A deque
    // doesn't move its elements when it grows at the end, and moving a vector of contents into it
    // costs no copy.
    Source source = SourceOver(writer->contents.emplace_back(std::move(content)));
    const zip_int64_t index = zip_file_add(archive, EntryName(name).c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // A name that is already in the archive is refused, so adding "a\b" after "a/b" throws. Until
    // the release below, `source` still frees itself on such a failure.
    Require(index >= 0, writer->archive, name);
    // The archive owns the source once it has taken it.
    static_cast<void>(source.release());
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, BestCompression);
}

void ZipStream::Finish() {
    if (!writer) {
        // The library writes nothing for an archive without entries, which is just its end record.
        Bytes endRecord = {'P', 'K', 5, 6};
        endRecord.resize(22);
        return Write(stream, endRecord);
    }
    // Taking the writer out leaves the stream ready for a new archive, even if a step below
    // throws. The contents live on in `done` while closing compresses them.
    const std::unique_ptr<Writer> done = std::move(writer);
    // A failed close leaves the archive alive, and `done` then discards it. It must be released
    // only after success, or it would be freed twice.
    Require(zip_close(done->archive.get()) == 0, done->archive, "the new archive");
    // Closing frees the archive.
    static_cast<void>(done->archive.release());
    // `output` kept its own reference, so the finished bytes can still be read after the archive
    // is gone.
    if (zip_source_open(done->output.get()) != 0) throw IOError("can't read the new zip archive back");
    Write(stream, ReadToEnd(done->output.get(), zip_source_read));
}

void CreateZipFiles(const Path& sourceFilePath, ZipStream& zipStream) {
    std::error_code error;
    std::vector<Path> children(std::filesystem::directory_iterator(sourceFilePath, error), {});
    // Tested before the children are used: a folder that can't be opened gives an empty list,
    // which would otherwise pass for an empty folder.
    IO::ThrowIfFailed(error, sourceFilePath);
    // A link to a folder inside the tree is left out, since one that leads back up would repeat the tree without end.
    std::erase_if(children, [&](const Path& child) {
        return std::filesystem::is_symlink(child, error) && engine::FolderExists(child);
    });
    CreateZipFiles(children, zipStream);
}

void CreateZipFiles(std::span<const Path> filesArray, ZipStream& zipStream) {
    for (const Path& path : filesArray) {
        // Calls back into the folder overload, so the two walk the tree together. Only files are
        // added, which means an empty folder leaves no entry. The link filter there doesn't apply
        // to paths that are given here directly.
        if (engine::FolderExists(path)) {
            CreateZipFiles(path, zipStream);
        } else {
            zipStream.Add(path.string(), IO::ReadAllBytes(path));
        }
    }
}

void CreateZipFiles(std::span<const MemoryFile> memoryInfos, ZipStream& zipStream) {
    for (const MemoryFile& file : memoryInfos) zipStream.Add(file.name, file.Content());
}

void CreateZip(std::string_view path, std::span<const MemoryFile> memoryFiles, std::ostream& stream) {
    rootPath = path;
    ZipStream zipStream(stream);
    CreateZipFiles(memoryFiles, zipStream);
    zipStream.Finish();
}

Bytes CreateZip(std::string_view path, std::span<const MemoryFile> memoryFiles) {
    std::ostringstream stream;
    CreateZip(path, memoryFiles, stream);
    return engine::ToBytes(engine::AsBytes(stream.view()));
}

void CreateZip(const Path& sourceFilePath, std::ostream& stream) {
    // Joining with an empty part adds the trailing separator, so "data" becomes "data/" and the
    // entry names start below the folder.
    rootPath = (sourceFilePath / "").string();
    ZipStream zipStream(stream);
    CreateZipFiles(sourceFilePath, zipStream);
    zipStream.Finish();
}

void CreateZip(const Path& sourceFilePath, const Path& destinationZipFilePath) {
    // An existing file is emptied here, before the sources are read. As the archive is written
    // only at the end, a source that fails leaves the file empty.
    std::ofstream stream = Created(destinationZipFilePath);
    CreateZip(sourceFilePath, stream);
}

void CreateZip(std::span<const Path> files, std::string_view parentPath, const Path& dest) {
    std::ofstream stream = Created(dest);
    ZipStream zipStream(stream);
    // Needed before `CreateZipFiles`, as `Add` strips this prefix from each path at once.
    rootPath = parentPath;
    CreateZipFiles(files, zipStream);
    zipStream.Finish();
}

void UnzipFile(const Path& srcDirPath, const Path& destDirPath) {
    std::ifstream stream(srcDirPath, std::ios::binary);
    if (!stream) throw IOError("can't open " + srcDirPath.string());
    UnzipStream(stream, destDirPath);
}

void UnzipStream(std::istream& stream, const Path& destDirPath) {
    LoggingFailure([&] { Unpack(ReadRest(stream), destDirPath); });
}

std::vector<MemoryFile> UnzipStream(std::istream& stream) {
    std::vector<MemoryFile> files;
    LoggingFailure([&] {
        ForEachEntry(ReadRest(stream), [&](std::string name, const Bytes& content) {
            // Folder entries have no content to hand out, so they are left out here, while
            // `Unpack` creates them.
            if (name.ends_with('/')) return;
            MemoryFile& file = files.emplace_back(std::move(name), content);
            // Leaves the stream at its end, as if just written. Code that reads it directly must
            // rewind first, which `Content` does itself.
            file.stream->seekg(0, std::ios::end);
        });
    });
    return files;
}

}  // namespace ORVIK::ZipHelper
