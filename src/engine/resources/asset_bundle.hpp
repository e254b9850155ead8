#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/asset.hpp"

namespace engine {

/// One asset as the packer stores it.
struct AssetRecord {
    /// How content refers to it, and unique whatever the case: "UI/Prefab/UIMainPanel".
    std::string address;
    /// The name of its class.
    std::string type;
    Value fields;
    Bytes payload;
    /// How a catalogue lists it: "Assets/Game/UI/Prefab/UIMainPanel.template".
    std::string path;
};

/// The file of a bundle couldn't be read, which says nothing of whether it is whole.
class BundleReadError : public FormatError {
public:
    using FormatError::FormatError;
};

/// A named set of assets, which are made when they are first asked for and are then always the same objects. Its file
/// holds data only, and is checked as it is read. Paths and addresses are matched whatever their case.
class AssetBundle {
public:
    AssetBundle(std::string name, std::vector<AssetRecord> records);

    static Bytes Encode(std::string_view name, std::span<const AssetRecord> records);
    /// Keeps every payload. Throws `FormatError`.
    static std::shared_ptr<AssetBundle> Decode(ByteSpan bytes);
    /// Keeps the file open and reads each payload from it as its asset is loaded, so that the bytes of the assets
    /// that nobody asks for aren't held. Throws `FormatError` with the reason when the file is damaged or hasn't the
    /// expected CRC-32, and its `BundleReadError` when the file can't be read.
    static std::shared_ptr<AssetBundle> Open(const Path& file, std::optional<std::uint32_t> expectedCrc = {});

    const std::string& Name() const { return name; }
    std::vector<std::string> Paths() const;
    /// Of the assets below that folder.
    std::vector<std::string> AddressesIn(std::string_view folder) const;

    /// Null when there is no such asset, when it is no `T`, or when its data is damaged, which is logged.
    template <class T = Asset>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadLogged(path));
    }

    /// By path or address; null when there is none. Throws `ContentError` or `FormatError` for damaged data.
    std::shared_ptr<Asset> LoadOrThrow(std::string_view path);
    /// The address of the scene of that name; empty when there is none.
    std::string_view SceneAddress(std::string_view sceneName) const;

    /// Forgets a loaded asset: who holds it keeps it, and the next load makes another.
    void Release(const Asset& asset);
    /// Forgets the loaded assets that nobody else holds; says whether there were any.
    bool ReleaseUnused();

private:
    /// Where a payload lies in the open file, and its CRC-32 as it was when the file was checked.
    struct Stored {
        std::uint64_t offset = 0;
        std::size_t size = 0;
        std::uint32_t crc = 0;
    };

    /// An asset of the bundle: its record, where its payload is, and the asset once loaded.
    struct Entry {
        AssetRecord record;
        Stored stored;
        std::shared_ptr<Asset> loaded;
    };

    std::shared_ptr<Asset> LoadLogged(std::string_view path);
    Bytes ReadPayload(const Entry& entry) const;

    std::string name;
    std::shared_ptr<const ReadableFile> file;
    std::vector<Entry> entries;
    /// By lower-case path and by lower-case address.
    StringMap<std::size_t> index;
};

}  // namespace engine
