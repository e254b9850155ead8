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

    SubSoundEvent() = default;
    /// Aimed at the node, or at nothing without one.
    SubSoundEvent(ExecuteSoundType type, const ContainerNode& node)
        : executeSoundType(type), referenceContainerBox(ReferenceContainerBox::To(node)) {}
    /// Without a target, for the authoring tool's list, which it leaves through `OnRemoveSelf`.
    explicit SubSoundEvent(std::function<void(const SubSoundEvent&)> removeFromList)
        : mRemoveFromList(std::move(removeFromList)) {}
    SubSoundEvent(bool enable, ExecuteSoundType type, float delay, float fade, float setValue,
                  SetValueType setValueType, int probability)
        : executeSoundType(type),
          enableSelf(enable),
          mSubEventDelay(delay),
          mFade(fade),
          mSetData(setValue),
          valueType(setValueType),
          mProbability(probability) {}

    /// In seconds. These three, and the argument's fade, are drawn anew at every call.
    float DelayTime() const { return std::max(mSubEventDelay + delayAdd.GetAddition(), 0.0f); }
    float FadeTime() const { return std::max(mFade + fadeAdd.GetAddition(), 0.0f); }
    bool IsProbability() const;
    bool EnableSelf() const { return enableSelf; }
    SetValueType ValueType() const { return valueType; }
    /// In percent.
    int Probability() const { return mProbability; }
    float SetData() const { return mSetData; }
    std::vector<MutexContainerElement>& MutexList() { return mMutexList; }
    std::vector<IgnoreContainerElement>& IgnoreList() { return mIgnoreList; }
    SubEventDataArg GetSubEventDataArg() const { return {CurveEase::Linear, FadeTime(), mSetData, valueType}; }

    /// The action's container, null without one.
    ContainerNode containerTreeElement() const { return referenceContainerBox.GetContainerTreeElement(); }
    const std::string& GetContainerName() const { return referenceContainerBox.referenceName; }
    /// Whether the node is on the ignore list, or below one that is.
    bool TraverseAllElementCheckIsIgnore(const TreeElement& node) const;

    void SetReferenceBox(const ContainerNode& node) { referenceContainerBox = ReferenceContainerBox::To(node); }
    void SetContainerTreeElement(const ContainerNode& node) { SetReferenceBox(node); }
    /// Only if its target has that name; says whether.
    bool RefreshReferenceContainer(std::string_view containerName, const RefreshContainerBoxArgs& args);
    void AddMutex() { mMutexList.emplace_back(); }
    void AddIgnore() { mIgnoreList.emplace_back(); }
    /// These four log a position outside the list, and change nothing then.
    void RemoveMutex(int index);
    void RemoveIgnore(int index);
    void SetMutex(int index, const ContainerNode& node);
    void SetIgnore(int index, const ContainerNode& node);
    void OnRemoveSelf() const;

    ExecuteSoundType executeSoundType = ExecuteSoundType::Play;
    ReferenceContainerBox referenceContainerBox;
    bool enableSelf = true;
    float mSubEventDelay = 0;
    float mFade = 0;
    AdditionBasicData delayAdd;
    AdditionBasicData fadeAdd;
    float mSetData = 0;
    SetValueType valueType = SetValueType::Relative;
    /// In percent; only a `Play` is left to chance.
    int mProbability = 100;
    std::vector<MutexContainerElement> mMutexList;
    std::vector<IgnoreContainerElement> mIgnoreList;
    /// The authoring tool's.
    std::function<void(const SubSoundEvent&)> mRemoveFromList;
};

/// The mutual exclusions by container name, which the authoring tool would keep measured. The game measures them as it
/// plays, so the book holds nothing, and each of these does nothing.
namespace EventMutexLengthManager {

inline void AddMutexElement(std::string_view /*containerName*/, const MutexContainerElement& /*element*/) {}
inline void RemoveMutexElement(std::string_view /*containerName*/, const MutexContainerElement& /*element*/) {}
inline void RefreshMutexLength(std::string_view /*containerName*/, float /*length*/) {}
/// Null, for none.
inline const std::vector<MutexContainerElement>* GetElements(std::string_view /*containerName*/) {
    return nullptr;
}

}  // namespace EventMutexLengthManager

/// What the game asks for by name: a list of actions.
class SoundEvent final : public engine::Asset {
public:
    static void Describe(engine::Fields<SoundEvent>& fields);

    /// An event that does nothing yet.
    void Init() { elementList = {}; }
    /// These keep it in step with an edited container tree. The first clears targets only; the second also takes the
    /// container off the mutex and ignore lists.
    void OnContainerDelete(std::string_view uniqueID);
    void ReferenceContainerDelete(std::string_view uniqueID);
    void ReferenceContainerRename(std::string_view uniqueID, const std::string& newName);
    void RefreshInfo();

    std::shared_ptr<EventElement> GetEventElement() const;
    bool IsShowRed() const { return isShowRed; }

    std::vector<SubSoundEvent> elementList;
    /// The authoring tool marks an event that is incomplete.
    bool isShowRed = false;
};

}  // namespace OVLibrarySound
