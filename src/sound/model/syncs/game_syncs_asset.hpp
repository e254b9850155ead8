#pragma once

#include <optional>

#include "sound/model/syncs/game_sync_elements.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

/// The states, switches and game parameters through which the game steers its sound by name. Each of the three lists is
/// a flat tree, linked when `Instance` first hands the asset out after a load. Lookups give null when they find
/// nothing.
class GameSyncsAsset final : public engine::Asset {
public:
    static void Describe(engine::Fields<GameSyncsAsset>& fields);

    /// While the project has none, that is logged once and an empty one serves. A list whose depths make no tree is
    /// reported once, as a sound-log error, and stays unlinked; the other two are linked all the same.
    static const GameSyncsAsset& Instance();
    /// The asset as loaded; null until then, and again after the project is reset or a new game.
    static std::shared_ptr<GameSyncsAsset> _instance;
    /// What `Instance` last handed out, the empty one included; it expires once that is let go.
    static std::weak_ptr<const GameSyncsAsset> HandedOut();
    /// Forgets the held asset, or the empty one, so that the next `Instance` loads it again from the bundles there are
    /// then.
    static void ReleaseInstance();
    static std::string GetAssetPath();
    /// A new asset's lists are already empty.
    void Init() {}

    /// Linking waits for the first reader: the bundle loader runs this, and must not be the one to hear of bad depths.
    void OnLoaded(engine::ByteSpan /*payload*/) override { isNeedSerialize = true; }

    template <class T>
    static std::shared_ptr<T> GetElementByName(const NodeList<T>& list, std::string_view name) {
        if (!name.empty()) return FindShared(list, name, &TreeElement::m_Name);
        SoundLog::LogWarning("Element Name Cannot be Null", LogTag::SystemLog);
        return nullptr;
    }

    std::shared_ptr<SwitchElement> GetSwitchElementByGuid(std::string_view guid) const;
    std::shared_ptr<StateElement> GetStateElementByGuid(std::string_view guid) const;
    std::shared_ptr<GameParameterElement> GetGameParameterElementByGuid(std::string_view guid) const;
    /// False, with `axis` null, when no game parameter has that id.
    bool TryGetXAxisByUniqueID(std::string_view id, std::shared_ptr<RTPCXAxis>& axis) const;
    bool TryGetXAxisByName(std::string_view name, std::shared_ptr<RTPCXAxis>& axis) const;
    /// False, with `name` empty, when no game parameter has that id.
    bool TryGetAxisNameByUniqueID(std::string_view id, std::string& name) const;

    NodeList<SwitchElement> switchElements;
    NodeList<StateElement> stateElements;
    NodeList<GameParameterElement> gameParameterElements;

private:
    void LinkTrees();

    /// Set by every load: the trees are still to be linked.
    bool isNeedSerialize = false;
};

}  // namespace OVLibrarySound
