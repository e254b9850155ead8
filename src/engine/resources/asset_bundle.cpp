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
    ByteReader reader(bytes);
    if (AsText(reader.ReadBytes(Signature.size())) != Signature) throw FormatError("this is not a bundle");
    std::string name = reader.ReadString();
    std::vector<AssetRecord> records;
    for (auto left = reader.ReadLength(); left > 0; --left) {
        AssetRecord& record = records.emplace_back();
        record.address = reader.ReadString();
        record.path = reader.ReadString();
        record.type = reader.ReadString();
        record.fields = Value::Read(reader);
        record.payload = reader.ReadArray<std::uint8_t>();
    }
    if (!reader.AtEnd()) throw FormatError("there are bytes after the last asset");
    return std::make_shared<AssetBundle>(std::move(name), std::move(records));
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
    auto& [record, loaded] = entries[found->second];
    if (loaded) return loaded;

    const AssetType* type = FindAssetType(record.type);
    if (!type) record.fields.Fail(fmt::format("there is no kind of asset called '{}'", record.type));
    // Listed before it is read, so that a circle of references comes back to this object.
    loaded = type->create();
    try {
        loaded->SetName(std::string(LastPiece(record.address)));
        type->read(*loaded, record.fields);
        loaded->OnLoaded(record.payload);
    } catch (...) {
        loaded = nullptr;
        throw;
    }
    return loaded;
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
    for (const auto& [record, loaded] : entries) {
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
