#include "sound/model/project/sound_global_setting.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound_test.hpp"

namespace OVLibrarySound {
namespace {

class Cache : public SoundTest {
protected:
    engine::Ref<PlayContainerCacheModel> cache = MyGetModel<PlayContainerCacheModel>();

    std::vector<int> IdsOf(const std::string& name) const {
        std::vector<int> ids;
        if (const auto* list = cache->GetContainerCache(name)) {
            for (const auto& record : *list) ids.push_back(record->containerPlayID);
        }
        return ids;
    }
};

TEST_F(Cache, InstancesAreKeptByNameAndAddressedByTheirId) {
    Do("Long");
    Do("Tone");
    Do("Long");
    Tick();
    const std::vector<int> longs = IdsOf("Long");
    ASSERT_EQ(longs.size(), 2U);
    EXPECT_LT(longs[0], longs[1]);
    EXPECT_TRUE(cache->HasAudioPlay());
    // The leaves' map holds the very lists of the main one.
    const auto leaf = std::ranges::find(cache->GetTruePlayContainer(), std::string("Long"),
                                        [](const auto& entry) { return entry.first; });
    ASSERT_NE(leaf, cache->GetTruePlayContainer().end());
    EXPECT_EQ((*leaf).second.get(), cache->GetContainerCache("Long"));

    // An id that no instance has is logged with the name of the list's first, and nothing is paused.
    SoundGlobalSetting::Instance().audioLog = true;
    cache->Pause("Long", {}, 999);
    EXPECT_TRUE(log.Contains("id为 999 的 Long 容器没有处于播放状态"));
    EXPECT_FALSE(cache->HasPause("Long"));
    cache->Pause("Long", {}, longs[1]);
    EXPECT_TRUE(cache->HasPause("Long"));
    EXPECT_TRUE(cache->GetContainer("Long", longs[1])->containerPlayerBase->IsPause());
    EXPECT_FALSE(cache->GetContainer("Long", longs[0])->containerPlayerBase->IsPause());
    cache->Resume("Long", {}, longs[1]);
    EXPECT_FALSE(cache->HasPause("Long"));

    // Without a fade, a stop has taken the instance away when it returns; the last one takes its name along.
    cache->Stop("Long", {}, longs[0], nullptr);
    EXPECT_EQ(IdsOf("Long"), std::vector{longs[1]});
    cache->Stop("Long", {}, AllInstances, nullptr);
    EXPECT_FALSE(cache->GetContainerCache("Long"));
    EXPECT_TRUE(cache->HasAudioPlay());
    cache->StopAll({});
    EXPECT_FALSE(cache->HasAudioPlay());
}

TEST_F(Cache, AStopWithAFadeKeepsTheInstanceUntilItsPlayerEnds) {
    Do("Long");
    Tick();
    const std::vector<int> ids = IdsOf("Long");
    ASSERT_EQ(ids.size(), 1U);
    cache->Stop("Long", {.timeLength = 0.2f}, ids[0], nullptr);
    EXPECT_EQ(IdsOf("Long"), ids);
    TickFor(0.3f);
    EXPECT_FALSE(cache->HasPlay("Long"));
}

}  // namespace
}  // namespace OVLibrarySound
