#pragma once

#include "base/ui/scroll_adaptor_base.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// What the game's scrolling lists share. Their warnings and errors are plain lines of the log.
class GameListAdapter : public ORVIK::ScrollAdaptorBase, public GameController {
public:
    void LogWarning(std::string_view message, const engine::SceneObject* context = nullptr) const override {
        Log(message, context);
    }
    void LogError(std::string_view message, const engine::SceneObject* context = nullptr) const override {
        Log(message, context);
    }

protected:
    /// Before the list has started, it keeps them until then.
    void SetEntries(std::vector<ORVIK::ScrollItemData> entries) {
        mDataArray = std::move(entries);
        if (mScrollView) ResetListData(mDataArray);
    }
};

}  // namespace torvane
