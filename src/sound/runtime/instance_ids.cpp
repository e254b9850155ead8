/*
 * Numbers plays and remembers which number each container of an event got. `GetTempID` reserves a
 * number until `ReleaseID` or `Clear`; `AddItem` files an id under a container's name, from where
 * `GetID` fetches it.
 */
#include "sound/runtime/instance_ids.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

int TempPlayContainerID::GetTempID(const std::function<bool(int)>& isInUse) {
    m_OnceGetCount = 0;
    do {
        // With 0 as the last id and 1 to 200 held, the 201st pass ends here and answers 200,
        // without reserving it anew.
        if (++m_OnceGetCount > MaxAttempts) {
            SoundLog::LogError("获取临时ID失败", LogTag::SystemLog);
            return m_TempContainerID;
        }
        // Wraps by hand, as adding 1 to the largest `int` would be undefined.
        m_TempContainerID = m_TempContainerID == std::numeric_limits<int>::max() ? 0 : m_TempContainerID + 1;
    } while (m_ContainerKeyHashSet.contains(m_TempContainerID) || isInUse(m_TempContainerID));
    m_ContainerKeyHashSet.insert(m_TempContainerID);
    return m_TempContainerID;
}

std::string TempPlayContainerID::HasSetToList() const {
    std::string text = "id:\n";
    for (const int id : m_ContainerKeyHashSet) text += fmt::format("{} |", id);
    return text;
}

void ExecuteSoundEventReturnData::AddItem(const std::string& containerName, int id) {
    // `GetID` answers this value for a container it can't find, so a stored one couldn't be told
    // from a miss.
    if (id == AllInstances) throw std::invalid_argument("ID is not allowed to be set to -1");
    if (!m_DataDic.emplace(containerName, id).second)
        SoundLog::LogError("事件中不能包含对同一个容器的多次play", LogTag::EventLog);
}

int ExecuteSoundEventReturnData::GetID(const std::string& containerName) const {
    if (const auto found = m_DataDic.find(containerName); found != m_DataDic.end()) return found->second;
    if (m_DataDic.empty()) {
        SoundLog::LogError("数据包内没有任何可用数据", LogTag::EventLog);
    } else {
        SoundLog::LogError(fmt::format("数据包中没有容器 {} 的数据", containerName), LogTag::EventLog);
    }
    return AllInstances;
}

}  // namespace OVLibrarySound
