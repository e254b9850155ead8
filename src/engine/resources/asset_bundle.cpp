#include "engine/resources/asset_bundle.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/scene/object_template.hpp"

namespace engine {
namespace {

constexpr std::string_view Signature = "TVB1";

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
    return Read(bytes, nullptr);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const Path& path, std::optional<std::uint32_t> expectedCrc) {
    auto file = std::make_shared<const ReadableFile>(path);
    Bytes content;
    if (const std::error_code error = file->ReadAll(content)) {
        throw FormatError(fmt::format("can't read {}: {}", path.string(), error.message()));
    }
    if (expectedCrc && Crc32(content) != *expectedCrc) {
        throw FormatError(fmt::format("{} hasn't the CRC-32 {}", path.string(), *expectedCrc));
    }
    try {
        return Read(content, std::move(file));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{} is damaged: {}", path.string(), error.what()));
    }
}

std::shared_ptr<AssetBundle> AssetBundle::Read(ByteSpan bytes, std::shared_ptr<const ReadableFile> file) {
    ByteReader reader(bytes);
    if (AsText(reader.ReadBytes(Signature.size())) != Signature) throw FormatError("this is not a bundle");
    std::string name = reader.ReadString();
    std::vector<AssetRecord> records;
    std::vector<Stored> stored;
    for (auto left = reader.ReadLength(); left > 0; --left) {
        AssetRecord& record = records.emplace_back();
        record.address = reader.ReadString();
        record.path = reader.ReadString();
        record.type = reader.ReadString();
        record.fields = Value::Read(reader);
        if (file) {
            const ByteSpan payload = reader.ReadBytes(reader.ReadLength());
            const auto offset = static_cast<std::uint64_t>(payload.data() - bytes.data());
            stored.push_back({offset, payload.size(), Crc32(payload)});
        } else {
            record.payload = reader.ReadArray<std::uint8_t>();
        }
    }
    if (!reader.AtEnd()) throw FormatError("there are bytes after the last asset");
    auto bundle = std::make_shared<AssetBundle>(std::move(name), std::move(records));
    for (std::size_t i = 0; i < stored.size(); ++i) bundle->entries[i].stored = stored[i];
    bundle->file = std::move(file);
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
