#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/game_run.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/input.hpp"
#include "play/runner/census.hpp"

namespace play {

/// The game didn't do what was expected of it.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What a run went through, for long runs of the monkey to add up.
struct Tally {
    int battles = 0;
    int mapChanges = 0;
    int resizes = 0;
    int restarts = 0;
    double monkeySeconds = 0;
};

/// Runs the whole game on a manual clock, and plays it through the same input as the window's. Every frame throws
/// `Failure` if the game has caught an exception or logged an error that isn't allowed.
///
/// A place is the path of a shown object, or "X,Y" from 0 to 1, counted from the top left.
///
/// Without a window, as in the play scripts, nothing is drawn but screenshots. With one, the game opens its window as
/// it does when shipped, and every frame is drawn and shown there.
class Player {
public:
    enum class Display { None, Window };

    Player(torvane::GameOptions options, std::uint64_t seed, Display display = Display::None);

    /// How long it has played, restarts included.
    double Seconds() const { return clock->RealSeconds(); }
    /// One frame of 1/60 s.
    void Frame();
    const Tally& Seen() const { return tally; }
    /// The census that later ones are held to: the first that a script took, or the first after a won battle and
    /// then a lost one.
    std::optional<Census>& BaseCensus() { return baseCensus; }
    /// A won battle opens a room that the game holds for good, and that changes the street until it earns; after the
    /// next lost battle, the next census becomes the base.
    void NoteBattle(bool won);
    /// Since a won battle, and until the next lost one.
    bool HasMovedOn() const { return movingOn; }
    void Wait(float seconds);
    /// Says whether the condition came to hold in that time.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);

    /// Waits a while for an object to be within a pointer's reach.
    engine::Vec2 Reach(std::string_view place);
    engine::Vec2 Locate(std::string_view place) const;
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);
    /// Rests before it lets go, so that nothing glides on.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void TypeKey(engine::Key key);
    void Resize(engine::Vec2i size);
    /// Random taps on whatever is tappable, drags from whatever is draggable, and now and then the back key. When that
    /// quits the game, it starts again.
    void Monkey(float seconds);

    /// Called after every frame, until it is replaced or cleared.
    void Watch(std::function<void()> watcher) { this->watcher = std::move(watcher); }

    void SkipCalendar(std::chrono::hours by) { clock->SetUtcNow(clock->UtcNow() + by); }
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    void Screenshot(const engine::Path& file) const;

    /// Quits in the ordinary way.
    void Quit();
    /// Quits, and starts again on the same data folder.
    void Restart();

private:
    void Start();
    void CheckLog();
    /// Counts the battles and the maps that the frame has come to.
    void NoteScene();

    torvane::GameOptions options;
    Display display;
    engine::RandomGenerator random;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::LogCapture errors{engine::LogLevel::Error};
    std::vector<std::string> allowedErrors;
    std::function<void()> watcher;
    engine::Vec2 pointer{0};
    std::optional<torvane::GameRun> game;
    Tally tally;
    std::optional<Census> baseCensus;
    bool movingOn = false;
    std::string lastScene;
    std::string lastMap;
};

}  // namespace play
