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

/// Loads a settings asset from the built-in store once, by the names that `READER_T` gives, and keeps it. A sub-game's
/// own asset goes before the main one.
template <class READER_T, class ASSET_T>
class IAssetObjectReader {
public:
    virtual ~IAssetObjectReader() = default;

    /// Nothing can run without its settings, so this throws when the store has neither asset.
    static ASSET_T& AssetObject() {
        if (!Loaded()) Load(engine::Global<Slot>().s_reader);
        return *Loaded();
    }

    /// Sets the fields that "settingasset.json" of the read-only folder names, if the asset has been loaded. Throws
    /// for a malformed file, and then nothing has changed.
    static void ResetToStreamingAssetJson() {
        if (!Loaded()) return;
        const std::string json = AssetBundleBrowser::FileHelper::ReadStreamingAssetsFileAllText("settingasset.json");
        if (json.empty()) return;
        ASSET_T changed = *Loaded();
        OverwriteFromJson(json, changed);
        *Loaded() = std::move(changed);
    }

protected:
    virtual std::string AssetObjectAssetNameInStore() const = 0;
    virtual std::string SubGameAssetObjectAssetNameInStore() const = 0;

private:
    /// The reader that names the assets, and the process-wide copy of the asset once it has been read.
    struct Slot {
        READER_T s_reader;
        std::shared_ptr<ASSET_T> s_asset;
    };

    static std::shared_ptr<ASSET_T>& Loaded() { return engine::Global<Slot>().s_asset; }

    static void Load(const IAssetObjectReader& reader) {
        Loaded() = engine::Resources().Load<ASSET_T>(reader.SubGameAssetObjectAssetNameInStore());
        if (!Loaded()) Loaded() = engine::Resources().Load<ASSET_T>(reader.AssetObjectAssetNameInStore());
        if (Loaded()) return;
        const std::string message = "Resources 资源目录中无法找到 配置文件 -> " + reader.AssetObjectAssetNameInStore();
        engine::LogError(message);
        throw std::runtime_error(message);
    }
};

}  // namespace ORVIK
