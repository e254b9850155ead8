/*
 * Gives a container node its answers from the container that it loads by name: authored values,
 * additions, curve offsets and the offsets of the current states. Source loads the container when
 * needed, whereas GetRTPC, TarGetPassFilter and GetStateBoxOffset use only one already held, and
 * answer 0 or null without it. For states, the node keeps one StateBoxProperty for each group id,
 * and Blend moves its offset from where it last stood towards the target.
 */
#include "sound/model/tree/container_tree_element.hpp"

#include "sound/model/containers/group_containers.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

float StateBoxProperty::Blend(SoundProperty property, const CurrentState& state, float target,
                              const ContainerStateData* previous) {
    if (_curUid != state.CurrentUid && state.PreUid && _curUid != *state.PreUid) {
        // Not asked while the group was in the state before, it still holds the values of some older state: the
        // transition starts from that state's own.
        for (const SoundProperty each : SoundProperties) Of(each).last = previous ? previous->Offset(each) : 0;
    }
    // The members are references, so writing to last changes this object even though the Quantity
    // is const.
    const Quantity quantity = Of(property);
    if (state.Percent >= 1) {
        if (quantity.last != target) {
            quantity.last = target;
            ChangeState(state.CurrentUid);
        }
        return target;
    }
    const float base = GetBase(property, state.CurrentUid);
    // If volume was on its way from 0 to -6 and stood at -3 when the group turned back to a state
    // worth 0, the base is -3, and halfway there this gives -1.5.
    return quantity.last = base + (target - base) * std::clamp(state.Percent, 0.0f, 1.0f);
}

void StateBoxProperty::ChangeState(std::string_view uid) {
    // Returning early for the same state keeps the bases fixed during a transition; marking them
    // again would restart it at each read.
    if (_curUid == uid) return;
    _curUid = std::string(uid);
    _needChangeBaseVolume = _needChangeBasePitch = _needChangeBaseLpf = _needChangeBaseHpf = true;
}

StateBoxProperty::Quantity StateBoxProperty::Of(SoundProperty property) {
    switch (property) {
        case SoundProperty::Volume: return {BaseVolume, Volume, _needChangeBaseVolume};
        case SoundProperty::Pitch: return {BasePitch, Pitch, _needChangeBasePitch};
        case SoundProperty::Lpf: return {BaseLpf, Lpf, _needChangeBaseLpf};
        case SoundProperty::Hpf: break;
    }
    return {BaseHpf, Hpf, _needChangeBaseHpf};
}

float StateBoxProperty::GetBase(SoundProperty property, std::string_view uid) {
    ChangeState(uid);
    const Quantity quantity = Of(property);
    // Only the first read in a transition takes the last value as the base. Blend overwrites that
    // value at each call, so a base that followed it would make the steps pile up.
    if (std::exchange(quantity.needChangeBase, false)) quantity.base = quantity.last;
    return quantity.base;
}

void ContainerTreeElement::Describe(engine::Fields<ContainerTreeElement>& fields) {
    fields.Inherit<AudioTreeElement>();
    fields.Add("containerType", &ContainerTreeElement::containerType)
        .Add("uniqueID", &ContainerTreeElement::uniqueIDBox);
}

// For a kind with an asset, the name must be the container's own, or the first call of
// referenceContainer replaces the container with one loaded by that name.
ContainerTreeElement::ContainerTreeElement(std::shared_ptr<ContainerBase> container, std::string name, int depth,
                                           ContainerType type)
    : AudioTreeElement(std::move(name), depth, AudioTreeType::Containers),
      containerType(type),
      uniqueIDBox(IDHelper::CreateUniqueID()),
      m_ReferenceContainer(std::move(container)) {}

bool ContainerTreeElement::IsNormalContainer(ContainerType type) {
    return type == ContainerType::SoundSFX || type == ContainerType::SoundVoice || type == ContainerType::BGM;
}

const std::shared_ptr<ContainerBase>& ContainerTreeElement::referenceContainer() const {
    // A renamed node loads again under its new name. A failed load leaves null, so the next call
    // tries, and warns, again.
    if (HasAsset() && (!m_ReferenceContainer || m_ReferenceContainer->Name() != m_Name)) {
        RefreshFullPath();
        m_ReferenceContainer = SoundLoaders::LoadAsset<ContainerBase>(fullPath);
        if (!m_ReferenceContainer)
            SoundLog::LogWarning(fmt::format("容器根据路径{}未加载到,将自动从TreeAsset中删除", fullPath),
                                 LogTag::SystemLog);
    }
    return m_ReferenceContainer;
}

bool ContainerTreeElement::ContainerIsNull() const {
    // A folder has no container to check, so it counts as null when the tree finds no element of
    // its name. For a kind with an asset, this is also true before the first load.
    if (containerType != ContainerType::VirtualFolder) return HasAsset() && !m_ReferenceContainer;
    const TreeAsset* tree = OVSoundResources::Tree();
    return !tree || !tree->GetContainerTreeElementByName(m_Name);
}

