#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/global.hpp"
#include "engine/core/ref.hpp"

namespace torvane {

/// What the rules show of their work on the screens of the scene that is up: the reward screen, the room badges, the
/// build screen, the curtain and the change of scene. The screens put themselves in place as they come up. While none
/// are, as in a game without a window, the rules leave these steps out, and what was to follow the curtain follows at
/// once.
class IGameScreens {
public:
    /// Those that came up last, while they last; null when there are none.
    static IGameScreens* Shown() { return engine::Global<Statics>().shown.Get(); }
    static void Show(engine::Ref<IGameScreens> screens) { engine::Global<Statics>().shown = screens; }

    /// The reward screen, with these pairs of item id and count.
    virtual void OpenGetItemsPanel(std::vector<int> getItems) = 0;
    /// Brings the badge of a room of the map up to date with the room.
    virtual void RefreshRoomFollow(int roomId) = 0;
    virtual void CloseBuildRoomPanel() = 0;
    /// Puts up the curtain, closed, and with `hide` unseen until it is animated.
    virtual void CreateLoadingPanel(bool hide) = 0;
    /// Opens the curtain and destroys it, or closes it; then `onClose` runs.
    virtual void LoadingPanelAni(bool open, float delay, std::function<void()> onClose) = 0;
    /// Leaves this scene for `sceneName`, behind the curtain.
    virtual void LoadScene(const std::string& sceneName) = 0;

protected:
    IGameScreens() = default;
    ~IGameScreens() = default;
    IGameScreens(const IGameScreens&) = delete;
    IGameScreens& operator=(const IGameScreens&) = delete;

private:
    struct Statics {
        engine::Ref<IGameScreens> shown;
    };
};

}  // namespace torvane
