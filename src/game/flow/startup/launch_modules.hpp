#pragma once

#include "framework/core/architecture_proxy.hpp"

namespace torvane {

/// What the start-up scene needs before anything else: the timer.
class GameAOT final : public Velmora::ArchitectureProxy<GameAOT> {
public:
    void Init() override;
};

/// What the launch needs: the disk utility and the asset library's two systems.
class AOT final : public Velmora::ArchitectureProxy<AOT> {
public:
    void Init() override;
};

}  // namespace torvane
