#include "engine/audio/audio_system.hpp"

#include <cmath>

#include <SDL.h>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"

namespace engine {
namespace {

constexpr Uint16 BlockFrames = 512;
/// How many blocks the device may render between the start of a frame and its commit without missing anything.
constexpr int LeadBlocks = 2;

}  // namespace

AudioSystem::AudioSystem() : realTimeAtStart(Time::RealTime()) {
    App().Phase(FramePhase::Input).Add({this, &AudioSystem::BeginFrame});
    App().Phase(FramePhase::Layout).Add({this, &AudioSystem::Commit});
}

AudioSystem::~AudioSystem() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::OpenDevice() {
    if (device != 0) return true;
    SDL_AudioSpec format{.freq = OutputRate, .format = AUDIO_F32SYS, .channels = 2, .samples = BlockFrames};
    format.userdata = this;
    format.callback = [](void* system, Uint8* stream, int byteCount) {
        static_cast<AudioSystem*>(system)->Render({reinterpret_cast<Vec2*>(stream), byteCount / sizeof(Vec2)});
    };
    if (!hasDriver) hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        // The driver stays up even so: quitting it waits for its watch on the sound cards, which sleeps a tenth of
        // a second at a time, and the game would start that much later.
        LogWarning(fmt::format("There is no sound: {}", SDL_GetError()));
        return false;
    }
    lead = AudioFrame{LeadBlocks} * BlockFrames;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioSystem::BeginFrame() {
    if (device == 0) CatchUpWithRealTime();
    const std::scoped_lock lock(mixing);
    now = rendered + lead;
}

void AudioSystem::Commit() {
    committing.Send();
    const std::scoped_lock lock(mixing);
    std::erase_if(channels, [this](const auto& channel) { return channel->HasEnded(rendered); });
    channels.insert(channels.end(), added.begin(), added.end());
    added.clear();
    if (channels.size() > MaxAudibleChannels) {
        std::ranges::stable_sort(channels, {}, [](const auto& channel) { return channel->wanted.priority; });
    }
    for (const auto& channel : channels) channel->Commit();
}

void AudioSystem::Render(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2(0));
    const std::scoped_lock lock(mixing);
    // Which channels sound changes from block to block, as some start and others end between two frames.
    std::size_t sounding = 0;
    for (const auto& channel : channels) {
        if (!channel->SoundsWithin(rendered, std::ssize(output))) continue;
        channel->SetAudible(++sounding <= MaxAudibleChannels);
        channel->MixInto(output, rendered);
    }
    for (Vec2& frame : output) frame = glm::clamp(frame, -1.0f, 1.0f);
    rendered += std::ssize(output);
}

void AudioSystem::CatchUpWithRealTime() {
    const AudioFrame due =
        std::max<AudioFrame>(std::llround((Time::RealTime() - realTimeAtStart) * OutputRate) - rendered, 0);
    if (recording) {
        recording->resize(recording->size() + due);
        Render(std::span(*recording).last(due));
        return;
    }
    for (const auto& channel : channels) channel->Skip(rendered, due);
    rendered += due;
}

AudioSystem& Audio() {
    return Global<AudioSystem>();
}

}  // namespace engine
