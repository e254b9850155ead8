#include "sound/model/syncs/game_syncs_asset.hpp"

#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/tree/tree_utility.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<GameSyncsAsset> registration;

// An empty list is skipped without a report. Only `std::invalid_argument` is caught; any other
// exception goes on to the caller of `Instance`.
template <class T>
void LinkTree(const NodeList<T>& list, std::string_view listName) {
    if (list.empty()) return;
    try {
        TreeElementUtility::ListToTree(list);
    } catch (const std::invalid_argument& error) {
        // Its first reader is the runtime's start, which must go on; the states, switches or parameters of this list
        // are then not found below their groups.
        SoundLog::LogError(fmt::format("GameSyncsAsset 的 {} 无法连成树: {}", listName, error.what()),
                           LogTag::SystemLog);
    }
}

}  // namespace

std::shared_ptr<GameSyncsAsset> GameSyncsAsset::_instance;

namespace {

/// What serves while the project has no game syncs; let go with the asset, so that it is looked for again.
std::shared_ptr<GameSyncsAsset> empty;
// Nothing reads this value: it exists so that its initializer registers the two pointers at static
// initialization.
[[maybe_unused]] const bool resets =
    engine::ResetsWithGlobals(GameSyncsAsset::_instance) && engine::ResetsWithGlobals(empty);

}  // namespace

void GameSyncsAsset::Describe(engine::Fields<GameSyncsAsset>& fields) {
    fields.Add("switchElements", &GameSyncsAsset::switchElements)
        .Add("stateElements", &GameSyncsAsset::stateElements)
        .Add("gameParameterElements", &GameSyncsAsset::gameParameterElements);
}

const GameSyncsAsset& GameSyncsAsset::Instance() {
    // While there is no asset the pointer stays null, so each call tries the load again, and an
    // asset that turns up later takes over from the empty one.
    if (!_instance) _instance = SoundLoaders::LoadAsset<GameSyncsAsset>(GetAssetPath());
    if (_instance) {
        _instance->LinkTrees();
        return *_instance;
    }
    // The warning is tied to creating the empty asset, which is what keeps it from being repeated
    // on every call.
    if (!empty) {
        SoundLog::LogWarning("The sound project has no game syncs at " + GetAssetPath(), LogTag::SystemLog);
        empty = std::make_shared<GameSyncsAsset>();
    }
    return *empty;
}

// Before the first `Instance` both pointers are null, and the result has then already expired.
std::weak_ptr<const GameSyncsAsset> GameSyncsAsset::HandedOut() {
    if (_instance) return _instance;
    return empty;
}

std::string GameSyncsAsset::GetAssetPath() {
    return SoundFileUtil::AssetPathBelowRoot(SoundFileUtil::GameSyncsFolder, "GameSyncsAsset");
}

// `Instance` gives out plain references, which don't keep the asset alive, so callers must fetch
// it again after this.
void GameSyncsAsset::ReleaseInstance() {
    _instance = nullptr;
    empty = nullptr;
}

void GameSyncsAsset::LinkTrees() {
    // Cleared first, so that a list that makes no tree is reported once and then read as it is.
    if (!std::exchange(isNeedSerialize, false)) return;
    LinkTree(switchElements, "switchElements");
    LinkTree(stateElements, "stateElements");
    LinkTree(gameParameterElements, "gameParameterElements");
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

// `axis` is overwritten either way. It shares the parameter's own axis, so a change made through
// it is seen by every other holder.
bool GameSyncsAsset::TryGetXAxisByUniqueID(std::string_view id, std::shared_ptr<RTPCXAxis>& axis) const {
    const auto parameter = GetGameParameterElementByGuid(id);
    axis = parameter ? parameter->xAxis : nullptr;
    return parameter != nullptr;
}

// Unlike `GetElementByName`, this logs no warning for an empty name.
bool GameSyncsAsset::TryGetXAxisByName(std::string_view name, std::shared_ptr<RTPCXAxis>& axis) const {
    const auto parameter = FindShared(gameParameterElements, name, &TreeElement::m_Name);
    axis = parameter ? parameter->xAxis : nullptr;
    return parameter != nullptr;
}

bool GameSyncsAsset::TryGetAxisNameByUniqueID(std::string_view id, std::string& name) const {
    const auto parameter = GetGameParameterElementByGuid(id);
    name = parameter ? parameter->m_Name : "";
    return parameter != nullptr;
}

}  // namespace OVLibrarySound
