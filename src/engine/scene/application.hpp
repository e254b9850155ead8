#pragma once

#include <array>
#include <string_view>

#include "engine/core/listeners.hpp"
#include "engine/scene/object_template.hpp"

namespace engine {

/// The places in a frame where the engine's other parts do their work, in the order in which they come.
enum class FramePhase {
    /// Before the pending starts and the update: input, then the host's messages.
    Input,
    /// After the routines: animators, agents and tweens.
    Motion,
    /// After the late update.
    Layout,
    /// Then the frame is drawn and its sound handed over. End-of-frame routines and destruction follow.
    Draw,
};

/// The frame loop and the application's state. It knows no window and no clock: the program calls `Tick`, at most 60
/// times a second, until `HasQuit`.
class Application {
public:
    static std::string_view Version();
    static std::string_view EngineVersion();

    /// Loads the first scene between the start-up hooks.
    void Start(const SceneAsset& firstScene);
    void Tick(float elapsedSeconds);
    /// What a listener throws is logged.
    Listeners<>& Phase(FramePhase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// A request: the current frame, or the next if none is running, finishes first.
    void Quit() { quitRequested = true; }
    bool HasQuit() const { return quit; }

    /// Components hear of a change only.
    void SetPaused(bool value);
    void SetFocused(bool value);

    /// The frames a second that the game asks the program to run; 0, until it asks, leaves the pace to the program.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Switches on what is meant for the game's developers.
    bool IsDevelopment() const { return development; }
    void SetDevelopment(bool value) { development = value; }

    /// Quits if that hasn't happened, ends every object, saves the preferences and resets all process-wide state, this
    /// object included. The engine can then be used afresh.
    static void ShutDown();

private:
    void FinishQuitting();

    std::array<Listeners<>, 4> phases;
    bool quitRequested = false;
    bool quit = false;
    bool paused = false;
    bool focused = true;
    bool development = false;
    int targetFrameRate = 0;
};

Application& App();

/// Runs a function at every start of the application. Define one at namespace scope, in a source file.
struct StartupHook {
    enum class When { BeforeFirstScene, AfterFirstScene };
    StartupHook(When when, void (*run)());
};

}  // namespace engine
