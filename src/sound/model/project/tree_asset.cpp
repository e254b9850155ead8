/*
 * Keeps the container tree as a flat list, and adds, finds, clones and deletes its nodes. New
 * nodes go in through `Adopt`; a deleted one leaves its parent, and `RefreshModel` follows. A node
 * may refer to a container or to none, as the root and the virtual folders do. The subtree methods
 * fill a separate list with clones, whose depths are counted afresh.
 */
#include "sound/model/project/tree_asset.hpp"

#include "engine/resources/asset_type.hpp"
#include "sound/model/containers/group_containers.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/project/asset_object_extension.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<TreeAsset> registration;

}  // namespace

void TreeAsset::Describe(engine::Fields<TreeAsset>& fields) {
    // Stored under the one key that all three lists share.
    fields.Add("elements", &TreeAsset::treeElements);
}

void TreeAsset::Init() {
    // Whatever the list held is replaced by a lone root at depth 0, which has no container.
    treeElements = {std::make_shared<ContainerTreeElement>(nullptr, std::string(SoundFileUtil::ContainerRootName), 0,
                                                           ContainerType::Root)};
}

ContainerNode TreeAsset::GetElementByUniqueID(std::string_view uniqueID) const {
    ContainerNode node = FindShared(treeElements, uniqueID, &ContainerTreeElement::GetUniqueID);
    // A miss is only a warning, and the caller gets null and has to test for it.
    if (!node)
        SoundLog::LogWarning(fmt::format("根据id:{} 查找Element失败,该容器可能已被删除", uniqueID), LogTag::SystemLog);
    return node;
}

ContainerNode TreeAsset::GetContainerTreeElementByContainer(const ContainerBase& container) const {
    // Containers are matched by address, so two with equal names stay apart, and a node without a
    // container never matches.
    return FindShared(treeElements, &container,
                      [](const ContainerNode& node) { return node->referenceContainer().get(); });
}

int TreeAsset::GetCurMaxID() const {
    // An empty list gives this smallest int, not 0 or -1.
    int largest = std::numeric_limits<int>::min();
    for (const ContainerNode& node : treeElements) largest = std::max(largest, node->TreeTempID());
    return largest;
}

NodeList<ContainerTreeElement> TreeAsset::GetSubTreeByElement(const ContainerTreeElement& element) const {
    NodeList<ContainerTreeElement> list{NewHiddenRoot("root")};
    // Every node draws its id now, in list order, so that the clones carry the ids of their originals.
    const int tempID = GetCurMaxID();
    // The element itself stays out of the list: its children get the depth after `HiddenRootDepth`
    // and so come directly below the new root.
    AddRecursionContainerAndAudioClip(list, element, TreeElement::HiddenRootDepth, tempID);
    return list;
}

void TreeAsset::AddRecursionContainerAndAudioClip(NodeList<ContainerTreeElement>& list,
                                                  const ContainerTreeElement& element, int depth, int tempID) {
    // The walk alternates between this method and `AddRecursionContainer` until it meets a node
    // without children, where rows for its clips may follow.
    if (element.HasChildren()) {
        AddRecursionContainer(list, element, depth, tempID);
    } else {
        AddSubContainerTreeAudioClipContainer(list, element, depth);
    }
}

void TreeAsset::AddRecursionContainer(NodeList<ContainerTreeElement>& list, const ContainerTreeElement& element,
                                      int depth, int tempID) {
    for (const auto& child : element.m_Children) {
        const auto& container = static_cast<const ContainerTreeElement&>(*child);
        list.push_back(TreeElementExtension::GetCloneTreeElement(container));
        // The depth counts from the chosen element, not from the top of the full tree: with that
        // element at depth 3, a node from depth 5 lands two levels below the hidden root.
        list.back()->m_Depth = depth + 1;
        AddRecursionContainerAndAudioClip(list, container, depth + 1, tempID);
    }
}

void TreeAsset::AddSubContainerTreeAudioClipContainer(NodeList<ContainerTreeElement>& list,
                                                      const ContainerTreeElement& ce, int depth) {
    if (!ContainerTreeElement::IsNormalContainer(ce.containerType)) return;
    auto* sound = ce.ContainerAs<OVSoundConfig>();
    if (!sound || !sound->AudioClipBox()) return;
    // Each clip name gives one row, with the sound's own name and container: a sound at depth 1
    // with three clips adds three rows at depth 2.
    for (std::size_t i = 0; i < sound->GetAllReferenceAudioClipNameList().size(); ++i) {
        list.push_back(std::make_shared<ContainerTreeElement>(ce.referenceContainer(), sound->Name(), depth + 1,
                                                              ContainerType::AudioClipContainer));
    }
}

