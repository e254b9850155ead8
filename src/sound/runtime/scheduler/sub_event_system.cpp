/*
 * Holds the waiting actions and steps them in the order of scheduling. A unit that ends is only
 * filed during the pass and is taken out of both lists after it. When a key runs out of units, an
 * event goes out, and the system answers it by resetting that key's state record.
 */
#include "sound/runtime/scheduler/sub_event_system.hpp"

namespace OVLibrarySound {

void SubEventCacheModel::AddSubEventUnit(const OVLibrarySound::AddSubEventUnit& request) {
    // The unit passes itself by reference, so its shared pointer is looked up by address.
    const auto fileForRemoval = [this](SubEventUnit& ended) {
        const auto found = std::ranges::find(_orderSubEventUnits, &ended, &std::shared_ptr<SubEventUnit>::get);
        if (found != _orderSubEventUnits.end()) AddUnitToRemoveDic(ended.Key(), *found);
    };
    auto unit = std::make_shared<SubEventUnit>(request, _triggerIndex++, fileForRemoval);
    _subEventUnits[unit->Key()].push_back(unit);
    _orderSubEventUnits.push_back(std::move(unit));
}

void SubEventCacheModel::OnUpdate(const std::function<void(SubEventUnit&)>& updateCall) {
    // The count is fixed at the start, but the size is read again in case a callback empties the
    // list. With 3 units, one added meanwhile gives min(3, 4) = 3, and a clear gives min(3, 0) =
    // 0, which ends the loop.
    for (std::size_t i = 0, count = _orderSubEventUnits.size(); i < std::min(count, _orderSubEventUnits.size()); ++i) {
        // This copy keeps the unit alive if its own action clears the lists.
        const std::shared_ptr<SubEventUnit> unit = _orderSubEventUnits[i];
        updateCall(*unit);
    }
    RemoveSubEventUnit();
}

void SubEventCacheModel::AddUnitToRemoveDic(const std::string& key, const std::shared_ptr<SubEventUnit>& unit) {
    auto found = std::ranges::find(_removeSubEventUnits, key, &decltype(_removeSubEventUnits)::value_type::first);
    if (found == _removeSubEventUnits.end()) found = _removeSubEventUnits.insert(found, {key, {}});
    found->second.push_back(unit);
}

void SubEventCacheModel::RemoveSubEventUnit() {
    for (const auto& [key, ended] : std::exchange(_removeSubEventUnits, {})) {
        const auto isEnded = [&](const auto& unit) { return std::ranges::find(ended, unit) != ended.end(); };
        std::erase_if(_orderSubEventUnits, isEnded);
        auto& keyUnits = _subEventUnits[key];
        std::erase_if(keyUnits, isEnded);
        // While one unit of the key still waits, the stop or pause stays in force for it.
        if (keyUnits.empty()) SendEvent(RemoveSpecialState{key});
    }
}

void SubEventCacheModel::RemoveAllSubEventUnit() {
    _subEventUnits.clear();
    _removeSubEventUnits.clear();
    _orderSubEventUnits.clear();
    _triggerIndex = 0;
}

void SubEventSystem::OnInit() {
    _subEventCacheModel = GetModel<SubEventCacheModel>();
    _subEventStateModel = GetModel<SubEventStateModel>();
    Listen<AddSubEventUnit>([this](const AddSubEventUnit& request) { _subEventCacheModel->AddSubEventUnit(request); });
    Listen<RemoveSpecialState>(
        [this](const RemoveSpecialState& event) { _subEventStateModel->RemoveSpecialState(event.EventName); });
    Listen<ClearSubEventCache>({this, &SubEventSystem::Clear});
}

// Both go together because trigger indices restart at 0: a stop record left with index 7 would
// catch new units 0 to 6.
void SubEventSystem::Clear() {
    _subEventCacheModel->RemoveAllSubEventUnit();
    _subEventStateModel->ClearSpecialState();
}

}  // namespace OVLibrarySound
