#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "base/io/text_files.hpp"
#include "base/text/json.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"

namespace ORVIK {

/// Loads a settings asset from the built-in store once, by the names that `Reader` gives, and keeps it. A sub-game's
/// own asset goes before the main one.
template <class Reader, class Asset>
class IAssetObjectReader {
public:
    virtual ~IAssetObjectReader() = default;

    /// Nothing can run without its settings, so this throws when the store has neither asset.
    static Asset& AssetObject() {
        if (!Loaded()) Load(Reader());
        return *Loaded();
    }

    /// Sets the fields that "settingasset.json" of the read-only folder names, if the asset has been loaded. Throws
    /// for a malformed file, and then nothing has changed.
    static void ResetToStreamingAssetJson() {
        if (!Loaded()) return;
        const std::string json = AssetBundleBrowser::FileHelper::ReadStreamingAssetsFileAllText("settingasset.json");
        if (json.empty()) return;
        Asset changed = *Loaded();
        OverwriteFromJson(json, changed);
        *Loaded() = std::move(changed);
    }

protected:
    virtual std::string AssetObjectAssetNameInStore() const = 0;
    virtual std::string SubGameAssetObjectAssetNameInStore() const = 0;

private:
    /// The process-wide copy of the asset once it has been read.
    struct Slot {
        std::shared_ptr<Asset> asset;
    };

    static std::shared_ptr<Asset>& Loaded() { return engine::Global<Slot>().asset; }

    static void Load(const IAssetObjectReader& reader) {
        Loaded() = engine::Resources().Load<Asset>(reader.SubGameAssetObjectAssetNameInStore());
        if (!Loaded()) Loaded() = engine::Resources().Load<Asset>(reader.AssetObjectAssetNameInStore());
        if (Loaded()) return;
        const std::string message = "Resources 资源目录中无法找到 配置文件 -> " + reader.AssetObjectAssetNameInStore();
        engine::LogError(message);
        throw std::runtime_error(message);
    }
};

}  // namespace ORVIK
