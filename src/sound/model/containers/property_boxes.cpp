/*
 * Registers under string keys the fields that describe a container's settings, and works out the
 * values that depend on more than one of them. Most of the records only hold data; the logic lies
 * in random additions, mixer lookup, per-property access, loop counting and state offsets.
 * SoundSourceConfig holds the mixer, limit and filter boxes and picks a value or its addition by
 * SoundProperty, while StatesBox goes from a group to one of its states.
 */
#include "sound/model/containers/property_boxes.hpp"

#include "engine/core/random.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void AdditionBasicData::Describe(engine::Fields<AdditionBasicData>& fields) {
    // The slider range in MinValue and MaxValue is not registered, so it has to be set apart from
    // the fields.
    fields.Add("addMin", &AdditionBasicData::addMin)
        .Add("addMax", &AdditionBasicData::addMax)
        .Add("isRandom", &AdditionBasicData::isRandom);
}

// Bounds closer than about a millionth of the larger one count as equal and give 0, not the bound
// itself: 3 and 3 add nothing, while 0 and 0.5 have a tolerance of 0.0000005 and lead to a draw.
// The tiny floor keeps the tolerance above zero when both bounds are 0.
float AdditionBasicData::GetAddition() const {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(addMin), std::abs(addMax)), 8 * std::numeric_limits<float>::denorm_min());
    return isRandom && std::abs(addMax - addMin) >= tolerance ? engine::Random().Range(addMin, addMax) : 0;
}

void AudioLimitBox::Describe(engine::Fields<AudioLimitBox>& fields) {
    fields.Add("ignoreParent", &AudioLimitBox::ignoreParent)
        .Add("limitSound", &AudioLimitBox::limitSound)
        .Add("limitCount", &AudioLimitBox::limitCount)
        .Add("discardType", &AudioLimitBox::discardType);
}

void AudioMixerGroupBox::Describe(engine::Fields<AudioMixerGroupBox>& fields) {
    fields.Add("isNoParentMixer", &AudioMixerGroupBox::isNoParentMixer)
        .Add("overrideParent", &AudioMixerGroupBox::overrideParent)
        .Add("audioGroupName", &AudioMixerGroupBox::audioGroupName);
}

std::shared_ptr<engine::AudioMixerGroup> AudioMixerGroupBox::AudioGroup() const {
    // The path is asked for once and then kept in the box, so a later change of the project
    // mixer's path does not reach a box that already has one.
    if (fullPath.empty()) fullPath = SoundFileUtil::SoundMixerPath();
    return SoundLoaders::MixerGroup(mAudioGroup, fullPath, audioGroupName);
}

void AudioPassFilter::Describe(engine::Fields<AudioPassFilter>& fields) {
    fields.Add("lpfPercent", &AudioPassFilter::lpfPercent)
        .Add("hpfPercent", &AudioPassFilter::hpfPercent)
        .Add("lpfAdd", &AudioPassFilter::lpfAdd)
        .Add("hpfAdd", &AudioPassFilter::hpfAdd)
        .Add("cutOffLowPercent", &AudioPassFilter::cutOffLowPercent)
        .Add("cutOffHighPercent", &AudioPassFilter::cutOffHighPercent);
}

void SoundSourceConfig::Describe(engine::Fields<SoundSourceConfig>& fields) {
    fields.Add("delay", &SoundSourceConfig::mDelay)
        .Add("priorityOverrideParent", &SoundSourceConfig::priorityOverrideParent)
        .Add("priority", &SoundSourceConfig::priority)
        .Add("volume", &SoundSourceConfig::mVolume)
        .Add("pitch", &SoundSourceConfig::mPitch)
        .Add("volumeAdd", &SoundSourceConfig::volumeAdd)
        .Add("pitchAdd", &SoundSourceConfig::pitchAdd)
        .Add("delayAdd", &SoundSourceConfig::delayAdd)
        .Add("output", &SoundSourceConfig::mAudioMixerGroupBox)
        .Add("limit", &SoundSourceConfig::mAudioLimitBox)
        .Add("passFilter", &SoundSourceConfig::mAudioPassFilter);
}

// Volume, pitch, delay and their additions keep their values. The new filter box brings two new
// addition records, which ends any sharing with a clone. The limit of one play comes from the
// default limitCount.
void SoundSourceConfig::Init(ContainerType containerType) {
    mAudioMixerGroupBox = {};
    mAudioLimitBox = {};
    mAudioPassFilter = {};
    if (containerType == ContainerType::BGM || containerType == ContainerType::SoundVoice) {
        mAudioLimitBox.limitSound = true;
        mAudioLimitBox.discardType = DiscardType::DiscardOldest;
    }
}

