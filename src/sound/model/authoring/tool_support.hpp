#pragma once

#include <map>

#include "sound/model/authoring/monitor_events.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/tree/event_element.hpp"
#include "sound/model/util/listening_system.hpp"

namespace OVLibrarySound {

/// Which containers use each clip, by the clip's guid. It stays empty until an authoring tool has it built.
class ContainerAudioClipModel final : public Velmora::AbstractModel {
public:
    void InitAudioData();
    void AddContainerAudioData(const std::string& audioGuid, const ContainerNode& element);
    /// For a clip that has no users yet.
    void Register(const std::string& audioGuid, const ContainerNode& element);
    void RemoveContainerAudioData(const std::string& audioGuid, const ContainerNode& element);
    void RemoveAudioData(const std::string& audioGuid) { _containerAudioData.erase(audioGuid); }
    /// Null for an unknown clip.
    const std::vector<ContainerNode>* GetElementsByGuid(const std::string& audioGuid) const;

private:
    void OnInit() override {}
    void OnReset() override { _containerAudioData.clear(); }

    std::map<std::string, std::vector<ContainerNode>> _containerAudioData;
};

/// Marks the event that the tool has selected when it has no enabled action, or one that lacks its container.
class EventElementSystem final : public ListeningSystem {
public:
    void SetCurrentSelectElement(const CurrentSelectElement& data) { _currentSelectElement = data.Element; }

private:
    void OnInit() override;
    void CheckElementState(const ElementStateCheck& e) const;

    std::shared_ptr<EventElement> _currentSelectElement;
};

/// Whether the project has assets that the tool hasn't saved.
struct EditorPerfSave {
    static constexpr std::string_view hasAssetDontSaveStr = "SoundHasAssetDontSave";

    static void SetHasAssetDontSave(bool hasNoSave) {
        if (const int value = hasNoSave ? 1 : 2; hasAssetDontSave != value) hasAssetDontSave = value;
    }
    static bool GetHasAssetDontSave() { return hasAssetDontSave == 1; }

    /// 0 until it is first set, then 1 while assets are unsaved and 2 when none are. Public, so that it can be set
    /// back with every new game.
    static int hasAssetDontSave;
};

/// Holds the two distances of a sound while the tool shows them in a scene.
class AudioRangeInspector final : public engine::Component {
public:
    static constexpr float MINDISTANCE = 0.1f;
    static constexpr float MINOFFSET = 1;

    void InitFunc(std::shared_ptr<OVSoundConfig> container);

    std::shared_ptr<OVSoundConfig> soundContainer;
    float minRadius = 0;
    float maxRadius = 0;
};

/// The container to bind and the event to bind it to.
struct EventBindContainerArg {
    std::string containerGuid;
    std::shared_ptr<SoundEvent> soundEvent;
};

/// These three broadcast to the tool's windows.
namespace RuntimeUtils {

void SelectElement(std::shared_ptr<TreeElement> element, bool isImport);
void MultipleSoundSelection(std::vector<int> idInts);
void EventBindContainer(std::string containerGuid, std::shared_ptr<SoundEvent> referenceEvent);

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
