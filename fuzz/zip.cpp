// A zip archive, as the manifest comes from a server: unpacked in memory, and into a folder.
#include <sstream>

#include "base/io/io_error.hpp"
#include "base/io/zip_helper.hpp"
#include "support/fuzz_support.hpp"

namespace {

namespace Zip = ORVIK::ZipHelper;

/// Nothing is written beside the folder that the archive is unpacked into, anywhere in the engine's folders.
void ExpectOnlyInside(const engine::Path& root, const engine::Path& folder) {
    const std::string inside = folder.string() + '/';
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string() + (entry.is_directory() ? "/" : "");
        if (!path.starts_with(inside) && !inside.starts_with(path)) {
            fuzz::Fault("an archive wrote outside its folder: " + path);
        }
    }
}

/// Each file's name and content, in order.
std::vector<std::pair<std::string, engine::Bytes>> Contents(const std::vector<Zip::MemoryFile>& files) {
    std::vector<std::pair<std::string, engine::Bytes>> contents;
    for (const Zip::MemoryFile& file : files) contents.emplace_back(file.name, file.Content());
    return contents;
}

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    const engine::Bytes manifest = ReadFile(DataFolder() / "AddressableAssetBundles/groups.manifest");
    WriteSeed(folder, "groups.zip", Zip::CreateZip("", std::vector<Zip::MemoryFile>{{"groups.manifest", manifest}}));
    WriteSeed(folder, "folders.zip",
              Zip::CreateZip("", std::vector<Zip::MemoryFile>{
                                     {"a/b/c.txt", engine::Bytes{'c'}}, {"a/d.txt"}, {"e", engine::Bytes{'e'}}}));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FreshEngine engine;
    const engine::ByteSpan archive(data, size);
    try {
        std::istringstream archiveStream(std::string(engine::AsText(archive)));
        const std::vector<Zip::MemoryFile> files = Zip::UnzipStream(archiveStream);
        // Whatever was read packs into an archive that unpacks the same, unless two files have one name, or a name that
        // packing spells otherwise: with a backslash, or behind a slash.
        const bool packsAsItIs = std::ranges::none_of(files, [](const Zip::MemoryFile& file) {
            return file.name.starts_with('/') || file.name.find('\\') != std::string::npos;
        });
        try {
            std::stringstream packed;
            if (packsAsItIs) Zip::CreateZip("", files, packed);
            if (packsAsItIs && Contents(Zip::UnzipStream(packed)) != Contents(files)) {
                fuzz::Fault("the files don't pack the same");
            }
        } catch (const ORVIK::IO::IOError&) {
        }
    } catch (const ORVIK::IO::IOError&) {
    }

    const engine::Path folder = engine.Persistent() / "unpacked";
    try {
        std::istringstream archiveStream(std::string(engine::AsText(archive)));
        Zip::UnzipStream(archiveStream, folder / "");
    } catch (const ORVIK::IO::IOError&) {
    }
    std::filesystem::remove(engine::AppFolders().temporary);
    ExpectOnlyInside(engine.Persistent().parent_path(), folder);
    return 0;
}
