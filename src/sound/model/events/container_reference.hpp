#pragma once

#include "engine/core/strings.hpp"
#include "sound/model/tree/container_tree_element.hpp"

namespace OVLibrarySound {

/// Remembers the nodes that have been looked up by their unique ids, until the project is loaded again.
class RunTimeReferenceContainerManager {
public:
    static RunTimeReferenceContainerManager& Instance() { return engine::Global<RunTimeReferenceContainerManager>(); }

    /// Null for one that no node has; that answer is looked up again next time.
    ContainerNode FindInCacheDic(const std::string& id);
    /// The same, and null for the empty id.
    ContainerNode GetElementByUniqueID(const std::string& id) {
        return IDHelper::IsEmptyGuid(id) ? nullptr : FindInCacheDic(id);
    }
    void Clear() { nodes.clear(); }

private:
    engine::StringMap<ContainerNode> nodes;
};

/// Points to a container by its unique id. The name and the kind are as they were when it was last refreshed.
struct ReferenceContainerBox {
    static void Describe(engine::Fields<ReferenceContainerBox>& fields);
    /// A cleared one for no node.
    static ReferenceContainerBox To(const ContainerNode& node);

    ContainerNode GetContainerTreeElement() const;

    std::string containerTreeElementUniqueID{IDHelper::EmptyGuid()};
    std::string referenceName;
    ContainerType containerType = ContainerType::Root;
};

/// What a reference to a container is refreshed to: the container's id, name and kind.
struct RefreshContainerBoxArgs {
    std::string uniqueID;
    std::string name;
    ContainerType containerType = ContainerType::Root;
};

/// A container whose playing keeps an action from starting another.
struct MutexContainerElement {
    static void Describe(engine::Fields<MutexContainerElement>& fields);
    /// For the length of the node's clip, if it has one.
    static MutexContainerElement Of(const ContainerNode& node);

    ReferenceContainerBox referenceContainerBox;
    /// It blocks for the first so many seconds; all the while when this isn't above 0.
    float mutexLength = -1;
};

/// A container that an action leaves alone, with all below it.
struct IgnoreContainerElement {
    static void Describe(engine::Fields<IgnoreContainerElement>& fields);

    ReferenceContainerBox referenceContainerBox;
};

}  // namespace OVLibrarySound
