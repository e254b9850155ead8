#pragma once

#include <string>
#include <vector>

#include "engine/core/listeners.hpp"
#include "engine/scene/component.hpp"

namespace ORVIK {

/// A hidden switch, flipped by tapping areas at the edge of the screen in a set order. It outlives scene loads.
class RuntimeDebug final : public engine::Component {
public:
    /// An area at the edge of the screen.
    enum class CommandPosEnum { LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left };

    static void Describe(engine::Fields<RuntimeDebug>& fields);
    /// On a new object of that name.
    static RuntimeDebug& CreateRuntimeCommand(std::string cmdName, std::vector<CommandPosEnum> cmds,
                                              engine::Handler<bool> onEnableStateChanged);

    /// Earlier callbacks stay.
    void SetOnEnableStateChangedCallback(engine::Handler<bool> callback);

    /// The radius of an area, as a share of the screen's width.
    float areaRatio = 0.2f;
    std::vector<CommandPosEnum> CommandPositions;
    bool IsSomethingEnabled = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void CheckTap(engine::Vec2 tap);
    /// Counts the tap when it hits the area that is due.
    bool Pass(engine::Vec2 tap);

    engine::Listeners<bool> OnEnableStateChanged;
    std::size_t currentInx = 0;
};

}  // namespace ORVIK
