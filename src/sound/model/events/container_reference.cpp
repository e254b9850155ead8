/*
 * Turns stored container ids into nodes, and nodes into the boxes that events keep. `To` copies
 * id, name and kind out of a node; the way back uses the id alone, through the cache, so an
 * outdated name or kind doesn't disturb the lookup. The mutex and ignore entries each wrap such a
 * box.
 */
#include "sound/model/events/container_reference.hpp"

#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/project/sound_resources.hpp"

namespace OVLibrarySound {

ContainerNode RunTimeReferenceContainerManager::FindInCacheDic(const std::string& id) {
    if (const auto cached = nodes.find(id); cached != nodes.end()) return cached->second;
    ContainerNode node = OVSoundResources::FindContainer(id);
    // A hit is answered from here until `Clear`, even if the project has changed since. A miss
    // isn't kept, so a container that turns up later is still found.
    if (node) nodes.emplace(id, node);
    return node;
}

void ReferenceContainerBox::Describe(engine::Fields<ReferenceContainerBox>& fields) {
    fields.Add("containerTreeElementUniqueID", &ReferenceContainerBox::containerTreeElementUniqueID)
        .Add("referenceName", &ReferenceContainerBox::referenceName)
        .Add("containerType", &ReferenceContainerBox::containerType);
}

ReferenceContainerBox ReferenceContainerBox::To(const ContainerNode& node) {
    return node ? ReferenceContainerBox{node->GetUniqueID(), node->m_Name, node->containerType}
                : ReferenceContainerBox{};
}

ContainerNode ReferenceContainerBox::GetContainerTreeElement() const {
    return RunTimeReferenceContainerManager::Instance().GetElementByUniqueID(containerTreeElementUniqueID);
}

void MutexContainerElement::Describe(engine::Fields<MutexContainerElement>& fields) {
    fields.Add("target", &MutexContainerElement::referenceContainerBox)
        .Add("mutexLength", &MutexContainerElement::mutexLength);
}

MutexContainerElement MutexContainerElement::Of(const ContainerNode& node) {
    auto* sound = node ? node->ContainerAs<OVSoundConfig>() : nullptr;
    // No node, and a node without a clip config, both give -1.
    return {ReferenceContainerBox::To(node), sound ? sound->GetClipLength() : -1};
}

void IgnoreContainerElement::Describe(engine::Fields<IgnoreContainerElement>& fields) {
    fields.Add("target", &IgnoreContainerElement::referenceContainerBox);
}

}  // namespace OVLibrarySound
