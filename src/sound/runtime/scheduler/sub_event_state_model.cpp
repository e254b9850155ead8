#include "sound/runtime/scheduler/sub_event_state_model.hpp"

#include "sound/model/tree/tree_utility.hpp"

namespace OVLibrarySound {
namespace {

void LiftPause(SpecialStateCache& record) {
    if (record.State == EventSpecialState::Pause) record.State = EventSpecialState::Normal;
}

}  // namespace

void SubEventStateModel::AddSpecialState(const TreeElement* element, const SpecialStateCache& record) {
    if (element) {
        ChangeState(element->name, record, true);
        RuntimeUtils::GetAllChild(*element, [&](const auto& node) { ChangeState(node->name, record, false); });
    } else if (record.State != EventSpecialState::Normal) {
        const auto shared = std::make_shared<SpecialStateCache>(record);
        for (auto& [key, held] : records) {
            if (held->State == EventSpecialState::Normal) held = shared;
        }
    }
}

void SubEventStateModel::ChangeState(const std::string& key, const SpecialStateCache& record, bool canRegister) {
    if (records.contains(key) ? record.State != EventSpecialState::Normal : canRegister) {
        records[key] = std::make_shared<SpecialStateCache>(record);
    }
}

void SubEventStateModel::RemoveSpecialState(std::string_view key) {
    if (const auto found = records.find(key); found != records.end()) *found->second = {};
}

void SubEventStateModel::RemovePauseState(const TreeElement& element) {
    if (const auto found = records.find(element.name); found != records.end()) LiftPause(*found->second);
    for (const auto& child : element.children) RemovePauseState(*child);
}

void SubEventStateModel::RemoveAllPauseState() {
    for (const auto& [key, record] : records) LiftPause(*record);
}

SpecialStateCache SubEventStateModel::GetSpecialState(std::string_view key) const {
    const auto found = records.find(key);
    return found == records.end() ? SpecialStateCache{} : *found->second;
}

}  // namespace OVLibrarySound
