#pragma once

#include <any>

#include "sound/model/authoring/capture_log_item.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

// What the runtime reports to the capture log, about one execution.

struct CaptureLogEvent {
    /// The line that the record describes, stamped with the local time.
    explicit CaptureLogEvent(const CaptureLogArg& arg);

    CaptureLogItem itemData;
};

/// The execution is finished when `Count` actions have been.
struct RegisterOneCaptureLogData {
    ExecutionTag ChainArg;
    int Count = 0;
};

/// A chain of actions gains one outstanding action.
struct AddChainArgDataCount {
    ExecutionTag ChainArg;
};

/// A chain of actions has one outstanding action fewer.
struct ReduceChainArgDataCount {
    ExecutionTag ChainArg;
};

struct SendCaptureLogContinueEvent {
    ExecutionTag ChainArg;
    ContainerNode Element;
    bool IsContinue = false;
};

struct SendCaptureLogPlayingEvent {
    ExecutionTag ChainArg;
    ContainerNode Element;
};

struct SendCaptureLogEndReachedEvent {
    ExecutionTag ChainArg;
};

struct SendCaptureLogEndReachedAndContinueEvent {
    ExecutionTag ChainArg;
};

// What it reports to the authoring tool's monitor, about one instance or container.

struct PlayElementCountChange {
    bool IsPlay = false;
    int ContainerCacheId = 0;
};

struct DelayStateChange {
    bool IsStart = false;
    int ContainerCacheId = 0;
};

struct FadeStateChange {
    bool IsStart = false;
    int ContainerCacheId = 0;
};

/// A player was paused or resumed.
struct ChangeAudioPauseState {
    int Id = 0;
    bool IsPause = false;
};

/// A property of a playing voice was set from the tool.
struct SetVoiceVolume {
    ContainerNode Element;
    float Value = 0;
};

struct SetVoicePitch {
    ContainerNode Element;
    float Value = 0;
};

struct SetVoiceLpf {
    ContainerNode Element;
    float Value = 0;
};

struct SetVoiceHpf {
    ContainerNode Element;
    float Value = 0;
};

struct SetMute {
    ContainerNode Element;
};

// What passes between the tool's windows.

struct CaptureLogDataChangedEvent {};
struct CaptureLogCleanObjectFilterEvent {};
/// Asks every node to check its state again.
struct ElementStateCheck {};

struct CaptureLogChoseContainerEvent {
    std::string choseName;
};

struct CaptureLogChoseSoundEventEvent {
    std::string choseName;
};

struct CaptureLogLayerChanged {
    /// From bit 0 up to the highest that is set.
    explicit CaptureLogLayerChanged(unsigned maskValue = 0) {
        do {
            layerMaskList.push_back(maskValue & 1);
        } while ((maskValue >>= 1) != 0);
    }

    std::vector<bool> layerMaskList;
};

struct CaptureLogSelectObjectFilterEvent {
    CaptureLogSelectionItem selectionItem;
};

struct CaptureLogTextFilterChanged {
    std::string searchStr;
};

struct AudioLogAddLogText {
    std::string LogText;
    engine::LogLevel TargetLogType = engine::LogLevel::Info;
};

struct AudioLogAddText : AudioLogAddLogText {
    LogTag TargetLogTag = LogTag::All;
    std::shared_ptr<TreeElement> Element;
    int SelectSubSoundIndex = 0;
};

struct CurrentSelectElement {
    std::shared_ptr<EventElement> Element;
};

struct ChangeSaveTip {
    bool HaveNoSave = false;
};

}  // namespace OVLibrarySound
