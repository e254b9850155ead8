/*
 * Times how long a bundle of about 100 MB takes to arrive through the game's asset library, with
 * curl and a CRC check of the same bytes as the floor. `main` encodes one bundle, serves it from a
 * loopback server and points the library's remote domain there. Each round removes the local copy,
 * downloads the bundle while the game ticks, checks the file, and then fetches it again with curl.
 * The medians of both sets of times make the one figure.
 */
#include <thread>

#include "assets/catalogue/main_manifest.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/settings/constants.hpp"
#include "base/io/disk_utility.hpp"
#include "engine/resources/asset_bundle.hpp"
#include "support/figures.hpp"
#include "support/loopback/loopback_server.hpp"
#include "support/packed_game.hpp"

namespace {

namespace Addressable = ORVIK::Addressable;
using Clock = std::chrono::steady_clock;
using support::LoopbackServer;

constexpr std::size_t BundleBytes = 100'000'000;
constexpr int Rounds = 5;
/// What the floor reads at once for its CRC-32.
constexpr std::size_t CrcPiece = 1 << 20;

/// A real bundle of one asset, which is all but the whole file.
std::string MakeBundle() {
    engine::Bytes payload(BundleBytes - 200);
    // The fixed start gives the same bytes in each run. The unsigned arithmetic wraps at 32 bits
    // and the top eight are kept: the first state is 1015568748, which gives the byte 60.
    std::uint32_t state = 1;
    for (std::uint8_t& byte : payload) {
        state = state * 1664525 + 1013904223;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    const engine::AssetRecord record{"big/Data", "DataAsset", {}, std::move(payload), "Assets/Game/big/Data.bytes"};
    return std::string(engine::AsText(engine::AssetBundle::Encode("big_assets", {&record, 1})));
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Brings the bundle through the asset library as the game does, with a frame every sixtieth of a second, and gives
/// the real time until the batch is complete: the bundle is then in its place, with the CRC-32 of its manifest.
double Download(bench::PackedGame& game, const Addressable::MainManifest& main,
                const Addressable::GroupManifest& group) {
    const auto began = Clock::now();
    const auto batch = Addressable::AddressableSystem::Instance()->CreateAssetBundlesRequest(true, main, {&group, 1});
    for (auto frame = began; !batch->IsComplete();) {
        // Deadlines are counted from the start and not from the end of a tick, so delays don't add
        // up. After a tick longer than 16.667 ms the next sleeps are shorter, or none, until the
        // frames have caught up.
        frame += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(frame);
        game.Tick();
    }
    const double elapsed = Milliseconds(Clock::now() - began);
    if (!batch->IsCompleteSuccessfully()) throw std::runtime_error("the bundle didn't download");
    return elapsed;
}

/// Reads the file a piece at a time.
std::uint32_t CrcOf(const engine::Path& file) {
    const engine::ReadableFile readable(file);
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    engine::Bytes piece;
    std::uint32_t crc = 0;
    for (std::uint64_t done = 0; !error && done < size; done += piece.size()) {
        // The last piece is cut to what remains: a file of 100,000,000 bytes takes 95 whole pieces
        // and one of 385,280.
        piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(CrcPiece, size - done)));
        error = readable.ReadAt(done, piece);
        // Each CRC continues from the one before. After a failed read the value means nothing, but
        // the loop then ends and the error is thrown before it can be returned.
        crc = engine::Crc32(piece, crc);
    }
    if (error) throw std::system_error(error, "can't read " + file.string());
    return crc;
}

/// The floor does what a bundle's download must: the file from the server, and then its CRC-32 checked.
double Curl(const std::string& url, const engine::Path& file, const Addressable::GroupManifest& group) {
    // With --fail an HTTP error, such as the server's 404, becomes a non-zero exit status;
    // --noproxy keeps a configured proxy out of the loopback transfer.
    const std::string command =
        fmt::format("curl --silent --show-error --fail --noproxy '*' -o '{}' '{}'", file.string(), url);
    const auto began = Clock::now();
    if (std::system(command.c_str()) != 0) throw std::runtime_error("curl failed");
    const bool whole = CrcOf(file) == group.crc;
    const double elapsed = Milliseconds(Clock::now() - began);
    if (!whole) throw std::runtime_error(fmt::format("{} is not the bundle that was served", file.string()));
    return elapsed;
}

// Called outside the timed part. A failed read or a wrong size throws before any CRC is worked
// out.
void RequireWhole(const engine::Path& file, const Addressable::GroupManifest& group) {
    engine::Bytes content;
    if (engine::Files().Read(file, content) || std::ssize(content) != group.size ||
        engine::Crc32(content) != group.crc) {
        throw std::runtime_error(fmt::format("{} is not the bundle that was served", file.string()));
    }
}

}  // namespace

int main() {
    const std::string bundle = MakeBundle();
    const Addressable::GroupManifest group{
        .crc = engine::Crc32(engine::AsBytes(bundle)), .size = std::ssize(bundle), .name = "big_assets"};
    // The handler refers to `bundle` and `group`, which are declared earlier and so outlive the
    // server.
    const LoopbackServer server([&](const LoopbackServer::Request& request) {
        if (!request.path.ends_with("/" + group.FileName())) return LoopbackServer::Reply{"no such file", 404};
        return LoopbackServer::Reply{bundle};
    });

    bench::PackedGame game(BENCH_DOWNLOADS_DATA);
    Velmora::IArchitecture& architecture = Velmora::GameArchitecture::Interface();
    architecture.RegisterUtility(std::make_shared<ORVIK::IO::DiskUtility>());
    architecture.GetSystem<Addressable::AddressableSystem>();
    Addressable::Constants::SetRemoteDomains(server.Url("/"));
    const Addressable::MainManifest main("1");
    const engine::Path local = Addressable::Constants::LocalFolderPath() / group.FileName();
    const engine::Path plain = game.Folder() / "curl.bundle";

    std::vector<double> downloads;
    std::vector<double> curls;
    for (int round = 0; round < Rounds; ++round) {
        // Each round must start without the copy that the last one left in this place. It is no
        // error if the file isn't there.
        std::filesystem::remove(local);
        downloads.push_back(Download(game, main, group));
        RequireWhole(local, group);
        curls.push_back(Curl(server.Url("/" + group.FileName()), plain, group));
    }

    bench::Figures figures;
    figures.Add({.work = "a 100 MB bundle from loopback, uncapped",
                 .value = bench::Median(downloads),
                 .floorName = "curl, then CRC",
                 .floor = bench::Median(curls),
                 .unit = "ms",
                 .target = 1.5});
    return figures.Print();
}
