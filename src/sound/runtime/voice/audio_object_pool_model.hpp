#pragma once

#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

/// The voices. It grows to the most that have played at once, and destroys none.
class AudioObjectPoolModel final : public Velmora::AbstractModel {
public:
    std::shared_ptr<AudioObject> Spawn();
    /// Nothing for a voice that isn't out.
    void UnSpawn(const std::shared_ptr<AudioObject>& voice);
    int ActiveListCount() const { return static_cast<int>(active.size()); }
    /// Forgets the voices; those that play go on.
    void Clear();

private:
    void OnInit() override {}
    void OnReset() override { Clear(); }

    std::vector<std::shared_ptr<AudioObject>> idle;
    std::vector<std::shared_ptr<AudioObject>> active;
};

}  // namespace OVLibrarySound
