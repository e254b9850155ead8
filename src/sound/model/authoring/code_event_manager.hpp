#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/global.hpp"
#include "engine/core/handler.hpp"

namespace OVLibrarySound {

enum class CodeEventType {
    SelectAudioElement,
    MultipleSoundSelection,
    SelectEvent,
    SelectEventByID,
    OnDataChange_EventListAsset,
    OnDataChange_Container,
    OnDataChange_MixerListAsset,
    OnDataChange_Event,
    OnDataChange_SubEvent,
    CreateContainer,
    DeleteContainer,
    EventBindContainer,
    RenameContainer,
    RefreshAllContainerEventMap,
    DeleteEvent,
    RenameMixer,
    DeleteMixer,
    RefreshAllMixerContainerMap,
    UpdateToolBarWindow,
};

/// The payload of an authoring event, and whether it comes from an import.
struct CodeEventArg {
    std::any data;
    bool isImport = false;
};

using CodeEventDelegate = engine::Handler<CodeEventArg>;

/// The callbacks of one kind of authoring event, in the order they were registered.
struct EventTypeValue {
    std::vector<CodeEventDelegate> mCallBackList;
};

/// Tells the windows of the authoring tool what has changed. In the game nobody listens.
class CodeEventManager {
public:
    /// Made on first use, and again after `Clear`.
    static CodeEventManager& Instance();

    /// A callback that is already there gets a warning instead.
    void RegisterEvent(CodeEventType type, CodeEventDelegate callBack);
    void UnRegisterEvent(CodeEventType type, const CodeEventDelegate& callBack);
    /// The latest callback first. One may remove itself.
    void ExecuteCodeEvent(CodeEventType type, const CodeEventArg& arg = {});
    /// Forgets every callback, and the manager with them.
    void Clear();

    /// Public, so that it can be set back with every new game.
    static std::unique_ptr<CodeEventManager> mInstance;

private:
    std::map<CodeEventType, EventTypeValue> mEventDic;
};

}  // namespace OVLibrarySound
