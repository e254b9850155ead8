/*
 * Runs the game frame by frame on a manual clock and feeds it input. Pressing, moving, releasing
 * and typing each set the input and then run a frame, so that the game sees every change. Waits
 * count frames and not real time. Frame is where failures surface: it ticks the game, checks its
 * log, calls the watcher and updates the tally. The clock, the log capture and the tally belong to
 * the player, so they carry on over a restart.
 */
#include "play/runner/player.hpp"

#include <fmt/format.h>

#include "engine/graphics/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "play/runner/shown_objects.hpp"

namespace play {
namespace {

using engine::Vec2;

constexpr int FramesPerSecond = 60;
constexpr float ReachSeconds = 5;
constexpr int DragFrames = 12;
/// The names of the game's scenes that it counts.
constexpr std::string_view BattleScene = "BattleScene";
constexpr std::string_view MapScenes = "Zone_";
/// One action in so many is the back key.
constexpr int BackKeyOdds = 80;

// Turns "X,Y" into a point on the screen, whose y counts from the bottom: "0.25,0.1" on 400x800
// gives 100,720. Null for other text, which the callers then take for an object's path.
std::optional<Vec2> ParsePosition(std::string_view text) {
    const auto parts = engine::Split(text, ",");
    const auto x = engine::ParseNumber<float>(parts.front());
    const auto y = engine::ParseNumber<float>(parts.back());
    if (parts.size() != 2 || !x || !y) return std::nullopt;
    return Vec2(*x, 1 - *y) * Vec2(engine::Screen().Size());
}

}  // namespace

Player::Player(torvane::GameOptions options, std::uint64_t seed, Display display)
    : options(std::move(options)), display(display), random(seed) {
    Start();
}

void Player::Start() {
    engine::SetLogEnabled(false);
    game.emplace(options);
    if (display == Display::Window) engine::OpenDisplay({"Torvane", options.size});
    engine::Time::SetSource(clock);
    // Drawn from the player's own generator, so a restarted game gets another seed, yet the same
    // run seed repeats the whole sequence.
    engine::SeedRandom(random.Next());
    game->Start();
}

void Player::Frame() {
    // Checked before the tick, so the frame in which the game quits still ends normally, and only
    // the next one throws. That lets a caller wait for the game to quit.
    if (engine::App().HasQuit()) throw Failure("the game has quit");
    engine::App().Tick(1.0f / FramesPerSecond);
    CheckLog();
    if (watcher) watcher();
    NoteScene();
}

void Player::NoteScene() {
    const std::string& scene = engine::Scenes().Active().Name();
    // Only a change of scene counts. Zone_1, BattleScene, Zone_1 adds one battle and no map
    // change, as the map is compared with the last map and not with the last scene.
    if (scene == lastScene) return;
    lastScene = scene;
    if (scene == BattleScene) ++tally.battles;
    if (!scene.starts_with(MapScenes)) return;
    if (!lastMap.empty() && scene != lastMap) ++tally.mapChanges;
    lastMap = scene;
}

void Player::CheckLog() {
    for (const engine::LogLine& line : errors.Take()) {
        const auto allows = [&](const std::string& text) {
            return text == "*" || line.text.find(text) != std::string::npos;
        };
        // Exceptions fail the run even when "*" allows every error.
        if (line.level == engine::LogLevel::Exception || std::ranges::none_of(allowedErrors, allows)) {
            throw Failure("the game logged: " + line.text);
        }
    }
}

void Player::Wait(float seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Player::WaitUntil(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before the first frame and again after the last: 0.5 s allows 30
    // frames, and 0 s tests it once without running any.
    for (auto left = std::lround(seconds * FramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

Vec2 Player::Reach(std::string_view place) {
    if (const auto position = ParsePosition(place)) return *position;
    // It must also stand still, as a finger would miss a button that is still flying in.
    std::optional<Vec2> last;
    // Holds once two looks in a row, a frame apart, find the object reachable with its centre
    // moved by less than 1. The first look has nothing to compare with, and an object that drops
    // out of reach in between starts the comparison over.
    const auto isSettled = [&] {
        engine::SceneObject* object = FindShown(place);
        const auto before =
            std::exchange(last, object && IsReachable(*object) ? CenterOf(*object) : std::optional<Vec2>());
        return before && last && glm::distance(*before, *last) < 1;
    };
    if (!WaitUntil(ReachSeconds, isSettled)) {
        throw Failure(fmt::format("{} is {}", place, FindShown(place) ? "out of a pointer's reach" : "not shown"));
    }
    return *last;
}

// Unlike Reach, it neither waits nor asks whether a pointer could get there, which is enough for
// the end of a drag.
Vec2 Player::Locate(std::string_view place) const {
    if (const auto position = ParsePosition(place)) return *position;
    const engine::SceneObject* object = FindShown(place);
    if (!object) throw Failure(fmt::format("{} is not shown", place));
    return CenterOf(*object);
}

void Player::Press(Vec2 point) {
    engine::Input().Press(pointer = point);
    Frame();
}

void Player::MoveTo(Vec2 point) {
    // Copied, because the loop overwrites the pointer: step 3 of 12 must lie a quarter of the way
    // from the start, not from the step before.
    const Vec2 from = pointer;
    for (int step = 1; step <= DragFrames; ++step) {
        engine::Input().Move(pointer = engine::Lerp(from, point, static_cast<float>(step) / DragFrames));
        Frame();
    }
}

void Player::Release() {
    engine::Input().Release(pointer);
    Frame();
}

void Player::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    // The pointer is already there, so this holds it still for another 12 frames.
    MoveTo(to);
    Release();
}

void Player::TypeKey(engine::Key key) {
    engine::Input().PressKey(key);
    Frame();
    engine::Input().ReleaseKey(key);
    Frame();
}

void Player::Resize(engine::Vec2i size) {
    engine::Screen().SetSize(size);
    ++tally.resizes;
}

void Player::Monkey(float seconds) {
    const auto anywhere = [this] {
        return Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)} * Vec2(engine::Screen().Size());
    };
    const auto pick = [&](const std::vector<engine::SceneObject*>& objects) {
        // One index past the end stands for a random point: with three objects that is one pick in
        // four, and with none it is the only choice, so an empty list is never indexed.
        const int index = random.Range(0, static_cast<int>(objects.size()) + 1);
        return index < std::ssize(objects) ? CenterOf(*objects[index]) : anywhere();
    };
    const double start = clock->RealSeconds();
    for (const double end = start + seconds; clock->RealSeconds() < end;) {
        try {
            if (random.Range(0, BackKeyOdds) == 0) {
                TypeKey(engine::Key::Escape);
            } else if (random.Range(0, 4) == 0) {
                const Vec2 from = random.Range(0, 2) == 0 ? pick(DraggableObjects()) : anywhere();
                Drag(from, anywhere());
            } else {
                Tap(pick(TappableObjects()));
            }
            Wait(random.Range(0.0f, 0.4f));
        } catch (const Failure&) {
            // Only a game that has quit is started again. Errors in its log and other failures go
            // on to the caller.
            if (!engine::App().HasQuit()) throw;
            Restart();
        }
    }
    tally.monkeySeconds += clock->RealSeconds() - start;
}

void Player::Screenshot(const engine::Path& file) const {
    if (file.has_parent_path()) engine::Files().CreateFolders(file.parent_path());
    if (const auto error = engine::Files().Write(file, engine::CaptureScreen().ToPng(false))) {
        throw Failure(fmt::format("can't write {}: {}", file.string(), error.message()));
    }
}

void Player::Quit() {
    engine::App().Quit();
    // A frame lets a pending quit take effect. If the game has already quit, another frame would
    // throw.
    if (!engine::App().HasQuit()) Frame();
    game.reset();
    // Comes after the game is destroyed, so that errors logged during its teardown count too.
    CheckLog();
}

void Player::NoteBattle(bool won) {
    if (won) {
        // The base stays until a loss follows. That loss drops it and clears the flag, so further
        // losses leave the next base alone.
        movingOn = true;
    } else if (std::exchange(movingOn, false)) {
        baseCensus.reset();
    }
}

void Player::Restart() {
    Quit();
    Start();
    ++tally.restarts;
}

}  // namespace play
