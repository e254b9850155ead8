#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "framework/core/list_pool.hpp"
#include "sound/model/tree/container_tree_element.hpp"

namespace OVLibrarySound {

/// The sounds that fill a limit that has no room, the earliest first, and that limit.
template <class Instances>
struct NodeCacheData {
    AudioLimitBox box;
    Instances instances;
};

namespace RuntimeUtils {

/// Appends the nodes whose limits apply to a sound of `element`, the nearest first: the node and its ancestors, up to
/// the first that ignores its parent's limits, or the last below a folder or the root.
std::vector<ContainerNode> GetLimitNodes(ContainerNode element, std::vector<ContainerNode> limitNodes = {});

/// Whether a sound of `soundElement` counts towards the limit of `node`: it is that node, or lies below it without a
/// folder or a node that ignores its parent's limits on the way.
bool CheckMatch(const ContainerTreeElement& node, ContainerNode soundElement);

/// The playing sounds that count towards the limit of `node`: of each playing leaf whose first instance is that node
/// or lies in its scope, every instance, the leaves in the order in which the model keeps them. `Model` gives its
/// playing leaves by name by `GetTruePlayContainer()`, each instance with its tree node.
template <class Model>
typename Model::Players GetCacheData(const Model& model, const ContainerTreeElement& node) {
    using Entry = std::ranges::range_value_t<decltype(model.GetTruePlayContainer())>;
    // The walk is over a copy from the pool, so that a leaf that comes or goes meanwhile doesn't disturb it.
    std::vector<Entry> playing = Velmora::ListPool<Entry>::Get();
    for (const Entry& entry : model.GetTruePlayContainer()) playing.push_back(entry);
    typename Model::Players counted;
    for (const auto& [name, instances] : playing) {
        if (!instances || instances->empty()) continue;
        const ContainerNode& soundElement = instances->front()->Element();
        if (soundElement && CheckMatch(node, soundElement)) {
            counted.insert(counted.end(), instances->begin(), instances->end());
        }
    }
    Velmora::Release2Pool(std::move(playing));
    return counted;
}

/// The first of `nodes` after `nodeIndex` whose limit has no room for `audioCount` more sounds, and the sounds that
/// fill it, sorted by `Model::SortData`; nothing when all have room. A limit whose newest sound gives way has room
/// as long as one slot is free, and one that nothing fills always has.
template <class Model>
std::optional<NodeCacheData<typename Model::Players>> GetNodeCacheData(const Model& model,
                                                                       const std::vector<ContainerNode>& nodes,
                                                                       int audioCount, int nodeIndex) {
    for (std::size_t i = nodeIndex + 1; i < nodes.size(); ++i) {
        const AudioLimitBox& box = *nodes[i]->GetAudioLimitBox();
        typename Model::Players counted = GetCacheData(model, *nodes[i]);
        const auto free = box.limitCount - std::ssize(counted);
        const bool hasRoom =
            (free >= 1 && box.discardType == DiscardType::DiscardNewest) || counted.empty() || free >= audioCount;
        // A limit without room has sounds, so the sort answers the list.
        if (!hasRoom) return NodeCacheData<typename Model::Players>{box, std::move(*Model::SortData(&counted))};
    }
    return std::nullopt;
}

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
