#pragma once

#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

/// The voices. It grows to the most that have played at once, and destroys none.
class AudioObjectPoolModel final : public Velmora::AbstractModel {
public:
    std::shared_ptr<AudioObject> Spawn();
    /// The idle voice given back last whose object still exists; those whose object was destroyed are dropped on the
    /// way. Null when none is left.
    std::shared_ptr<AudioObject> SpawnInPool();
    /// Nothing for a voice that isn't out.
    void UnSpawn(const std::shared_ptr<AudioObject>& voice);
    int ActiveListCount() const { return static_cast<int>(_activeList.size()); }
    /// Hands the source of every idle voice to the facade's unload hook.
    void ReleaseAllInActiveAudioClips();
    /// Forgets the voices; those that play go on.
    void Clear();

private:
    void OnInit() override {}
    void OnReset() override { Clear(); }

    std::vector<std::shared_ptr<AudioObject>> _inactiveList;
    std::vector<std::shared_ptr<AudioObject>> _activeList;
};

}  // namespace OVLibrarySound
