/*
 * Reads the master group's id from the mixer list, deletes groups from it, and adds the standard
 * buses to a mixer. The id lookup counts on the depth-first order of the list. `CreateAudioGroups`
 * works on the mixer it is given and doesn't touch the list.
 */
#include "sound/model/project/mixer_list_asset.hpp"

#include "engine/resources/asset_type.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<MixerListAsset> registration;

}  // namespace

void MixerListAsset::Describe(engine::Fields<MixerListAsset>& fields) {
    // Stored under the one key that all three lists share.
    fields.Add("elements", &MixerListAsset::mixerList);
}

int MixerListAsset::GetMasterID() const {
    if (mixerList.size() < 2) {
        SoundLog::LogError("获取Master的id失败!", LogTag::SystemLog);
        return -1;
    }
    // Entry 0 is the root and entry 1 its first child, hence the test for two entries above.
    const MixerTreeElement& master = *mixerList[1];
    if (master.m_Depth == 1 && master.m_Name == SoundFileUtil::DefaultMixerMasterName) return master.TreeTempID();
    SoundLog::LogError(fmt::format("Master的名字或者depth不正确 name:{}  depth:{}", master.m_Name, master.m_Depth),
                       LogTag::SystemLog);
    return -1;
}

void MixerListAsset::DeleteMixerElement(MixerTreeElement& mixers) {
    // The root is told by address, not by name or depth, and the throw comes before anything
    // changes.
    if (&mixers == GetRootItem().get()) throw std::invalid_argument("不能删除容器的根节点");
    mixers.LeaveParent();
    RefreshModel();
}

void SoundFileUtil::CreateAudioGroups(engine::AudioMixer& mixer) {
    const auto master = AudioMixerExtension::GetAudioMixerMasterGroup(&mixer);
    if (!master) return SoundLog::LogError("未在mixer中找到materGroup", LogTag::SystemLog);
    for (const std::string_view name : AudioMixerGroupNameArray) mixer.AddGroup(std::string(name), master);
}

}  // namespace OVLibrarySound
