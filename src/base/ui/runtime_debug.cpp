/*
 * Watches the first pointer for a sequence of taps and flips a flag when the sequence is complete.
 * `OnUpdate` passes each new tap to `CheckTap`, which lets `Pass` compare it with the area at
 * `currentInx`. That index is the whole progress, and listeners get the new state of the flag.
 */
#include "base/ui/runtime_debug.hpp"

#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scenes.hpp"

namespace ORVIK {
namespace {

using engine::Vec2;

const engine::RegisterComponents<RuntimeDebug> registration;

/// By `CommandPosEnum`, as shares of the screen.
constexpr Vec2 AreaCenters[] = {{0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}};

}  // namespace

void RuntimeDebug::Describe(engine::Fields<RuntimeDebug>& fields) {
    fields.Add("areaRatio", &RuntimeDebug::areaRatio).Add("CommandPositions", &RuntimeDebug::CommandPositions);
}

RuntimeDebug& RuntimeDebug::CreateRuntimeCommand(std::string cmdName, std::vector<CommandPosEnum> cmds,
                                                 engine::Handler<bool> onEnableStateChanged) {
    auto& command = engine::SceneObject::Create(std::move(cmdName)).AddComponent<RuntimeDebug>();
    command.CommandPositions = std::move(cmds);
    command.SetOnEnableStateChangedCallback(std::move(onEnableStateChanged));
    return command;
}

void RuntimeDebug::SetOnEnableStateChangedCallback(engine::Handler<bool> callback) {
    // An empty handler is left out, so a command can be created without a callback.
    if (callback) OnEnableStateChanged.Add(std::move(callback));
}

void RuntimeDebug::OnStart() {
    engine::Scenes().KeepAcrossScenes(Owner());
}

void RuntimeDebug::OnUpdate() {
    if (CommandPositions.empty()) return;
    // Runs before the tap is read, so the flag flips on the update after the last hit. The reset
    // also keeps `Pass` from reading beyond the sequence.
    if (currentInx >= CommandPositions.size()) {
        IsSomethingEnabled = !IsSomethingEnabled;
        currentInx = 0;
        OnEnableStateChanged.Send(IsSomethingEnabled);
        engine::LogWarning(fmt::format("Succeed: {}enabled {}", Owner().Name(), IsSomethingEnabled ? "True" : "False"));
    }
    const auto pointers = engine::Input().Pointers();
    if (!pointers.empty() && pointers[0].phase == engine::PointerPhase::Began) CheckTap(pointers[0].position);
}

void RuntimeDebug::CheckTap(Vec2 tap) {
    if (Pass(tap)) return;
    if (currentInx >= 2) {
        engine::LogInfo(
            fmt::format("failed: {}    <----{}", engine::EnumName(CommandPositions[currentInx]), currentInx));
    }
    currentInx = 0;
    // The missed tap may itself be a new beginning. In LeftTop, Top, RightTop, a second LeftTop
    // after Top sets the index to 0, then to 1.
    Pass(tap);
}

bool RuntimeDebug::Pass(Vec2 tap) {
    const CommandPosEnum area = CommandPositions.at(currentInx);
    const auto index = static_cast<std::size_t>(area);
    const Vec2 screen = engine::Screen().Size();
    // Uses the width for both axes, so the areas stay round: 0.2 of 1000 pixels gives 200.
    const float radius = std::trunc(areaRatio * screen.x);
    if (index >= std::size(AreaCenters) || glm::distance(tap, AreaCenters[index] * screen) > radius) return false;
    engine::LogInfo(fmt::format("Passed: {}     {}    <----{}", Owner().Name(), engine::EnumName(area), currentInx));
    ++currentInx;
    return true;
}

}  // namespace ORVIK
