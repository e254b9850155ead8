#pragma once

#include <functional>
#include <vector>

#include "sound/model/events/container_reference.hpp"
#include "sound/model/events/execute_sound_type.hpp"

namespace OVLibrarySound {

class EventElement;

/// One action of an event.
struct SubSoundEvent {
    static void Describe(engine::Fields<SubSoundEvent>& fields);

    /// In seconds. These three, and the argument's fade, are drawn anew at every call.
    float DelayTime() const { return std::max(delay + delayAdd.GetAddition(), 0.0f); }
    float FadeTime() const { return std::max(fade + fadeAdd.GetAddition(), 0.0f); }
    bool IsProbability() const;
    SubEventDataArg GetSubEventDataArg() const { return {CurveEase::Linear, FadeTime(), setData, valueType}; }

    ContainerNode GetContainerTreeElement() const { return target.GetContainerTreeElement(); }
    const std::string& GetContainerName() const { return target.referenceName; }
    /// Whether the node is on the ignore list, or below one that is.
    bool TraverseAllElementCheckIsIgnore(const TreeElement& node) const;

    void SetReferenceBox(const ContainerNode& node) { target = ReferenceContainerBox::To(node); }
    /// Only if its target has that name; says whether.
    bool RefreshReferenceContainer(std::string_view containerName, const RefreshContainerBoxArgs& args);
    void AddMutex() { mutexList.emplace_back(); }
    void AddIgnore() { ignoreList.emplace_back(); }
    /// These four log a position outside the list, and change nothing then.
    void RemoveMutex(int index);
    void RemoveIgnore(int index);
    void SetMutex(int index, const ContainerNode& node);
    void SetIgnore(int index, const ContainerNode& node);
    void OnRemoveSelf() const;

    ExecuteSoundType executeSoundType = ExecuteSoundType::Play;
    ReferenceContainerBox target;
    bool enableSelf = true;
    float delay = 0;
    float fade = 0;
    AdditionBasicData delayAdd;
    AdditionBasicData fadeAdd;
    float setData = 0;
    SetValueType valueType = SetValueType::Relative;
    /// In percent; only a `Play` is left to chance.
    int probability = 100;
    std::vector<MutexContainerElement> mutexList;
    std::vector<IgnoreContainerElement> ignoreList;
    /// The authoring tool's.
    std::function<void(const SubSoundEvent&)> removeFromList;
};

/// What the game asks for by name: a list of actions.
class SoundEvent final : public engine::Asset {
public:
    static void Describe(engine::Fields<SoundEvent>& fields);

    /// These keep it in step with an edited container tree. The first clears targets only; the second also takes the
    /// container off the mutex and ignore lists.
    void OnContainerDelete(std::string_view uniqueID);
    void ReferenceContainerDelete(std::string_view uniqueID);
    void ReferenceContainerRename(std::string_view uniqueID, const std::string& newName);
    void RefreshInfo();

    std::shared_ptr<EventElement> GetEventElement() const;

    std::vector<SubSoundEvent> elementList;
    /// The authoring tool marks an event that is incomplete.
    bool isShowRed = false;
};

}  // namespace OVLibrarySound
