#include "sound/model/tree/limit_search.hpp"

namespace OVLibrarySound::RuntimeUtils {

std::vector<ContainerNode> GetLimitNodes(ContainerNode element, std::vector<ContainerNode> limitNodes) {
    while (element) {
        const AudioLimitBox* box = element->GetAudioLimitBox();
        // A node whose container is missing has no limit to read, and passes none of its parents' on: the walk
        // stops there rather than reading through nothing.
        if (!box) break;
        if (box->limitSound) limitNodes.push_back(element);
        if (box->ignoreParent) break;
        element = element->ParentContainer();
    }
    return limitNodes;
}

bool CheckMatch(const ContainerTreeElement& node, ContainerNode soundElement) {
    while (soundElement) {
        if (soundElement->m_Name == node.m_Name) return true;
        if (soundElement->m_Depth < node.m_Depth) return false;
        // A folder has no container, so no limit to pass on.
        const AudioLimitBox* box = soundElement->GetAudioLimitBox();
        if (!box || box->ignoreParent) return false;
        soundElement = std::dynamic_pointer_cast<ContainerTreeElement>(soundElement->parent());
        if (!soundElement || soundElement->containerType == ContainerType::Root) return false;
    }
    return false;
}

}  // namespace OVLibrarySound::RuntimeUtils
