#pragma once

#include <optional>

#include "sound/model/syncs/game_sync_elements.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

/// The states, switches and game parameters through which the game steers its sound by name. Each of the three lists is
/// a flat tree. Lookups give null when they find nothing.
class GameSyncsAsset final : public engine::Asset {
public:
    static void Describe(engine::Fields<GameSyncsAsset>& fields);

    /// While the project has none, that is logged once and an empty one serves.
    static const GameSyncsAsset& Instance();
    static std::string GetAssetPath();
    /// A new asset's lists are already empty.
    void Init() {}

    /// Links the trees; throws for depths that make none.
    void OnLoaded(engine::ByteSpan payload) override;

    template <class T>
    static std::shared_ptr<T> GetElementByName(const NodeList<T>& list, std::string_view name) {
        if (!name.empty()) return FindShared(list, name, &TreeElement::name);
        SoundLog::LogWarning(LogTag::SystemLog, "Element Name Cannot be Null");
        return nullptr;
    }

    std::shared_ptr<SwitchElement> GetSwitchElementByGuid(std::string_view guid) const;
    std::shared_ptr<StateElement> GetStateElementByGuid(std::string_view guid) const;
    std::shared_ptr<GameParameterElement> GetGameParameterElementByGuid(std::string_view guid) const;
    std::shared_ptr<RTPCXAxis> TryGetXAxisByUniqueID(std::string_view id) const;
    std::shared_ptr<RTPCXAxis> TryGetXAxisByName(std::string_view name) const;
    std::optional<std::string> TryGetAxisNameByUniqueID(std::string_view id) const;

    NodeList<SwitchElement> switchElements;
    NodeList<StateElement> stateElements;
    NodeList<GameParameterElement> gameParameterElements;
};

}  // namespace OVLibrarySound
