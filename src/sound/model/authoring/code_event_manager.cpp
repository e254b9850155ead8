#include "sound/model/authoring/code_event_manager.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void CodeEventManager::RegisterEvent(CodeEventType type, CodeEventDelegate callBack) {
    auto& list = callbacks[type];
    if (std::ranges::any_of(list, [&](const auto& other) { return other.IsSameAs(callBack); })) {
        return SoundLog::LogWarning("该事件已经注册过了", LogTag::SystemLog);
    }
    list.push_back(std::move(callBack));
}

void CodeEventManager::UnRegisterEvent(CodeEventType type, const CodeEventDelegate& callBack) {
    std::erase_if(callbacks[type], [&](const auto& other) { return other.IsSameAs(callBack); });
}

void CodeEventManager::ExecuteCodeEvent(CodeEventType type, const CodeEventArg& arg) {
    const auto& list = callbacks[type];
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i < list.size() && list[i] && !list[i].Owner().IsExpired()) std::invoke(CodeEventDelegate(list[i]), arg);
    }
}

void CodeEventManager::Clear() {
    for (auto& [type, list] : callbacks) list.clear();
}

}  // namespace OVLibrarySound
