/*
 * Keeps, for each container name, the stop or pause that waiting actions are checked against. An
 * action for one container writes its own record and copies it to registered names below, while an
 * action for everything puts one shared record on the names that are normal. Lifting a pause
 * changes records in place, but a new stop or pause replaces the pointer.
 */
#include "sound/runtime/scheduler/sub_event_state_model.hpp"

#include "sound/model/tree/tree_utility.hpp"

namespace OVLibrarySound {
namespace {

// A stop stays as it is.
void LiftPause(SpecialStateCache& record) {
    if (record.State == EventSpecialState::Pause) record.State = EventSpecialState::Normal;
}

}  // namespace

void SubEventStateModel::AddSpecialState(const TreeElement* element, std::string_view key,
                                         const SpecialStateCache& record) {
    if (key != ControlAllKey) {
        ChangeState(std::string(key), record, true);
        if (element) {
            RuntimeUtils::GetAllChild(*element, [&](const auto& node) { ChangeState(node->m_Name, record, false); });
        }
    } else if (record.State != EventSpecialState::Normal) {
        const auto shared = record.Clone();
        for (const std::string& key : _elementNames) {
            // The lookup isn't checked: ChangeState adds a key to the map and to `_elementNames`
            // together, and ClearSpecialState empties both. Code that changes only one of them
            // breaks this.
            std::shared_ptr<SpecialStateCache>& held = _specialStates.find(key)->second;
            if (held->State == EventSpecialState::Normal) held = shared;
        }
    }
}

void SubEventStateModel::ChangeState(const std::string& key, const SpecialStateCache& record, bool canRegister) {
    const auto found = _specialStates.find(key);
    if (found != _specialStates.end()) {
        // Replacing the pointer, not the contents, leaves the other keys that share the old record
        // untouched.
        if (record.State != EventSpecialState::Normal) found->second = record.Clone();
    } else if (canRegister) {
        _specialStates.emplace(key, record.Clone());
        _elementNames.push_back(key);
    }
}

void SubEventStateModel::RemoveSpecialState(std::string_view key) {
    // Reset and not erased, so the key stays registered and a later action for everything still
    // reaches it.
    if (const auto found = _specialStates.find(key); found != _specialStates.end()) found->second->Reset();
}

void SubEventStateModel::RemovePauseState(const TreeElement& element, std::string_view key) {
    if (const auto found = _specialStates.find(key); found != _specialStates.end()) LiftPause(*found->second);
    RuntimeUtils::GetAllChild(element, [&](const auto& node) {
        if (const auto found = _specialStates.find(node->m_Name); found != _specialStates.end())
            LiftPause(*found->second);
    });
}

void SubEventStateModel::RemoveAllPauseState() {
    for (const auto& [key, record] : _specialStates) LiftPause(*record);
}

// The pointer is good only until the key's record is replaced or cleared, so copy what must
// outlast that.
const SpecialStateCache* SubEventStateModel::GetSpecialState(std::string_view key) const {
    const auto found = _specialStates.find(key);
    return found == _specialStates.end() ? nullptr : found->second.get();
}

}  // namespace OVLibrarySound
