#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {

void CaptureLogUtility::SendEvent(const ExecutionTag& chainArg, const CaptureLogType& type,
                                  const CaptureDescription& description, const CaptureLogObjectType& objectType,
                                  std::string_view bindName, std::string_view addition) {
    if (!Runtime().isMonitored) return;
    MySendEvent(CaptureLogEvent(
        CaptureLogArg(chainArg, type, description, objectType, std::string(bindName), std::string(addition))));
}

void CaptureLogUtility::SendEvent(const ExecutionTag& chainArg, const CaptureLogType& type,
                                  const CaptureDescription& description, ContainerType objectType,
                                  std::string_view bindName, std::string_view addition) {
    SendEvent(chainArg, type, description, CaptureLogObjectType::ConvertCaptureLogObjectType(objectType), bindName,
              addition);
}

void CaptureLogUtility::SendNotification(const ExecutionTag& chainArg, const CaptureDescription& description,
                                         const ContainerNode& element, bool inDelay, std::string_view addition) {
    if (!Runtime().isMonitored) return;
    const auto type = inDelay ? CaptureLogType::ActionDelayed : CaptureLogType::Notification;
    if (!element) return SendEvent(chainArg, type, description, CaptureLogObjectType::None, "", addition);
    SendEvent(chainArg, type, description, element->containerType, element->m_Name, addition);
}

void CaptureLogUtility::SendNotification(const ExecutionTag& chainArg, const CaptureDescription& description,
                                         std::string_view soundEventName, ExecuteSoundType soundType,
                                         const ContainerNode& element) {
    if (!Runtime().isMonitored) return;
    const std::string addition = CaptureDescription::GetDescription(soundType);
    if (!element) {
        return SendEvent(chainArg, CaptureLogType::Notification, description,
                         CaptureLogObjectType::ConvertCaptureLogObjectType(soundType), soundEventName, addition);
    }
    SendEvent(chainArg, CaptureLogType::Notification, description, element->containerType, element->m_Name, addition);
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

bool CaptureLogModel::CheckContains(const ExecutionTag& chainArg) const {
    if (_captureLogData.contains(chainArg)) return true;
    SoundLog::LogWarning(fmt::format("当前的guid : {}没有在字典中注册过", chainArg->soundEventTempID.ToString()),
                         LogTag::SystemLog);
    return false;
}

void CaptureLogModel::AddTargetChainArgDataCount(const ExecutionTag& chainArg) {
    if (CheckContains(chainArg)) ++_captureLogData.at(chainArg).Count;
}

void CaptureLogModel::ReduceTargetChainArgDataCount(const ExecutionTag& chainArg) {
    if (!CheckContains(chainArg) || --_captureLogData.at(chainArg).Count > 0) return;
    _captureLogData.erase(chainArg);
    CaptureLogUtility::SendNotification(chainArg, CaptureDescription::EventFinished, nullptr, false, "");
}

void CaptureLogModel::PlayingEvent(const ExecutionTag& chainArg, const ContainerNode& element) {
    // A report without an element names nothing that could be logged.
    if (!CheckContains(chainArg) || !element) return;
    CaptureLogData& data = _captureLogData.at(chainArg);
    // Each announcement as continuing stands for one report as playing.
    if (const auto named = std::ranges::find(data.ContinueElementName, element->m_Name);
        named != data.ContinueElementName.end()) {
        data.ContinueElementName.erase(named);
        return;
    }
    data.LastPlayElement = element;
    CaptureLogUtility::SendNotification(chainArg, CaptureDescription::Playing, element, false, "");
}

void CaptureLogModel::ContinueEvent(const SendCaptureLogContinueEvent& event) {
    if (!CheckContains(event.ChainArg) || !event.Element) return;
    CaptureLogData& data = _captureLogData.at(event.ChainArg);
    if (event.IsContinue && event.Element->HasChildren()) {
        data.NeedSendContinueEvent = true;
    } else if (event.IsContinue || std::exchange(data.NeedSendContinueEvent, false)) {
        data.ContinueElementName.push_back(event.Element->m_Name);
        data.LastPlayElement = event.Element;
        CaptureLogUtility::SendNotification(event.ChainArg, CaptureDescription::PlayContinue, event.Element, false, "");
    }
}

void CaptureLogModel::EndReachedEvent(const ExecutionTag& chainArg, bool continuePlay) {
    if (!CheckContains(chainArg)) return;
    const auto description = continuePlay ? CaptureDescription::EndReachedAndContinue : CaptureDescription::EndReached;
    CaptureLogUtility::SendNotification(chainArg, description, _captureLogData.at(chainArg).LastPlayElement, false, "");
}

void CaptureLogModel::OnReset() {
    dataList.clear();
    _captureLogData.clear();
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