void ContainerTreeElement::RefreshFullPath() const {
    fullPath = containerType == ContainerType::Root
                   ? ""
                   : SoundFileUtil::GetContainerFolder().append(m_Name).append(SoundFileUtil::assetSuffix);
}

ContainerNode ContainerTreeElement::ParentContainer() const {
    auto above = std::dynamic_pointer_cast<ContainerTreeElement>(parent());
    return above && above->HasAsset() ? above : nullptr;
}

ContainerNode ContainerTreeElement::ChildContainer(int index) const {
    return std::dynamic_pointer_cast<ContainerTreeElement>(m_Children.at(index));
}

bool ContainerTreeElement::HasLogicChildren() const {
    // When a sequence's container can't be loaded, the cast gives null and the node's children in
    // the tree decide instead.
    const auto* sequence = ContainerAs<SequenceContainer>();
    return sequence ? sequence->_sequencePlayListBox.HasPlayList() : HasChildren();
}

bool ContainerTreeElement::HasChildrenInSequencePlayList() const {
    return containerType != ContainerType::BlendContainer && HasLogicChildren();
}

const SoundSourceConfig& ContainerTreeElement::Source() const {
    // Static, because a reference to it is handed out and has to outlive the call.
    static const SoundSourceConfig neutral;
    return referenceContainer() ? m_ReferenceContainer->mSoundSourceConfig : neutral;
}

const AudioLimitBox* ContainerTreeElement::GetAudioLimitBox() const {
    return referenceContainer() ? &m_ReferenceContainer->mSoundSourceConfig.mAudioLimitBox : nullptr;
}

const AudioPassFilter* ContainerTreeElement::TarGetPassFilter() const {
    return m_ReferenceContainer ? &m_ReferenceContainer->mSoundSourceConfig.mAudioPassFilter : nullptr;
}

int ContainerTreeElement::GetPriority() const {
    const SoundSourceConfig& source = Source();
    // A node with priority 10 and neither flag set, under a parent with priority 40 that overrides
    // its own parent, answers 40. If the parent's container can't be loaded, the node's own 10
    // stands.
    const ContainerNode above =
        source.priorityOverrideParent || source.mAudioMixerGroupBox.isNoParentMixer ? nullptr : ParentContainer();
    return above && above->referenceContainer() ? above->GetPriority() : source.priority;
}

float ContainerTreeElement::GetAuthored(SoundProperty property) const {
    return Source().Authored(property);
}

float ContainerTreeElement::GetAddition(SoundProperty property) const {
    return Source().Addition(property).GetAddition();
}

float ContainerTreeElement::GetRTPC(const CurveYAxisType& kind) const {
    return m_ReferenceContainer ? m_ReferenceContainer->rtpcBox.GetValue(kind) : 0;
}

float ContainerTreeElement::GetStateBoxOffset(SoundProperty property) const {
    const ICurrentStates* states = GameSyncsModel();
    if (!m_ReferenceContainer || !states) return 0;
    float sum = 0;
    for (const ContainerStateGroup& group : m_ReferenceContainer->targetStates.groupData) {
        const CurrentState* state = states->GetGroupTargetState(group.stateGroupGuid);
        if (!state) continue;
        // No current state blends towards no entry, whatever an entry without a state id would say.
        const ContainerStateData* entry = state->CurrentUid.empty() ? nullptr : group.GetStateData(state->CurrentUid);
        // A state without an entry adds nothing and leaves the group's box untouched. The box then
        // still follows an older state, which Blend notices when it is next asked.
        if (!entry && !state->CurrentUid.empty()) continue;
        const ContainerStateData* previous = state->PreUid ? group.GetStateData(*state->PreUid) : nullptr;
        sum += GetTargetStateBoxProperty(group.stateGroupGuid, state->CurrentUid)
                   .Blend(property, *state, entry ? entry->Offset(property) : 0, previous);
    }
    return sum;
}

StateBoxProperty& ContainerTreeElement::GetTargetStateBoxProperty(std::string_view groupUid,
                                                                  std::string_view curUid) const {
    // An existing box is returned as it is and curUid is ignored, so Blend can still see which
    // state the box followed before. A new box starts with its offsets at 0.
    return _stateBoxProperties.try_emplace(std::string(groupUid), std::string(curUid)).first->second;
}

ReferenceAudioClipItemInfo* ContainerTreeElement::GetAudioClipItemInfo() const {
    return RuntimeUtils::GetAudioClipItemInfo(*this);
}

ReferenceAudioClipItemInfo* RuntimeUtils::GetAudioClipItemInfo(const ContainerTreeElement& element) {
    // Loads the container if need be; a failed load and another kind of container both give null
    // here.
    auto* sound = element.ContainerAs<OVSoundConfig>();
    return sound ? sound->GetAudioClipItemInfo() : nullptr;
}

}  // namespace OVLibrarySound
