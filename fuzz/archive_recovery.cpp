// A save folder of any files of the archive's names, as a crash or a power cut in the middle of a save leaves it, or
// as damage does: the start settles what the last save left and loads what remains.
#include "engine/core/bytes.hpp"
#include "support/saved_game.hpp"

namespace {

/// Each model's regular, temporary and backup file, and the two markers.
std::vector<std::string> FileNames() {
    std::vector<std::string> names;
    for (const char* model : {"s_user", "s_room", "s_task", "s_character", "s_goods", "s_shoplist"}) {
        for (const char* suffix : {".dat", ".dat.temp", ".dat.bak"}) names.push_back(std::string(model) + suffix);
    }
    names.insert(names.end(), {"saveArchiveLock.dat", "saveArchiveSucceed.dat"});
    return names;
}

const std::vector<std::string> Names = FileNames();

/// Files one after another: the number of the name, and the content behind its length.
engine::Bytes Encode(const fuzz::SaveFiles& files) {
    engine::ByteWriter writer;
    for (const auto& [name, content] : files) {
        writer.Write(static_cast<std::uint8_t>(std::ranges::find(Names, name) - Names.begin()));
        writer.WriteArray(engine::ByteSpan(content));
    }
    return writer.Take();
}

fuzz::SaveFiles Decode(engine::ByteSpan input) {
    fuzz::SaveFiles files;
    engine::ByteReader reader(input);
    try {
        while (!reader.AtEnd()) {
            const std::string& name = Names[reader.Read<std::uint8_t>() % Names.size()];
            files[name] = reader.ReadArray<std::uint8_t>();
        }
    } catch (const engine::FormatError&) {
        // The files so far.
    }
    return files;
}

/// The played game's files under their names as each step of a save leaves them.
fuzz::SaveFiles Renamed(std::string_view suffix, std::initializer_list<const char*> markers) {
    fuzz::SaveFiles files;
    for (const auto& [name, content] : fuzz::PlayedGame()) files[name + std::string(suffix)] = content;
    for (const char* marker : markers) files[marker] = {};
    return files;
}

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    WriteSeed(folder, "saved", Encode(PlayedGame()));
    WriteSeed(folder, "temporary", Encode(Renamed(".temp", {})));
    WriteSeed(folder, "rollback", Encode(Renamed(".bak", {"saveArchiveLock.dat"})));
    WriteSeed(folder, "clean-up", Encode(Renamed(".bak", {"saveArchiveLock.dat", "saveArchiveSucceed.dat"})));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGameOn(Decode({data, size}));
    return 0;
}