NodeList<ContainerTreeElement>& TreeAsset::AddSubTreeByElement(NodeList<ContainerTreeElement>& list,
                                                               const ContainerTreeElement& element, int& id) {
    list.push_back(TreeElementExtension::GetCloneTreeElement(element));
    // The clone is the top of its own tree, so it takes depth 0 whatever the original had, and its
    // descendants count on from there.
    list.back()->m_Depth = 0;
    AddRecursion(list, element, 0);
    id += static_cast<int>(element.m_Children.size());
    return list;
}

std::shared_ptr<ContainerBase> TreeAsset::CreateProjectAsset(ContainerType type, std::string_view containerPath) {
    using AssetObjectExtension::CreateInstance;
    std::shared_ptr<ContainerBase> container;
    switch (type) {
        case ContainerType::ActorMixer: container = CreateInstance<MixerContainer>(containerPath); break;
        case ContainerType::SwitchContainer: container = CreateInstance<SwitchContainer>(containerPath); break;
        case ContainerType::RandomContainer: container = CreateInstance<RandomContainer>(containerPath); break;
        case ContainerType::SequenceContainer: container = CreateInstance<SequenceContainer>(containerPath); break;
        case ContainerType::BlendContainer: container = CreateInstance<BlendContainer>(containerPath); break;
        case ContainerType::SoundSFX: container = CreateInstance<SoundSfxContainer>(containerPath); break;
        case ContainerType::SoundVoice: container = CreateInstance<SoundVoiceContainer>(containerPath); break;
        case ContainerType::SoundEmpty: container = CreateInstance<SoundEmptyContainer>(containerPath); break;
        case ContainerType::BGM: container = CreateInstance<BGMContainer>(containerPath); break;
        // Kinds such as the root and virtual folders have no container, and for them null is a
        // normal result.
        default: return nullptr;
    }
    container->Init(type);
    return container;
}

ContainerNode TreeAsset::AddContainer(ContainerTreeElement& parent, ContainerType type, std::string_view nameStr) {
    parent.searchData.isShowAllChildren = true;
    const SoundFileUtil::PathAndName place = SoundFileUtil::GetContainerPath(type, nameStr);
    if (place.path.empty()) {
        SoundLog::LogError("需要解析的路径为空", LogTag::SystemLog);
        return nullptr;
    }
    std::string name = place.name;
    if (type == ContainerType::VirtualFolder) {
        // A folder has no asset, so its name is tested against the tree: if "New Virtual Folder0"
        // is taken, "New Virtual Folder0_0" is tried, then "New Virtual Folder0_1".
        name = SoundFileUtil::GetGetNotRepeatingFolderName(*this, name);
    }
    const auto container = CreateProjectAsset(type, place.path);
    if (container) container->SetName(name);
    return Adopt(parent, std::make_shared<ContainerTreeElement>(container, name, GetChildDepth(&parent), type));
}

ContainerNode TreeAsset::AddContainerInRoot(ContainerType type, std::string_view nameStr) {
    // A tree without even a root would have nothing to add to: it gets the root that it should have had.
    if (treeElements.empty()) Init();
    return AddContainer(*GetRootItem(), type, nameStr);
}

void TreeAsset::DeleteContainer(TreeElement& container) {
    if (container.m_Depth <= 0) return SoundLog::LogError("不能删除容器的根节点", LogTag::SystemLog);
    // The node leaves its parent first, so that `RefreshModel` works on a tree without it.
    container.LeaveParent();
    RecursionDeleteNode(container, false);
    RefreshModel();
}

void TreeAsset::DeleteContainers(const NodeList<TreeElement>& containers, bool isDeleteAsset) {
    for (const auto& container : containers) {
        // A root among the nodes is skipped with a warning and the others still go. The model is
        // refreshed once, after the last of them.
        if (container->m_Depth > 0) {
            container->LeaveParent();
            RecursionDeleteNode(*container, isDeleteAsset);
        } else {
            SoundLog::LogWarning("不能删除root,已跳过此操作", LogTag::SystemLog);
        }
    }
    RefreshModel();
}

void TreeAsset::DeleteElement(const TreeElement& element) {
    // The lookup goes by name, so the element deleted is the one found in this tree, which need
    // not be the object passed. `node` shares ownership and keeps it alive until the deletion is
    // done.
    if (const ContainerNode node = GetElementByName(element.m_Name)) DeleteContainer(*node);
}

void TreeAsset::RecursionDeleteNode(const TreeElement& container, bool isDeleteAsset) {
    for (const auto& child : container.m_Children) RecursionDeleteNode(*child, isDeleteAsset);
}

void TreeAsset::DeleteAllContainerAssets() {
    // The list is cut down to a new root before the two refreshes run.
    Init();
    RefreshModel();
    RefreshContainer();
}

std::string SoundFileUtil::GetGetNotRepeatingFolderName(const TreeAsset& treeAsset, std::string_view name) {
    // A name that no node has comes back unchanged; otherwise it is bumped until one is free.
    return GetNoRepeatingName(std::string(name), [&](const std::string& tried) {
        return treeAsset.GetContainerTreeElementByName(tried) != nullptr;
    });
}

}  // namespace OVLibrarySound
