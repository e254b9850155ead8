#pragma once

#include <cstdint>

#include "engine/core/files.hpp"
#include "framework/core/members.hpp"

namespace ORVIK::IO {

/// Measures the free space of the disk that holds the player's data, in whole megabytes.
class DiskUtility final : public Velmora::IUtility {
public:
    static constexpr int MB = 1048576;

    /// 0 when the disk can't be asked, which is logged.
    static int Check();
    static engine::Path GetCheckPath() { return engine::AppFolders().persistent; }

    /// Whether more is free than both the minimum and that many bytes.
    bool IsDiskEnough(std::int64_t byteCount = 0) const;
    int CheckAvailableSpace() const { return Check(); }
    int GetAvailableSpace() const { return Check(); }

    /// With this much free or less, the disk counts as full.
    float MinimumSpace() const { return minimumSpace; }
    void SetMinimumSpace(float megabytes) { minimumSpace = megabytes; }
    int SimulationAvailableSpace() const { return simulationAvailableSpace; }
    void SetSimulationAvailableSpace(int megabytes) { simulationAvailableSpace = megabytes; }

private:
    float minimumSpace = 300;
    int simulationAvailableSpace = 524288;
};

}  // namespace ORVIK::IO
