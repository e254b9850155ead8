#pragma once

#include <memory>

#include "engine/core/strings.hpp"
#include "framework/core/members.hpp"
#include "sound/model/tree/tree_element.hpp"

namespace OVLibrarySound {

/// The key of the actions that have no one container. It never has a record, so nothing holds them up.
inline constexpr std::string_view ControlAllKey = "Control_All_Event";

enum class EventSpecialState { Normal, Pause, Stop };

/// What a fired action does to the others that wait for the same container, and which action that was.
struct SpecialStateCache {
    EventSpecialState State = EventSpecialState::Normal;
    int TriggerIndex = -1;
    float DelayTime = 0;

    /// In place, so that every key that shares it is reset too.
    void Reset() { *this = {}; }
    std::shared_ptr<SpecialStateCache> Clone() const { return std::make_shared<SpecialStateCache>(*this); }
};

/// The records, by the names of the containers. Those that an action for everything leaves are one shared record, so
/// they are lifted together.
class SubEventStateModel final : public Velmora::AbstractModel {
public:
    /// For the node's key and those below it that have a record; under the shared key, for every record that is
    /// normal.
    void AddSpecialState(const TreeElement* element, std::string_view key, const SpecialStateCache& record);
    /// A normal record replaces none.
    void ChangeState(const std::string& key, const SpecialStateCache& record, bool canRegister);
    void RemoveSpecialState(std::string_view key);
    /// For the key and those below the node.
    void RemovePauseState(const TreeElement& element, std::string_view key);
    void RemoveAllPauseState();
    /// Null for a key that has none, which counts as normal.
    const SpecialStateCache* GetSpecialState(std::string_view key) const;
    void ClearSpecialState() {
        _specialStates.clear();
        _elementNames.clear();
    }

private:
    void OnInit() override {}
    void OnReset() override { ClearSpecialState(); }

    engine::StringMap<std::shared_ptr<SpecialStateCache>> _specialStates;
    /// The keys, in the order in which they were first registered.
    std::vector<std::string> _elementNames;
};

}  // namespace OVLibrarySound
