/*
 * Counts what the game holds at one moment and compares two such counts. Take walks the scenes for
 * the object counts, asks the engine and the timer system for the others, and reads memory use
 * from the allocator and the kernel. GrowthSince is called on the later census with the earlier
 * one as its argument, and it reports increases only, so a count that fell passes in silence.
 */
#include "play/runner/census.hpp"

#include <algorithm>
#include <fstream>
#include <ranges>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/core/listeners.hpp"
#include "engine/core/ref.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/core/timer_system.hpp"
#include "ui/core/game_controller.hpp"

namespace play {
namespace {

constexpr int MostNamesShown = 8;

class TimerReader final : private torvane::GameController {
public:
    std::size_t TaskCount() const { return GetSystem<Velmora::TimerSystem>()->TaskCount(); }
};

// The file's first two fields are the total and the resident size, both in pages: 25600 resident
// pages of 4096 bytes make 100 MiB. When it can't be read, the result is 0.
std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

Census Census::Take() {
    Census census;
    engine::Scenes().Search(engine::Inactive::Include, [&](engine::SceneObject& object) {
        ++census.sceneObjects;
        if (!object.ActiveInHierarchy()) return false;
        ++census.activeObjects;
        ++census.activeByName[object.Name()];
        return false;
    });
    census.referables = engine::LiveReferableCount();
    census.listeners = engine::LiveListenerCount();
    census.tweens = engine::HeldTweenCount();
    census.timerTasks = static_cast<int>(TimerReader().TaskCount());
    // Large blocks are mapped on their own, outside the arena's count.
    const struct mallinfo2 heap = mallinfo2();
    census.heapBytes = heap.uordblks + heap.hblkhd;
    census.residentBytes = ResidentBytes();
    return census;
}

std::string Census::GrowthSince(const Census& before, std::size_t heapSlack) const {
    std::string growth;
    const auto check = [&](std::string_view what, auto now, auto then) {
        if (now > then) growth += fmt::format("{}{} from {} to {}", growth.empty() ? "" : ", ", what, then, now);
    };
    check("active objects", activeObjects, before.activeObjects);
    check("listeners", listeners, before.listeners);
    check("tweens", tweens, before.tweens);
    check("timer tasks", timerTasks, before.timerTasks);
    // The slack is added to the earlier figure: with 1000 bytes before and a slack of 256, 1256
    // passes, while 1257 is reported as grown from 1256.
    check("heap bytes", heapBytes, before.heapBytes + heapSlack);
    if (activeObjects > before.activeObjects) {
        std::vector<std::pair<int, std::string_view>> grown;
        for (const auto& [name, count] : activeByName) {
            const auto was = before.activeByName.find(name);
            // A name that the earlier census lacks counts from 0, so its whole number is growth.
            const int more = count - (was == before.activeByName.end() ? 0 : was->second);
            if (more > 0) grown.emplace_back(more, name);
        }
        // The pairs sort by growth first, largest on top, so the cut to a few names keeps those
        // that grew most. The names are views into this census's own map.
        std::ranges::sort(grown, std::greater<>());
        for (const auto& [more, name] : grown | std::views::take(MostNamesShown))
            growth += fmt::format("; {} +{}", name, more);
    }
    return growth;
}

std::string Census::Describe() const {
    return fmt::format(
        "scene objects {} ({} active), referables {}, listeners {}, tweens {}, timer tasks {}, heap {} KiB, "
        "resident {} KiB",
        sceneObjects, activeObjects, referables, listeners, tweens, timerTasks, heapBytes / 1024, residentBytes / 1024);
}

}  // namespace play
