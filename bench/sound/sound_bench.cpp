#include <ctime>
#include <thread>

#include "assets/launch/launch_system.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "base/io/disk_utility.hpp"
#include "engine/audio/audio_system.hpp"
#include "sound/runtime/sound_manager.hpp"
#include "sound/runtime/voice/audio_object_pool_model.hpp"
#include "support/figures.hpp"
#include "support/packed_game.hpp"

namespace {

constexpr int VoiceCount = 64;
constexpr float RoundSeconds = 2;
constexpr int Rounds = 7;

/// Launches the asset library on the benchmark's own sound project, as the game launches on its own.
void Launch(bench::PackedGame& game) {
    Velmora::IArchitecture& architecture = Velmora::GameArchitecture::Interface();
    architecture.RegisterUtility(std::make_shared<ORVIK::IO::DiskUtility>());
    architecture.GetSystem<ORVIK::Addressable::AddressableSystem>();
    bool launched = false;
    architecture.RegisterEvent<ORVIK::Addressable::LaunchEvents::SucceedEvent>([&] { launched = true; });
    architecture.GetSystem<ORVIK::Addressable::LaunchSystem>()->Launch(false, false, false);
    for (int frame = 0; !launched; ++frame) {
        if (frame > 20'000) throw std::runtime_error("the sound's bundle didn't load");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Tick();
    }
    engine::Audio().StartRecording();
    OVLibrarySound::SoundManager::SoundInit();
}

/// Starts the voices, each of the four kinds as often, and lets them all begin.
void StartVoices(bench::PackedGame& game) {
    const char* kinds[] = {"Low", "High", "Band", "Bright"};
    for (int i = 0; i < VoiceCount; ++i) {
        if (!OVLibrarySound::SoundManager::ExecuteEvent(kinds[i % std::size(kinds)])) {
            throw std::runtime_error("a voice didn't start");
        }
    }
    game.Tick(10);
    const int sounding = OVLibrarySound::MyGetModel<OVLibrarySound::AudioObjectPoolModel>()->ActiveListCount();
    if (sounding != VoiceCount) throw std::runtime_error(fmt::format("{} voices sound, not {}", sounding, VoiceCount));
}

/// Of this thread, which mixes when there is no device: the share of a processor that the sound takes, whatever else
/// the machine is running.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Processor milliseconds for the frames of one round, which mix its seconds of sound.
double MixRound(bench::PackedGame& game) {
    const int frames = static_cast<int>(std::lround(RoundSeconds / bench::PackedGame::FrameSeconds));
    engine::Audio().TakeRecording();
    const double began = ProcessorMilliseconds();
    game.Tick(frames);
    const double elapsed = ProcessorMilliseconds() - began;

    const std::vector<engine::Vec2> mixed = engine::Audio().TakeRecording();
    const auto expected = static_cast<std::size_t>(frames * bench::PackedGame::FrameSeconds * engine::OutputRate);
    if (mixed.size() + engine::OutputRate / 100 < expected) throw std::runtime_error("the mixer fell behind");
    if (std::ranges::none_of(mixed, [](engine::Vec2 frame) { return frame.x != 0 && frame.y != 0; })) {
        throw std::runtime_error("the voices were silent");
    }
    return elapsed;
}

}  // namespace

int main() {
    bench::PackedGame game(BENCH_SOUND_DATA);
    Launch(game);
    StartVoices(game);
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) times.push_back(MixRound(game));

    bench::Figures figures;
    figures.Add({.work = fmt::format("mixing {} filtered, pitched voices", VoiceCount),
                 .value = bench::Median(times),
                 .floorName = "the sound's length",
                 .floor = RoundSeconds * 1000,
                 .unit = "ms",
                 .target = 0.02});
    return figures.Print();
}
