#pragma once

#include "framework/core/command.hpp"

/// What brings the saved game into memory: `InitModelDataCmd` and then `InitSystemDataCmd`, once in a run.
namespace torvane {

/// Loads every model but the tasks, which their system loads when it is first used. Throws for a missing table.
class InitModelDataCmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

/// A user record of data version 0 means a first run, which starts from an empty save folder.
class CheckGameDataCmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

class InitSystemDataCmd final : public Velmora::AbstractCommand<> {
    void OnExecute() override;
};

}  // namespace torvane
