#include "sound/runtime/scheduler/sub_event_system.hpp"

namespace OVLibrarySound {

void SubEventCacheModel::OnUpdate(SubEventStateModel& states) {
    for (std::size_t i = 0, count = units.size(); i < std::min(count, units.size()); ++i) {
        const std::shared_ptr<SubEventUnit> unit = units[i];
        unit->OnUpdate(states);
    }
    RemoveEndedUnits();
}

void SubEventCacheModel::RemoveEndedUnits() {
    std::vector<std::string> keys;
    std::erase_if(units, [&](const auto& unit) {
        if (unit->HasEnded()) keys.push_back(unit->Key());
        return unit->HasEnded();
    });
    for (const std::string& key : keys) {
        if (std::ranges::count(units, key, &SubEventUnit::Key) == 0) SendEvent(RemoveSpecialState{key});
    }
}

void SubEventCacheModel::RemoveAllSubEventUnit() {
    units.clear();
    nextTriggerIndex = 0;
}

void SubEventSystem::OnInit() {
    cache = GetModel<SubEventCacheModel>();
    states = GetModel<SubEventStateModel>();
    Listen<AddSubEventUnit>([this](const AddSubEventUnit& request) { cache->Add(request); });
    Listen<RemoveSpecialState>(
        [this](const RemoveSpecialState& event) { states->RemoveSpecialState(event.EventName); });
    Listen<ClearSubEventCache>({this, &SubEventSystem::Clear});
}

void SubEventSystem::Clear() {
    cache->RemoveAllSubEventUnit();
    states->ClearSpecialState();
}

}  // namespace OVLibrarySound