float SoundSourceConfig::Authored(SoundProperty property) const {
    // The order volume, pitch, low-pass, high-pass must match the one in Addition and in
    // ContainerStateData::Offset, or a property would get another's value.
    return PerProperty<float>{{mVolume, mPitch, mAudioPassFilter.lpfPercent, mAudioPassFilter.hpfPercent}}[property];
}

// Returns the record itself, not a copy, so it must not be used after the config is gone. The
// filter additions must not be null when they are asked for.
const AdditionBasicData& SoundSourceConfig::Addition(SoundProperty property) const {
    return *PerProperty<const AdditionBasicData*>{
        {&volumeAdd, &pitchAdd, mAudioPassFilter.lpfAdd.get(), mAudioPassFilter.hpfAdd.get()}}[property];
}

void SoundSourceConfig3D::Describe(engine::Fields<SoundSourceConfig3D>& fields) {
    fields.Add("minDistance", &SoundSourceConfig3D::mMinDistance)
        .Add("maxDistance", &SoundSourceConfig3D::mMaxDistance)
        .Add("isSound3D", &SoundSourceConfig3D::mIsSound3D)
        .Add("spread", &SoundSourceConfig3D::mSpread)
        .Add("customRolloff", &SoundSourceConfig3D::mCustomRolloff);
}

// The check uses the maximum stored at that moment, so the order of the two setters matters. To go
// from 1 and 500 to 600 and 900, setting the maximum first gives no warning, but setting 600 first
// does.
void SoundSourceConfig3D::SetMinDistance(float value) {
    if (value >= mMaxDistance) SoundLog::LogWarning("设置音效3d属性时,最小距离的值必须小于最大距离", LogTag::SystemLog);
    mMinDistance = value;
}

void SoundSourceConfig3D::SetMaxDistance(float value) {
    if (value <= mMinDistance) SoundLog::LogWarning("设置音效3d属性时,最大距离的值必须大于最小距离", LogTag::SystemLog);
    mMaxDistance = value;
}

void LoopModeBox::Describe(engine::Fields<LoopModeBox>& fields) {
    fields.Add("isLoop", &LoopModeBox::mIsLoop)
        .Add("loopsType", &LoopModeBox::mLoopsType)
        .Add("loopsCount", &LoopModeBox::mLoopsCount);
}

// The caller owns the counter and starts it at 0. With a count of 3 the calls answer true, true,
// false, which makes three passes; a count of 0 or 1 still gives the one pass already played.
// Without looping the counter stays untouched.
bool LoopModeBox::GetIsLoop(int& passesPlayed) const {
    if (!mIsLoop) return false;
    ++passesPlayed;
    return mLoopsType == LoopsType::Inifinite || (mLoopsType == LoopsType::NoOfLoops && passesPlayed < mLoopsCount);
}

void ContainerStateData::Describe(engine::Fields<ContainerStateData>& fields) {
    fields.Add("stateElementGuid", &ContainerStateData::stateElementGuid)
        .Add("volume", &ContainerStateData::volume)
        .Add("pitch", &ContainerStateData::pitch)
        .Add("lpf", &ContainerStateData::lpf)
        .Add("hpf", &ContainerStateData::hpf);
}

void ContainerStateGroup::Describe(engine::Fields<ContainerStateGroup>& fields) {
    fields.Add("stateGroupGuid", &ContainerStateGroup::stateGroupGuid)
        .Add("statesData", &ContainerStateGroup::statesData);
}

const ContainerStateData* ContainerStateGroup::GetStateData(std::string_view childGuid) const {
    return FindBy(statesData, childGuid, &ContainerStateData::stateElementGuid);
}

void StatesBox::Describe(engine::Fields<StatesBox>& fields) {
    fields.Add("groupData", &StatesBox::groupData);
}

const ContainerStateGroup* StatesBox::GetGroupData(std::string_view groupGuid) const {
    return FindBy(groupData, groupGuid, &ContainerStateGroup::stateGroupGuid);
}

const ContainerStateData* StatesBox::GetContainerStateData(std::string_view parentGuid,
                                                           std::string_view childGuid) const {
    const ContainerStateGroup* group = GetGroupData(parentGuid);
    // A container without offsets for the group gets null here, the same answer as for a group
    // that lacks the state.
    return group ? group->GetStateData(childGuid) : nullptr;
}

}  // namespace OVLibrarySound
