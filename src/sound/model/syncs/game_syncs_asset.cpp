#include "sound/model/syncs/game_syncs_asset.hpp"

#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/tree/tree_utility.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<GameSyncsAsset> registration;

/// The game syncs as loaded, or an empty set when there are none.
struct HeldSyncs {
    std::shared_ptr<GameSyncsAsset> loaded;
    std::optional<GameSyncsAsset> empty;
};

}  // namespace

void GameSyncsAsset::Describe(engine::Fields<GameSyncsAsset>& fields) {
    fields.Add("switchElements", &GameSyncsAsset::switchElements)
        .Add("stateElements", &GameSyncsAsset::stateElements)
        .Add("gameParameterElements", &GameSyncsAsset::gameParameterElements);
}

const GameSyncsAsset& GameSyncsAsset::Instance() {
    auto& [loaded, empty] = engine::Global<HeldSyncs>();
    if (!loaded) loaded = SoundLoaders::LoadAsset<GameSyncsAsset>(GetAssetPath());
    if (loaded) return *loaded;
    if (!empty) {
        engine::LogWarning("The sound project has no game syncs at " + GetAssetPath());
        empty.emplace();
    }
    return *empty;
}

std::string GameSyncsAsset::GetAssetPath() {
    return SoundFileUtil::AssetPathBelowRoot(SoundFileUtil::GameSyncsFolder, "GameSyncsAsset");
}

void GameSyncsAsset::OnLoaded(engine::ByteSpan /*payload*/) {
    if (!switchElements.empty()) TreeElementUtility::ListToTree(switchElements);
    if (!stateElements.empty()) TreeElementUtility::ListToTree(stateElements);
    if (!gameParameterElements.empty()) TreeElementUtility::ListToTree(gameParameterElements);
}

std::shared_ptr<SwitchElement> GameSyncsAsset::GetSwitchElementByGuid(std::string_view guid) const {
    return FindShared(switchElements, guid, &GameSyncsTreeElement::UniqueID);
}

std::shared_ptr<StateElement> GameSyncsAsset::GetStateElementByGuid(std::string_view guid) const {
    return FindShared(stateElements, guid, &GameSyncsTreeElement::UniqueID);
}

std::shared_ptr<GameParameterElement> GameSyncsAsset::GetGameParameterElementByGuid(std::string_view guid) const {
    return FindShared(gameParameterElements, guid, &GameSyncsTreeElement::UniqueID);
}

std::shared_ptr<RTPCXAxis> GameSyncsAsset::TryGetXAxisByUniqueID(std::string_view id) const {
    const auto parameter = GetGameParameterElementByGuid(id);
    return parameter ? parameter->xAxis : nullptr;
}

std::shared_ptr<RTPCXAxis> GameSyncsAsset::TryGetXAxisByName(std::string_view name) const {
    const auto parameter = FindShared(gameParameterElements, name, &TreeElement::name);
    return parameter ? parameter->xAxis : nullptr;
}

std::optional<std::string> GameSyncsAsset::TryGetAxisNameByUniqueID(std::string_view id) const {
    const auto parameter = GetGameParameterElementByGuid(id);
    return parameter ? std::optional(parameter->name) : std::nullopt;
}

}  // namespace OVLibrarySound
