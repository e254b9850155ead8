#pragma once

#include "sound/model/project/list_asset.hpp"
#include "sound/model/tree/container_tree_element.hpp"

namespace OVLibrarySound {

/// The container tree. The running game only looks nodes up; the rest is for authoring.
class TreeAsset final : public ListAsset<TreeAsset, ContainerTreeElement, CodeEventType::OnDataChange_Container> {
public:
    static void Describe(engine::Fields<TreeAsset>& fields);

    /// Leaves only a root.
    void Init();

    ContainerNode RootItem() const { return GetRootItem(); }
    static int GetContainerDepth(const TreeElement* parent) { return GetChildDepth(parent); }
    /// Links the stored list, when it holds anything.
    void SerializeTreeAssetStruct() { ListToTree(); }
    void RefreshContainer() const { OnDataChangeNeedBroadcast(); }
    /// A deleted container's asset is the authoring tool's to remove; the loaded project keeps its assets.
    void RemoveContainerReference(std::string_view /*name*/) const {}

    /// A missing one is logged.
    ContainerNode GetElementByUniqueID(std::string_view uniqueID) const;
    ContainerNode GetContainerTreeElementByName(std::string_view nameStr) const { return GetElementByName(nameStr); }
    ContainerNode GetContainerTreeElementByContainer(const ContainerBase& container) const;
    /// Here the case counts.
    bool IsRepeatName(std::string_view name) const override { return GetElementByName(name) != nullptr; }
    int GetCurMaxID() const;

    /// Each sound also gets a node for each of its clips.
    NodeList<ContainerTreeElement> GetSubTreeByElement(const ContainerTreeElement& element) const override;
    /// Clones of the nodes below `element`, one level deeper each, or, for a node with no children, its clips.
    /// `tempID` is the largest temporary id of the tree, drawn before the copy.
    static void AddRecursionContainerAndAudioClip(NodeList<ContainerTreeElement>& list,
                                                  const ContainerTreeElement& element, int depth, int tempID);
    static void AddRecursionContainer(NodeList<ContainerTreeElement>& list, const ContainerTreeElement& element,
                                      int depth, int tempID);
    /// A node for each clip of a sound, music or speech, below it.
    static void AddSubContainerTreeAudioClipContainer(NodeList<ContainerTreeElement>& list,
                                                      const ContainerTreeElement& ce, int depth);
    /// Appends clones of the node, at depth 0, and of those below it; `id` counts on by the node's children.
    static NodeList<ContainerTreeElement>& AddSubTreeByElement(NodeList<ContainerTreeElement>& list,
                                                               const ContainerTreeElement& element, int& id);

    /// Null for a kind without an asset.
    static std::shared_ptr<ContainerBase> CreateProjectAsset(ContainerType type, std::string_view containerPath);
    /// An empty name stands for the kind's default.
    ContainerNode AddContainer(ContainerTreeElement& parent, ContainerType type, std::string_view nameStr = {});
    ContainerNode AddContainerInRoot(ContainerType type, std::string_view nameStr = {});

    /// The root is never deleted.
    void DeleteContainer(TreeElement& container);
    /// The game never deletes an asset, so `isDeleteAsset` changes nothing here.
    void DeleteContainers(const NodeList<TreeElement>& containers, bool isDeleteAsset);
    /// Visits the node and those below it, depth first; with no project files to delete, that is all it does.
    static void RecursionDeleteNode(const TreeElement& container, bool isDeleteAsset);
    /// Deletes the node that has the same name.
    void DeleteElement(const TreeElement& element);
    void DeleteAllContainerAssets();

    /// Depth first, from the root.
    NodeList<ContainerTreeElement> treeElements;
    static constexpr auto StoredList = &TreeAsset::treeElements;
};

namespace SoundFileUtil {

/// Bumped for as long as the tree has a node of that name.
std::string GetGetNotRepeatingFolderName(const TreeAsset& treeAsset, std::string_view name);
/// Only loads the node's container: new containers keep their own mixer group here.
inline void UpdateAudioMixerByParent(const ContainerTreeElement& element, const ContainerTreeElement& /*parent*/) {
    element.referenceContainer();
}

}  // namespace SoundFileUtil

}  // namespace OVLibrarySound
