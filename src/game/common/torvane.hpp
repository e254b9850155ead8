#pragma once

#include "framework/core/architecture_proxy.hpp"

namespace torvane {

/// The game's module of the architecture: persistence, the save coordinator, the battle's systems and the saved
/// models. Every other system is made by its first lookup.
class Torvane final : public Velmora::ArchitectureProxy<Torvane> {
public:
    void Init() override;

private:
    void GameStartDataInit();
};

/// Lets the battle, which stands above the rules, register its systems between the save coordinator and the models.
/// Define one at namespace scope, in a source file.
struct RegisterBattleSystems {
    explicit RegisterBattleSystems(void (*registerSystems)(Torvane&));
};

}  // namespace torvane
