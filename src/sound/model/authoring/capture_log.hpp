#pragma once

#include <map>

#include "framework/core/command.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/model/util/listening_system.hpp"

namespace OVLibrarySound {

/// Writes lines to the capture log, but only while an authoring tool monitors the runtime.
namespace CaptureLogUtility {

void SendEvent(const ExecutionTag& chainArg, const CaptureLogType& type, const CaptureDescription& description,
               const CaptureLogObjectType& objectType, std::string_view bindName, std::string_view addition);
void SendEvent(const ExecutionTag& chainArg, const CaptureLogType& type, const CaptureDescription& description,
               ContainerType objectType, std::string_view bindName, std::string_view addition);
/// A line about a container. One made while the container waits out its delay is filed with the delayed actions.
void SendNotification(const ExecutionTag& chainArg, const CaptureDescription& description, const ContainerNode& element,
                      bool inDelay, std::string_view addition);
/// A line about an action of an event: it names the container when there is one, and the event when not.
void SendNotification(const ExecutionTag& chainArg, const CaptureDescription& description,
                      std::string_view soundEventName, ExecuteSoundType soundType, const ContainerNode& element);

}  // namespace CaptureLogUtility

/// The lines of the capture log, and how far each execution has come. An execution that isn't registered gets a
/// warning.
class CaptureLogModel final : public Velmora::AbstractModel {
public:
    const std::vector<CaptureLogItem>& DataList() const { return dataList; }
    void AddItemData(const CaptureLogItem& item);
    void CleanData();

    void RegisterCaptureLogData(const ExecutionTag& chainArg, int count);
    /// Warns about a chain that isn't registered.
    bool CheckContains(const ExecutionTag& chainArg) const;
    void AddTargetChainArgDataCount(const ExecutionTag& chainArg);
    void ReduceTargetChainArgDataCount(const ExecutionTag& chainArg);
    void PlayingEvent(const ExecutionTag& chainArg, const ContainerNode& element);
    void ContinueEvent(const SendCaptureLogContinueEvent& event);
    void EndReachedEvent(const ExecutionTag& chainArg, bool continuePlay);

private:
    /// What the log keeps of one chain of actions while it is under way.
    struct CaptureLogData {
        /// The actions that are still to finish.
        int Count = 0;
        /// Already announced as continuing, and so not again as playing.
        std::vector<std::string> ContinueElementName;
        /// Nothing reads it.
        int CanPlayingCount = 0;
        ContainerNode LastPlayElement;
        bool NeedSendContinueEvent = false;
    };

    void OnInit() override {}
    void OnReset() override;

    std::vector<CaptureLogItem> dataList;
    std::map<ExecutionTag, CaptureLogData> _captureLogData;
};

/// Hands the runtime's reports to the model.
class CaptureLogSystem final : public ListeningSystem {
    void OnInit() override;

    engine::Ref<CaptureLogModel> _captureLogModel;
};

class CleanCaptureLogData final : public Velmora::AbstractCommand<> {
    void OnExecute() override { GetModel<CaptureLogModel>()->CleanData(); }
};

}  // namespace OVLibrarySound
