#include "engine/resources/asset_bundle.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/scene/object_template.hpp"

namespace engine {
namespace {

constexpr std::string_view Signature = "TVB1";
/// In bytes, the most of a bundle's file that is read at once for its CRC.
constexpr std::uint64_t Piece = 1 << 16;
/// In bytes, what a record's head is first read with: a few names and fields, more only if they need it.
constexpr std::uint64_t HeadPiece = 1 << 12;

void ReadSignature(ByteReader& reader) {
    if (AsText(reader.ReadBytes(Signature.size())) != Signature) throw FormatError("this is not a bundle");
}

/// All of a record but its payload.
AssetRecord ReadHead(ByteReader& reader) {
    AssetRecord record;
    record.address = reader.ReadString();
    record.path = reader.ReadString();
    record.type = reader.ReadString();
    record.fields = Value::Read(reader);
    return record;
}

std::string_view LastPiece(std::string_view address) {
    return address.substr(address.rfind('/') + 1);
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<AssetRecord> records) : name(std::move(name)) {
    for (AssetRecord& record : records) {
        index.emplace(ToLower(record.address), entries.size());
        index.emplace(ToLower(record.path), entries.size());
        entries.push_back({std::move(record)});
    }
}

Bytes AssetBundle::Encode(std::string_view name, std::span<const AssetRecord> records) {
    ByteWriter writer;
    writer.WriteBytes(AsBytes(Signature));
    writer.WriteString(name);
    writer.WriteLength(records.size());
    for (const AssetRecord& record : records) {
        writer.WriteString(record.address);
        writer.WriteString(record.path);
        writer.WriteString(record.type);
        record.fields.Write(writer);
        writer.WriteArray(ByteSpan(record.payload));
    }
    return writer.Take();
}

std::shared_ptr<AssetBundle> AssetBundle::Decode(ByteSpan bytes) {
    ByteReader reader(bytes);
    ReadSignature(reader);
    std::string name = reader.ReadString();
    std::vector<AssetRecord> records;
    for (auto left = reader.ReadLength(); left > 0; --left) {
        AssetRecord& record = records.emplace_back(ReadHead(reader));
        record.payload = reader.ReadArray<std::uint8_t>();
    }
    if (!reader.AtEnd()) throw FormatError("there are bytes after the last asset");
    return std::make_shared<AssetBundle>(std::move(name), std::move(records));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const Path& path, std::optional<std::uint32_t> expectedCrc) {
    const auto file = std::make_shared<const ReadableFile>(path);
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    const auto check = [&] {
        if (error) throw BundleReadError(fmt::format("can't read {}: {}", path.string(), error.message()));
    };
    check();
    // A bundle can be much larger than what is loaded from it, so its file is read a piece at a time, never whole.
    Bytes piece;
    // The CRC-32 of so many bytes from that offset.
    const auto crcOf = [&](std::uint64_t from, std::uint64_t count) {
        std::uint32_t crc = 0;
        for (std::uint64_t done = 0; done < count; done += piece.size()) {
            piece.resize(static_cast<std::size_t>(std::min(Piece, count - done)));
            error = file->ReadAt(from + done, piece);
            check();
            crc = Crc32(piece, crc);
        }
        return crc;
    };
    if (expectedCrc && crcOf(0, size) != *expectedCrc) {
        throw FormatError(fmt::format("{} hasn't the CRC-32 {}", path.string(), *expectedCrc));
    }

    // Gives what `read` takes from the bytes at `at`, and moves past them. What it reads is small, but of no known
    // size: a failure counts as damage only once the bytes that it had reach the end of the file.
    std::uint64_t at = 0;
    const auto next = [&](const auto& read) {
        for (std::uint64_t window = HeadPiece;; window *= 2) {
            piece.resize(static_cast<std::size_t>(std::min(window, size - at)));
            error = file->ReadAt(at, piece);
            check();
            ByteReader reader(piece);
            try {
                auto result = read(reader);
                at += piece.size() - reader.Remaining();
                return result;
            } catch (const FormatError& damage) {
                if (at + piece.size() < size) continue;
                throw FormatError(fmt::format("{} is damaged: {}", path.string(), damage.what()));
            }
        }
    };
    auto [name, count] = next([](ByteReader& reader) {
        ReadSignature(reader);
        std::string read = reader.ReadString();
        return std::pair(std::move(read), reader.ReadLength());
    });
    std::vector<AssetRecord> records;
    std::vector<Stored> stored;
    for (; count > 0; --count) {
        auto [record, length] = next([](ByteReader& reader) {
            AssetRecord read = ReadHead(reader);
            return std::pair(std::move(read), reader.ReadOuterLength());
        });
        if (length > size - at) {
            throw FormatError(fmt::format("{} is damaged: a length reaches past the end of the data", path.string()));
        }
        records.push_back(std::move(record));
        stored.push_back({at, static_cast<std::size_t>(length), crcOf(at, length)});
        at += length;
    }
    if (at != size)
        throw FormatError(fmt::format("{} is damaged: there are bytes after the last asset", path.string()));
    auto bundle = std::make_shared<AssetBundle>(std::move(name), std::move(records));
    for (std::size_t i = 0; i < stored.size(); ++i) bundle->entries[i].stored = stored[i];
    bundle->file = file;
    return bundle;
}

std::vector<std::string> AssetBundle::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const Entry& entry : entries) paths.push_back(entry.record.path);
    return paths;
}

