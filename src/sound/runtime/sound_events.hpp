#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/timer_tasks.hpp"
#include "sound/model/events/execution_tag.hpp"
#include "sound/model/events/sound_event.hpp"

namespace OVLibrarySound {

class ContainerPlayerBase;

/// As an instance id: every instance of the container.
inline constexpr int AllInstances = -1;

/// Asks the scheduler to call an action after its delay.
struct AddSubEventUnit {
    ExecutionTag chainArg;
    ContainerNode Element;
    int ContainerCacheId = AllInstances;
    ExecuteSoundType SoundType = ExecuteSoundType::Play;
    float DelayTime = 0;
    std::function<void()> FinishCall;
    std::string SoundEventName;
};

/// The last waiting action of that scheduler key is gone.
struct RemoveSpecialState {
    std::string EventName;
};

struct ClearSubEventCache {};
/// Stops everything at once, drops what waits, forgets every set value and makes the buses audible.
struct StopAllSoundEvent {};
/// Ends what plays, and the fades of properties.
struct ClearPlaySoundCache {};

struct RemovePlayerFromPool {
    std::shared_ptr<ContainerPlayerBase> Player;
};

struct StateOrSwitchHasChange {
    std::string GroupUid;
};

struct ChangeGameParameterValue {
    std::string GpName;
    float TargetValue = 0;
};

struct ChangeGroupState {
    std::string GroupName;
    std::string StateName;
};

struct ChangeGroupSwitch {
    std::string GroupName;
    std::string SwitchName;
};

struct ResetGameSyncsSetting {};

/// For the authoring tool's marker in a play list.
struct SequencePlayListNextPlayIndexEvent {
    std::string uniqueID;
    int playIndex = 0;
};

/// Records that the runtime declares but neither sends nor handles.
struct SequencePlayListCurPlayIndexEvent {
    std::string uniqueID;
};

struct RemoveDelayTask {
    Velmora::TaskHandle<Velmora::DelayTask> NeedRemoveTask;
};

}  // namespace OVLibrarySound
