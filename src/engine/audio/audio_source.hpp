#pragma once

#include <memory>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/channel.hpp"
#include "engine/core/connection.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// What a source plays and where to; all of it may change while it plays, but for the clip.
struct AudioSourceSettings {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const AudioMixerGroup> outputGroup;
    float volume = 1;
    bool mute = false;
    /// From -1, the left, to 1.
    float stereoPan = 0;
    /// The lower, the more important.
    int priority = 128;

    /// From 0, the same everywhere, to 1, heard from its object's place.
    float spatialBlend = 0;
    /// Its volume falls in a straight line from the first distance to the second.
    float minDistance = 1;
    float maxDistance = 500;
    /// In degrees: 0 is a point, 180 comes from all round, and 360 from the opposite side.
    float spread = 0;
};

/// Plays a clip, from and until exact times of the audio clock. It stops when it is disabled.
class AudioSource final : public Component {
public:
    /// Starts from `Position`, in place of what it was playing.
    void PlayScheduled(double time);
    void Play();
    /// Only while the start is still to come.
    void SetScheduledStartTime(double time);
    /// Only while the end is.
    void SetScheduledEndTime(double time);
    /// Keeps the position, for the next play.
    void Pause();
    void Stop();
    /// True too while it waits for its start.
    bool IsPlaying() const;

    /// In seconds of the clip.
    double Position() const;
    /// Stops what is playing.
    void SetPosition(double seconds);
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    AudioSourceSettings settings;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void WriteChannel();
    Vec2 Gain() const;

    std::shared_ptr<Channel> channel;
    Connection commitListener;
    float pitch = 1;
    /// Where it is in the clip at `positionFrame`, or at its start if that comes later.
    double position = 0;
    AudioFrame positionFrame = 0;
};

}  // namespace engine
