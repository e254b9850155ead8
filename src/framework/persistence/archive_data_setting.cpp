/*
 * Maps the archive settings' fields to their stored names and provides one shared settings object.
 * `Instance` loads it on the first call and hands out the same object afterwards, until the global
 * that holds it is reset.
 */
#include "framework/persistence/archive_data_setting.hpp"

#include "engine/core/global.hpp"
#include "engine/resources/resources.hpp"

namespace OVLibraryGameData {
namespace {

const engine::RegisterAssets<ArchiveDataSetting> registration;

}  // namespace

void ModelInfo::Describe(engine::Fields<ModelInfo>& fields) {
    fields.Add("typeName", &ModelInfo::typeName)
        .Add("modelName", &ModelInfo::modelName)
        .Add("savePath", &ModelInfo::savePath);
}

void ArchiveDataSetting::Describe(engine::Fields<ArchiveDataSetting>& fields) {
    fields.Add("isLocal", &ArchiveDataSetting::isLocal)
        .Add("uploadUrl", &ArchiveDataSetting::uploadUrl)
        .Add("downloadUrl", &ArchiveDataSetting::downloadUrl)
        .Add("localUploadUrl", &ArchiveDataSetting::localUploadUrl)
        .Add("localDownloadUrl", &ArchiveDataSetting::localDownloadUrl)
        .Add("pw", &ArchiveDataSetting::pw)
        .Add("iv", &ArchiveDataSetting::iv)
        .Add("gameId", &ArchiveDataSetting::gameId)
        .Add("dataType", &ArchiveDataSetting::dataType)
        .Add("archiveRoot", &ArchiveDataSetting::archiveRoot)
        .Add("isSimulate", &ArchiveDataSetting::isSimulate)
        .Add("isUploadingDisabled", &ArchiveDataSetting::isUploadingDisabled)
        .Add("modelInfos", &ArchiveDataSetting::modelInfos);
}

ArchiveDataSetting& ArchiveDataSetting::Instance() {
    // Bound by reference, so that the assignments below fill the global itself.
    auto& kept = engine::Global<std::shared_ptr<ArchiveDataSetting>>();
    if (!kept) kept = engine::Resources().Load<ArchiveDataSetting>("ArchiveDataSetting");
    // The defaults are kept too: without an asset the store is asked once, later calls get the
    // same object, and the dereference below never meets a null pointer.
    if (!kept) kept = std::make_shared<ArchiveDataSetting>();
    return *kept;
}

}  // namespace OVLibraryGameData
