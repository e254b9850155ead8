#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {

void CaptureLogUtility::SendEvent(const ExecutionTag& chainArg, const CaptureLogType& type,
                                  const CaptureDescription& description, const CaptureLogObjectType& objectType,
                                  std::string_view bindName, std::string_view addition) {
    if (!Runtime().isMonitored) return;
    SendEvent(CaptureLogArg{chainArg, type, description, objectType, std::string(bindName), std::string(addition)});
}

void CaptureLogUtility::SendEvent(const ExecutionTag& chainArg, const CaptureLogType& type,
                                  const CaptureDescription& description, ContainerType objectType,
                                  std::string_view bindName, std::string_view addition) {
    SendEvent(chainArg, type, description, CaptureLogObjectType::ConvertCaptureLogObjectType(objectType), bindName,
              addition);
}

void CaptureLogUtility::SendEvent(const CaptureLogArg& arg) {
    if (Runtime().isMonitored) MySendEvent(CaptureLogEvent(arg));
}

void CaptureLogUtility::SendNotification(const ExecutionTag& chainArg, const CaptureDescription& description,
                                         const ContainerNode& element, bool inDelay, std::string_view addition) {
    if (!Runtime().isMonitored) return;
    CaptureLogArg arg{chainArg, inDelay ? CaptureLogType::ActionDelayed : CaptureLogType::Notification, description};
    arg.addition = addition;
    if (element) {
        arg.captureLogObjectType = CaptureLogObjectType::ConvertCaptureLogObjectType(element->containerType);
        arg.bindName = element->name;
    }
    SendEvent(arg);
}

void CaptureLogUtility::SendNotification(const ExecutionTag& chainArg, const CaptureDescription& description,
                                         std::string_view soundEventName, ExecuteSoundType soundType,
                                         const ContainerNode& element) {
    if (!Runtime().isMonitored) return;
    CaptureLogArg arg{chainArg, CaptureLogType::Notification, description};
    arg.addition = CaptureDescription::GetDescription(soundType);
    arg.captureLogObjectType = CaptureLogObjectType::ConvertCaptureLogObjectType(soundType);
    arg.bindName = soundEventName;
    if (element) {
        arg.captureLogObjectType = CaptureLogObjectType::ConvertCaptureLogObjectType(element->containerType);
        arg.bindName = element->name;
    }
    SendEvent(arg);
}

void CaptureLogModel::AddItemData(const CaptureLogItem& item) {
    dataList.push_back(item);
    SendEvent<CaptureLogDataChangedEvent>();
}

void CaptureLogModel::CleanData() {
    dataList.clear();
    SendEvent<CaptureLogDataChangedEvent>();
}

void CaptureLogModel::RegisterCaptureLogData(const ExecutionTag& chainArg, int count) {
    if (!_captureLogData.emplace(chainArg, CaptureLogData{count}).second) {
        SoundLog::LogError("重复使用了PropagationChainArg进行字典存储", LogTag::SystemLog);
    }
}

void CaptureLogModel::AddTargetChainArgDataCount(const ExecutionTag& chainArg) {
    if (CaptureLogData* data = Find(chainArg)) ++data->Count;
}

void CaptureLogModel::ReduceTargetChainArgDataCount(const ExecutionTag& chainArg) {
    CaptureLogData* data = Find(chainArg);
    if (!data || --data->Count > 0) return;
    _captureLogData.erase(chainArg);
    CaptureLogUtility::SendNotification(chainArg, CaptureDescription::EventFinished, nullptr);
}

void CaptureLogModel::PlayingEvent(const ExecutionTag& chainArg, const ContainerNode& element) {
    CaptureLogData* data = Find(chainArg);
    // A report without an element names nothing that could be logged.
    if (!data || !element || std::erase(data->ContinueElementName, element->name) > 0) return;
    data->LastPlayElement = element;
    CaptureLogUtility::SendNotification(chainArg, CaptureDescription::Playing, element);
}

void CaptureLogModel::ContinueEvent(const SendCaptureLogContinueEvent& event) {
    CaptureLogData* data = Find(event.ChainArg);
    if (!data || !event.Element) return;
    if (event.IsContinue && event.Element->HasChildren()) {
        data->NeedSendContinueEvent = true;
    } else if (event.IsContinue || std::exchange(data->NeedSendContinueEvent, false)) {
        data->ContinueElementName.push_back(event.Element->name);
        data->LastPlayElement = event.Element;
        CaptureLogUtility::SendNotification(event.ChainArg, CaptureDescription::PlayContinue, event.Element);
    }
}

void CaptureLogModel::EndReachedEvent(const ExecutionTag& chainArg, bool continuePlay) {
    if (const CaptureLogData* data = Find(chainArg)) {
        const auto description =
            continuePlay ? CaptureDescription::EndReachedAndContinue : CaptureDescription::EndReached;
        CaptureLogUtility::SendNotification(chainArg, description, data->LastPlayElement);
    }
}

void CaptureLogModel::OnReset() {
    dataList.clear();
    _captureLogData.clear();
}

CaptureLogModel::CaptureLogData* CaptureLogModel::Find(const ExecutionTag& chainArg) {
    if (const auto found = _captureLogData.find(chainArg); found != _captureLogData.end()) return &found->second;
    SoundLog::LogWarning(fmt::format("当前的guid : {}没有在字典中注册过", chainArg->soundEventTempID.ToString()),
                         LogTag::SystemLog);
    return nullptr;
}

void CaptureLogSystem::OnInit() {
    _captureLogModel = GetModel<CaptureLogModel>();
    const auto model = _captureLogModel;
    Listen<CaptureLogEvent>([model](const auto& e) { model->AddItemData(e.itemData); });
    Listen<RegisterOneCaptureLogData>([model](const auto& e) { model->RegisterCaptureLogData(e.ChainArg, e.Count); });
    Listen<AddChainArgDataCount>([model](const auto& e) { model->AddTargetChainArgDataCount(e.ChainArg); });
    Listen<ReduceChainArgDataCount>([model](const auto& e) { model->ReduceTargetChainArgDataCount(e.ChainArg); });
    Listen<SendCaptureLogContinueEvent>([model](const auto& e) { model->ContinueEvent(e); });
    Listen<SendCaptureLogPlayingEvent>([model](const auto& e) { model->PlayingEvent(e.ChainArg, e.Element); });
    Listen<SendCaptureLogEndReachedEvent>([model](const auto& e) { model->EndReachedEvent(e.ChainArg, false); });
    Listen<SendCaptureLogEndReachedAndContinueEvent>(
        [model](const auto& e) { model->EndReachedEvent(e.ChainArg, true); });
}

}  // namespace OVLibrarySound
