#pragma once

#include "sound/model/util/listening_system.hpp"
#include "sound/runtime/scheduler/sub_event_unit.hpp"

namespace OVLibrarySound {

/// The actions that wait, in the order in which they were scheduled.
class SubEventCacheModel final : public Velmora::AbstractModel {
public:
    void Add(const AddSubEventUnit& request) {
        units.push_back(std::make_shared<SubEventUnit>(request, nextTriggerIndex++));
    }
    /// What is added meanwhile waits for the next frame.
    void OnUpdate(SubEventStateModel& states);
    void RemoveAllSubEventUnit();
    bool IsEmpty() const { return units.empty(); }

private:
    void OnInit() override {}
    void OnReset() override { RemoveAllSubEventUnit(); }
    void RemoveEndedUnits();

    std::vector<std::shared_ptr<SubEventUnit>> units;
    int nextTriggerIndex = 0;
};

/// The scheduler, through which every action of every event goes, even one without a delay.
class SubEventSystem final : public ListeningSystem {
public:
    void OnUpdate() { cache->OnUpdate(*states); }
    void Clear();

private:
    void OnInit() override;

    engine::Ref<SubEventCacheModel> cache;
    engine::Ref<SubEventStateModel> states;
};

}  // namespace OVLibrarySound
