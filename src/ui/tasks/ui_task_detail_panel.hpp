#pragma once

#include "gamedata/tables/map_tables.hpp"
#include "ui/main/ui_main_panel.hpp"

namespace torvane {

struct UITaskDetailPanelData {
    std::string TaskId;
    /// Its slot.
    int TaskIndex = 0;
    engine::Ref<UIMainPanel> Content;
};

/// One task with its reward, and a button that either takes the reward or leads to where the task is done.
class UITaskDetailPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UITaskDetailPanel>& fields);

    void OnInit(const std::any& data) override;
    void OnClickGoto();
    void OnClickGetReward();

private:
    void InitInfo();
    void InitTaskReward();
    void InitBtnState();
    void RefreshMainPanelTask();

    engine::Ref<UIMainTaskItem> taskItem;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardDisc;
    engine::Ref<engine::SceneObject> btnGoto;
    engine::Ref<engine::SceneObject> btnGetReward;

    UITaskDetailPanelData _detailData;
    std::string _taskId;
    RowPtr<OrderTemplate> _tempData;
};

}  // namespace torvane
