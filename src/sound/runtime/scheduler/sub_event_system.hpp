#pragma once

#include "sound/model/util/listening_system.hpp"
#include "sound/runtime/scheduler/sub_event_unit.hpp"

namespace OVLibrarySound {

/// The actions that wait, in the order in which they were scheduled.
class SubEventCacheModel final : public Velmora::AbstractModel {
public:
    void AddSubEventUnit(const OVLibrarySound::AddSubEventUnit& request);
    /// Runs `updateCall` on every unit. What is added meanwhile waits for the next frame.
    void OnUpdate(const std::function<void(SubEventUnit&)>& updateCall);
    /// Of the units that ended in the update. A key that has no unit left loses its special state.
    void RemoveSubEventUnit();
    void RemoveAllSubEventUnit();
    /// Files a unit that has ended, to be removed after the update.
    void AddUnitToRemoveDic(const std::string& key, const std::shared_ptr<SubEventUnit>& unit);
    bool IsEmpty() const { return _orderSubEventUnits.empty(); }

private:
    void OnInit() override {}
    void OnReset() override { RemoveAllSubEventUnit(); }

    /// A key's list stays when it has emptied.
    engine::StringMap<std::vector<std::shared_ptr<SubEventUnit>>> _subEventUnits;
    /// By key, in the order in which the keys' first units ended.
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<SubEventUnit>>>> _removeSubEventUnits;
    /// In the order in which they were scheduled.
    std::vector<std::shared_ptr<SubEventUnit>> _orderSubEventUnits;
    int _triggerIndex = 0;
};

/// The scheduler, through which every action of every event goes, even one without a delay.
class SubEventSystem final : public ListeningSystem {
public:
    /// Each unit is updated against the special states.
    void OnUpdate() {
        _subEventCacheModel->OnUpdate([this](SubEventUnit& unit) { unit.OnUpdate(*_subEventStateModel); });
    }
    void Clear();

private:
    void OnInit() override;

    engine::Ref<SubEventCacheModel> _subEventCacheModel;
    engine::Ref<SubEventStateModel> _subEventStateModel;
};

}  // namespace OVLibrarySound
