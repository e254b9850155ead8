#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/channel.hpp"
#include "engine/core/listeners.hpp"

namespace engine {

/// The software mixer and the audio clock.
///
/// With a device, the mixing happens on the device's thread, which allocates nothing and knows no scene object. Without
/// one the game runs silently and the clock follows real time. Either way the changes of a frame are handed over
/// together, after its late update.
class AudioSystem final : public Referable {
public:
    /// Beyond this many channels sounding at once, those of the least priority are silent. A channel that waits for its
    /// start, as a loop's next pass does, takes no place. The game's sound is measured on 64 voices, so all are heard.
    static constexpr std::size_t MaxAudibleChannels = 64;

    AudioSystem();
    ~AudioSystem() override;

    /// False, with a warning, when there is no device to open.
    bool OpenDevice();

    /// Seconds on the audio clock, from about 0. It stands still within a frame, and runs a little ahead of the device,
    /// so that what is scheduled for now is still in time.
    double Now() const { return static_cast<double>(now) / OutputRate; }

    void Add(std::shared_ptr<Channel> channel) { added.push_back(std::move(channel)); }
    /// Those that sound or wait to.
    std::size_t ChannelCount() const { return channels.size() + added.size(); }

    /// Without a device: keeps the output from now on, until it is taken.
    void StartRecording() { recording.emplace(); }
    std::vector<Vec2> TakeRecording() { return std::exchange(recording.value(), {}); }

    /// The last moment of a frame to write a channel's `wanted`.
    Listeners<> committing;

private:
    void BeginFrame();
    void Commit();
    void Render(std::span<Vec2> output);
    void CatchUpWithRealTime();

    bool hasDriver = false;
    std::uint32_t device = 0;
    double realTimeAtStart;
    AudioFrame now = 0;
    AudioFrame lead = 0;
    std::vector<std::shared_ptr<Channel>> added;
    std::optional<std::vector<Vec2>> recording;

    std::mutex mixing;
    /// Only the main thread changes the list, so only it frees a channel or a clip.
    std::vector<std::shared_ptr<Channel>> channels;
    AudioFrame rendered = 0;
};

AudioSystem& Audio();

}  // namespace engine