std::vector<std::string> AssetBundle::AddressesIn(std::string_view folder) const {
    const std::string prefix = ToLower(folder) + '/';
    std::vector<std::string> addresses;
    for (const Entry& entry : entries) {
        if (ToLower(entry.record.address).starts_with(prefix)) addresses.push_back(entry.record.address);
    }
    return addresses;
}

std::shared_ptr<Asset> AssetBundle::LoadOrThrow(std::string_view path) {
    const auto found = index.find(ToLower(path));
    if (found == index.end()) return nullptr;
    Entry& entry = entries[found->second];
    auto& [record, stored, loaded] = entry;
    if (loaded) return loaded;

    const AssetType* type = FindAssetType(record.type);
    if (!type) record.fields.Fail(fmt::format("there is no kind of asset called '{}'", record.type));
    // Listed before it is read, so that a circle of references comes back to this object.
    loaded = type->create();
    try {
        loaded->SetName(std::string(LastPiece(record.address)));
        type->read(*loaded, record.fields);
        const Bytes read = file ? ReadPayload(entry) : Bytes();
        loaded->OnLoaded(file ? ByteSpan(read) : ByteSpan(record.payload));
    } catch (...) {
        loaded = nullptr;
        throw;
    }
    return loaded;
}

Bytes AssetBundle::ReadPayload(const Entry& entry) const {
    Bytes payload(entry.stored.size);
    if (const std::error_code error = file->ReadAt(entry.stored.offset, payload)) {
        throw FormatError(fmt::format("can't read the payload of {}: {}", entry.record.address, error.message()));
    }
    if (Crc32(payload) != entry.stored.crc) throw FormatError("the bundle's file has changed since it was opened");
    return payload;
}

std::shared_ptr<Asset> AssetBundle::LoadLogged(std::string_view path) {
    try {
        return LoadOrThrow(path);
    } catch (const std::runtime_error& error) {
        LogError(fmt::format("Can't load {} from {}: {}", path, name, error.what()));
        return nullptr;
    }
}

std::string_view AssetBundle::SceneAddress(std::string_view sceneName) const {
    for (const auto& [record, stored, loaded] : entries) {
        if (record.type == TypeName<SceneAsset>() && EqualsIgnoreCase(LastPiece(record.address), sceneName)) {
            return record.address;
        }
    }
    return {};
}

void AssetBundle::Release(const Asset& asset) {
    for (Entry& entry : entries) {
        if (entry.loaded.get() == &asset) entry.loaded = nullptr;
    }
}

bool AssetBundle::ReleaseUnused() {
    bool any = false;
    for (Entry& entry : entries) {
        if (entry.loaded.use_count() != 1) continue;
        // A held sub-asset keeps its parent, or the next load would make a second of it. Two holders are the parent and
        // the list that is looked at here.
        if (std::ranges::any_of(entry.loaded->SubAssets(), [](const auto& sub) { return sub.use_count() > 2; }))
            continue;
        entry.loaded = nullptr;
        any = true;
    }
    return any;
}

}  // namespace engine
