#include "sound/runtime/scheduler/sub_event_system.hpp"

namespace OVLibrarySound {

void SubEventCacheModel::AddSubEventUnit(const OVLibrarySound::AddSubEventUnit& request) {
    const auto fileForRemoval = [this](SubEventUnit& ended) {
        const auto found = std::ranges::find(units, &ended, &std::shared_ptr<SubEventUnit>::get);
        if (found != units.end()) AddUnitToRemoveDic(ended.Key(), *found);
    };
    units.push_back(std::make_shared<SubEventUnit>(request, nextTriggerIndex++, fileForRemoval));
}

void SubEventCacheModel::OnUpdate(SubEventStateModel& states) {
    for (std::size_t i = 0, count = units.size(); i < std::min(count, units.size()); ++i) {
        const std::shared_ptr<SubEventUnit> unit = units[i];
        unit->OnUpdate(states);
    }
    RemoveSubEventUnit();
}

void SubEventCacheModel::AddUnitToRemoveDic(const std::string& key, const std::shared_ptr<SubEventUnit>& unit) {
    auto found = std::ranges::find(removeUnits, key, &decltype(removeUnits)::value_type::first);
    if (found == removeUnits.end()) found = removeUnits.insert(found, {key, {}});
    found->second.push_back(unit);
}

void SubEventCacheModel::RemoveSubEventUnit() {
    for (const auto& [key, ended] : std::exchange(removeUnits, {})) {
        std::erase_if(units, [&](const auto& unit) { return std::ranges::find(ended, unit) != ended.end(); });
        if (std::ranges::count(units, key, &SubEventUnit::Key) == 0) SendEvent(RemoveSpecialState{key});
    }
}

void SubEventCacheModel::RemoveAllSubEventUnit() {
    units.clear();
    removeUnits.clear();
    nextTriggerIndex = 0;
}

void SubEventSystem::OnInit() {
    cache = GetModel<SubEventCacheModel>();
    states = GetModel<SubEventStateModel>();
    Listen<AddSubEventUnit>([this](const AddSubEventUnit& request) { cache->AddSubEventUnit(request); });
    Listen<RemoveSpecialState>(
        [this](const RemoveSpecialState& event) { states->RemoveSpecialState(event.EventName); });
    Listen<ClearSubEventCache>({this, &SubEventSystem::Clear});
}

void SubEventSystem::Clear() {
    cache->RemoveAllSubEventUnit();
    states->ClearSpecialState();
}

}  // namespace OVLibrarySound
