/*
 * Turns play, pause and pitch requests into a `Channel` that the audio system mixes, and works out
 * the playback position from the audio clock rather than by asking the mixer. Each play makes a
 * new channel from `position`. While the source holds it, `WriteChannel` refreshes its `wanted` at
 * every commit; pausing sets its end and lets it go.
 */
#include "engine/audio/audio_source.hpp"

#include <cmath>

#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

AudioFrame FrameOf(double time) {
    return ToInt<AudioFrame>(std::round(time * OutputRate));
}

AudioFrame Now() {
    return FrameOf(Audio().Now());
}

template <class Filter>
float CutOffOf(const SceneObject& object) {
    const Filter* filter = object.GetComponent<Filter>();
    return filter && filter->Enabled() ? filter->cutoffFrequency : 0;
}

}  // namespace

void AudioSource::PlayScheduled(double time) {
    Pause();
    if (!settings.clip || !IsActiveAndEnabled()) return;
    channel = std::make_shared<Channel>(settings.clip, position);
    // A time already past becomes now, so `Position` doesn't count frames that were never played.
    channel->wanted.start = std::max(FrameOf(time), Now());
    WriteChannel();
    Audio().Add(channel);
}

void AudioSource::Play() {
    PlayScheduled(Audio().Now());
}

void AudioSource::SetScheduledStartTime(double time) {
    if (channel && channel->wanted.start > Now()) channel->wanted.start = std::max(FrameOf(time), Now());
}

void AudioSource::SetScheduledEndTime(double time) {
    if (channel && channel->wanted.end > Now()) channel->wanted.end = FrameOf(time);
}

void AudioSource::Pause() {
    // Read first, since `Position` needs the channel that is dropped below.
    position = Position();
    positionFrame = Now();
    if (!channel) return;
    // The clock runs ahead of the device, so the channel is left to the mixer, which plays it up to its end.
    ChannelSettings& wanted = channel->wanted;
    if (wanted.start >= Now()) {
        // An empty span: the channel counts as ended and never sounds.
        wanted.end = wanted.start;
    } else if (wanted.end > Now() + Channel::RampFrames) {
        // 192 frames, or 4 ms, to fade in; an end that is nearer stays.
        wanted.end = Now() + Channel::RampFrames;
        wanted.fadesOut = true;
    }
    channel = nullptr;
}

void AudioSource::Stop() {
    SetPosition(0);
}

bool AudioSource::IsPlaying() const {
    return channel && Now() < channel->wanted.end && settings.clip && Position() < settings.clip->Length();
}

double AudioSource::Position() const {
    if (!channel) return position;
    // Negative before the start, hence the floor of 0 below. With a start at 4800, now at 9600 and
    // pitch 2, 4800 frames give 0.2 s.
    const AudioFrame played = std::min(Now(), channel->wanted.end) - std::max(positionFrame, channel->wanted.start);
    return position + static_cast<double>(std::max<AudioFrame>(played, 0)) * pitch / OutputRate;
}

void AudioSource::SetPosition(double seconds) {
    Pause();
    position = seconds;
}

void AudioSource::SetPitch(float value) {
    // The time so far is banked at the old pitch; otherwise one second played at pitch 1 would
    // jump to two on a change to 2.
    position = Position();
    positionFrame = Now();
    pitch = value > 0 ? value : 0;
}

void AudioSource::OnEnabled() {
    commitListener = Audio().committing.Add({this, &AudioSource::WriteChannel});
}

void AudioSource::OnDisabled() {
    commitListener.Disconnect();
    Stop();
}

void AudioSource::WriteChannel() {
    if (!channel) return;
    channel->wanted.gain = Gain();
    channel->wanted.pitch = pitch;
    channel->wanted.priority = settings.priority;
    channel->wanted.lowPass = CutOffOf<AudioLowPassFilter>(Owner());
    channel->wanted.highPass = CutOffOf<AudioHighPassFilter>(Owner());
}

Vec2 AudioSource::Gain() const {
    float gain = settings.mute ? 0 : Clamp01(settings.volume);
    if (settings.outputGroup) gain *= DecibelsToGain(settings.outputGroup->TotalVolume());
    float pan = settings.stereoPan;
    if (settings.spatialBlend > 0) {
        const Vec3 place = AudioListener::Hear(GetTransform().Position());
        // Keeps the divisor above zero when the two distances meet or cross.
        const float range = std::max(settings.maxDistance - settings.minDistance, 0.001f);
        const float nearness = 1 - Clamp01((glm::length(place) - settings.minDistance) / range);
        gain *= Lerp(1.0f, nearness, settings.spatialBlend);
        pan = Lerp(pan, Normalized(place).x * (1 - settings.spread / 180), settings.spatialBlend);
    }
    // Panning only lowers the far side: 0.5 gives 0.5 left and 1 right.
    return Vec2(Clamp01(1 - pan), Clamp01(1 + pan)) * gain;
}

}  // namespace engine
