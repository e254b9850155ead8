/*
 * Delivers authoring events to callbacks kept in one list per event type, all held by a single
 * manager made on demand. RegisterEvent adds to a list, UnRegisterEvent takes the matching entries
 * out, and ExecuteCodeEvent walks the list with the payload. Clear drops the lists and the manager
 * together.
 */
#include "sound/model/authoring/code_event_manager.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

std::unique_ptr<CodeEventManager> CodeEventManager::mInstance;
namespace {
[[maybe_unused]] const bool instanceResets = engine::ResetsWithGlobals(CodeEventManager::mInstance);
}  // namespace

CodeEventManager& CodeEventManager::Instance() {
    if (!mInstance) mInstance = std::make_unique<CodeEventManager>();
    return *mInstance;
}

void CodeEventManager::RegisterEvent(CodeEventType type, CodeEventDelegate callBack) {
    auto& list = mEventDic[type].mCallBackList;
    if (std::ranges::any_of(list, [&](const auto& other) { return other.IsSameAs(callBack); })) {
        return SoundLog::LogWarning("该事件已经注册过了", LogTag::SystemLog);
    }
    list.push_back(std::move(callBack));
}

void CodeEventManager::UnRegisterEvent(CodeEventType type, const CodeEventDelegate& callBack) {
    if (const auto found = mEventDic.find(type); found != mEventDic.end())
        std::erase_if(found->second.mCallBackList, [&](const auto& other) { return other.IsSameAs(callBack); });
}

void CodeEventManager::ExecuteCodeEvent(CodeEventType type, const CodeEventArg& arg) {
    const auto found = mEventDic.find(type);
    if (found == mEventDic.end()) return;
    const auto& list = found->second.mCallBackList;
    // Walking backwards keeps the remaining indices right when a callback erases its own entry,
    // and a callback added meanwhile waits for the next event. If callback 2 of 0 to 2 removes all
    // three, the size check skips 1 and 0. Each call runs on a copy, which outlives the erased
    // entry.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i < list.size() && list[i] && !list[i].Owner().IsExpired()) std::invoke(CodeEventDelegate(list[i]), arg);
    }
}

void CodeEventManager::Clear() {
    mEventDic.clear();
    // This destroys the object itself, so no member may be touched after it.
    mInstance.reset();
}

}  // namespace OVLibrarySound
