#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/asset_type.hpp"

namespace OVLibraryGameData {

enum class DataType { json, binary };

/// A saved model as the archive setting names it: its type and the name it is saved under.
struct ModelInfo {
    static void Describe(engine::Fields<ModelInfo>& fields);

    std::optional<std::string> typeName;
    std::optional<std::string> modelName;
    std::optional<std::string> savePath;
};

/// The save archive's settings, of which only `archiveRoot` is read.
class ArchiveDataSetting final : public engine::Asset {
public:
    static void Describe(engine::Fields<ArchiveDataSetting>& fields);

    /// From the built-in store; the defaults when that has none.
    static ArchiveDataSetting& Instance();

    bool isLocal = false;
    std::string uploadUrl;
    std::string downloadUrl;
    std::string localUploadUrl;
    std::string localDownloadUrl;
    std::string pw;
    std::string iv;
    int gameId = 0;
    DataType dataType = DataType::binary;
    /// The archive's folder, below the persistent one.
    std::string archiveRoot = "game";
    bool isSimulate = false;
    bool isUploadingDisabled = false;
    std::vector<ModelInfo> modelInfos;
};

}  // namespace OVLibraryGameData
