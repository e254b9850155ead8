/*
 * Keeps the state behind the authoring tool: an index from clip guid to containers, a warning mark
 * on the selected event, an unsaved flag and a sound's two distances. The index is filled by one
 * walk over the project tree and can then be changed one user at a time. The mark is worked out
 * anew when an ElementStateCheck arrives, for the event that the last CurrentSelectElement gave.
 * The broadcasting functions at the end wrap their arguments in a payload and pass it to
 * CodeEventManager.
 */
#include "sound/model/authoring/tool_support.hpp"

#include "framework/core/list_pool.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/model/project/sound_resources.hpp"

namespace OVLibrarySound {

int EditorPerfSave::hasAssetDontSave = 0;
namespace {
// The constant exists so that the call runs during static initialisation. Nothing reads it, hence
// maybe_unused.
[[maybe_unused]] const bool unsavedResets = engine::ResetsWithGlobals(EditorPerfSave::hasAssetDontSave);
}  // namespace

// Adds to the index without clearing it first. Running it again doesn't list a node twice, but
// entries from before remain.
void ContainerAudioClipModel::InitAudioData() {
    const TreeAsset* tree = OVSoundResources::Tree();
    if (!tree) return;
    // Over a copy from the pool, so that a node that comes or goes meanwhile doesn't disturb the walk.
    std::vector<ContainerNode> nodes = Velmora::ListPool<ContainerNode>::Get();
    nodes.assign(tree->treeElements.begin(), tree->treeElements.end());
    for (const ContainerNode& node : nodes) {
        const auto addBox = [&](const ReferenceAudioClipBox& box) {
            for (const auto& reference : box.clipInfoList) {
                if (!RuntimeUtils::IsNullOrEmpty(reference.audioClipGuid))
                    AddContainerAudioData(reference.audioClipGuid, node);
            }
        };
        if (const auto* sound = node->ContainerAs<SoundSfxContainer>()) addBox(sound->mReferenceAudioClipBox);
        if (const auto* voice = node->ContainerAs<SoundVoiceContainer>()) {
            // A voice has one box per language, so a clip used in two languages still lists the
            // node once.
            for (const auto& language : voice->mReferenceMultiAudioClipBox.clipInfoList) addBox(language.infoBox);
        }
    }
    Velmora::Release2Pool(std::move(nodes));
}

void ContainerAudioClipModel::AddContainerAudioData(const std::string& audioGuid, const ContainerNode& element) {
    const auto found = _containerAudioData.find(audioGuid);
    if (found == _containerAudioData.end()) return Register(audioGuid, element);
    if (std::ranges::count(found->second, element) == 0) found->second.push_back(element);
}

void ContainerAudioClipModel::Register(const std::string& audioGuid, const ContainerNode& element) {
    // emplace does nothing when the guid is already known, so a further user has to go through
    // AddContainerAudioData.
    _containerAudioData.emplace(audioGuid, std::vector{element});
}

// The guid stays in the map when its last user goes, so GetElementsByGuid then returns an empty
// list and not null.
void ContainerAudioClipModel::RemoveContainerAudioData(const std::string& audioGuid, const ContainerNode& element) {
    if (const auto found = _containerAudioData.find(audioGuid); found != _containerAudioData.end())
        std::erase(found->second, element);
}

// The pointer leads into the map. It stays valid while other clips are added, but not after this
// clip is removed or the model is reset.
const std::vector<ContainerNode>* ContainerAudioClipModel::GetElementsByGuid(const std::string& audioGuid) const {
    const auto found = _containerAudioData.find(audioGuid);
    return found == _containerAudioData.end() ? nullptr : &found->second;
}

void EventElementSystem::OnInit() {
    Listen<ElementStateCheck>({this, &EventElementSystem::CheckElementState});
    Listen<CurrentSelectElement>({this, &EventElementSystem::SetCurrentSelectElement});
}

void EventElementSystem::CheckElementState(const ElementStateCheck& /*e*/) const {
    const EventListAsset* events = _currentSelectElement ? OVSoundResources::Events() : nullptr;
    // The selected element serves only for its id; the node is looked up again in the current
    // event list, and nothing is marked if it's no longer there.
    const auto node = events ? events->GetElementByID(_currentSelectElement->TreeTempID()) : nullptr;
    if (!node || !node->referenceEvent()) return;
    SoundEvent& event = *node->referenceEvent();
    auto enabled = std::views::filter(event.elementList, &SubSoundEvent::enableSelf);
    // Disabled actions don't count. One enabled action with a container and one disabled action
    // without give false; with both disabled the view is empty and the result is true. An action
    // whose type passes IsControlAll needs no container.
    event.isShowRed = enabled.empty() || std::ranges::any_of(enabled, [](const SubSoundEvent& action) {
                          return !RuntimeUtils::IsControlAll(action.executeSoundType) && !action.containerTreeElement();
                      });
}

// The container must not be null. Both distances are read once, so later changes to the container
// show only after another call.
void AudioRangeInspector::InitFunc(std::shared_ptr<OVSoundConfig> container) {
    soundContainer = std::move(container);
    minRadius = soundContainer->GetMinDistance();
    maxRadius = soundContainer->GetMaxDistance();
}

// A null element is not broadcast. Listeners must read the payload back as a shared pointer to
// TreeElement, the exact type stored in the std::any.
void RuntimeUtils::SelectElement(std::shared_ptr<TreeElement> element, bool isImport) {
    if (element)
        CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::SelectAudioElement,
                                                      {std::move(element), isImport});
}

void RuntimeUtils::MultipleSoundSelection(std::vector<int> idInts) {
    CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::MultipleSoundSelection, {std::move(idInts)});
}

void RuntimeUtils::EventBindContainer(std::string containerGuid, std::shared_ptr<SoundEvent> referenceEvent) {
    CodeEventManager::Instance().ExecuteCodeEvent(
        CodeEventType::EventBindContainer,
        {EventBindContainerArg{std::move(containerGuid), std::move(referenceEvent)}});
}

}  // namespace OVLibrarySound
