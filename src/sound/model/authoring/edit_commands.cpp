/*
 * Carries out container edits on the project tree and announces them through CodeEventManager.
 * Creating and deleting both end with a refresh of the mixer map, sent after the tree has been
 * changed. Without a tree neither of them does or announces anything.
 */
#include "sound/model/authoring/edit_commands.hpp"

#include "sound/model/containers/group_containers.hpp"
#include "sound/model/project/sound_resources.hpp"

namespace OVLibrarySound {

void CreateContainerCommand::OnExecute() {
    TreeAsset* tree = OVSoundResources::Tree();
    if (!tree) return;
    // The parent is dereferenced here, so the command must be built with a node that isn't null.
    const ContainerNode made = tree->AddContainer(*element, containerType, "");
    if (!made) return;
    CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::CreateContainer, {made});
    CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::RefreshAllMixerContainerMap);
}

void DeleteContainerCommand::OnExecute() {
    TreeAsset* tree = OVSoundResources::Tree();
    if (!tree) return;
    for (const auto& element : elements) {
        if (const auto parent = element->parent()) parent->OnChildRemove(*element);
    }
    // Sent before DeleteContainers, so that listeners run while the tree still has to delete these
    // nodes.
    CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::DeleteContainer, {elements});
    tree->DeleteContainers(elements, true);
    CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::RefreshAllMixerContainerMap);
}

void CopyContainerPostProcessCommand::OnExecute() {
    auto* sequence = containerTreeElement->ContainerAs<SequenceContainer>();
    if (!sequence) return;
    if (!sequence->_sequencePlayListBox.TryParseCloneIndexToPlayList(containerTreeElement.get()))
        return LogError("复制顺序容器后,PlayList解析失败");
    // Reached only after a successful parse; on failure the indices stay in the box.
    sequence->_sequencePlayListBox.cloneChildIndexList.clear();
}

}  // namespace OVLibrarySound
