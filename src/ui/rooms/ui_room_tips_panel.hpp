#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/text.hpp"
#include "framework/core/timer_tasks.hpp"
#include "game/common/giant_num.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// A room before and after a change of its worker.
struct UIRoomTipsPanelData {
    std::optional<GiantNum> LastIncome;
    GiantNum CurIncome;
    std::optional<GiantNum> LastCost;
    GiantNum CurCost;
    float LastTime = 0;
    float CurTime = 0;
    /// Both are true while the room is below its automation level.
    bool LastAuto = false;
    bool CurAuto = false;
};

/// Lists for a moment what a new worker has changed, and then closes itself.
class UIRoomTipsPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIRoomTipsPanel>& fields);

    void OnInit(const std::any& data) override;

private:
    void InitItem();
    void PlayInAnim();
    void PlayOutAnim();

    /// The text of the line template `item`.
    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::SceneObject> item;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    UIRoomTipsPanelData _changeData;
    /// The close, once the lines have been read.
    Velmora::TaskHandle<Velmora::DelayTask> _delayTask;
};

}  // namespace torvane
