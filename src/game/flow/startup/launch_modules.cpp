/*
 * Fills the two architectures when their Init runs: GameAOT gets the timer, while AOT gets the
 * disk utility and the launch system that LaunchController fetches, along with the addressable
 * system.
 */
#include "game/flow/startup/launch_modules.hpp"

#include "assets/launch/launch_system.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "base/io/disk_utility.hpp"
#include "framework/core/timer_system.hpp"

namespace torvane {

void GameAOT::Init() {
    RegisterSystem(std::make_shared<Velmora::TimerSystem>());
}

void AOT::Init() {
    engine::LogInfo("<color=green>AOT Architecture Init</color>");
    RegisterUtility(std::make_shared<ORVIK::IO::DiskUtility>());
    RegisterSystem(std::make_shared<ORVIK::Addressable::LaunchSystem>());
    RegisterSystem(std::make_shared<ORVIK::Addressable::AddressableSystem>());
}

}  // namespace torvane
