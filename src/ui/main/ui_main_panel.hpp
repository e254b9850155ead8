#pragma once

#include <vector>

#include "game/economy/room_system.hpp"
#include "ui/core/base_panel.hpp"
#include "ui/main/ui_main_task_item.hpp"

namespace torvane {

/// The kinds of reward that `UIMainPanel::ShowFlyEffect` sends flying, by their numbers.
enum class FlyType { Money = 1, Metal, Gem };

/// What lies over the map for as long as its scene lasts: the balances, the income, the tasks and the map's buttons.
class UIMainPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIMainPanel>& fields);

    void OnInit(const std::any& data) override;

    void CalculateAllIncome();
    /// After a claim has put another task in that slot.
    void RefreshTask(int idx);
    /// Lifts the balances, without the buttons, over another screen.
    void SortPanelToTop(bool enable, int layer);

    /// Sends a reward of a `FlyType` from that point of the canvas's world to its counter; any other type flies
    /// nowhere.
    void ShowFlyEffect(engine::Vec3 formPos, int type);
    /// Copies of `flyItem` scatter round the start, and then gather at the end.
    void FlyEffect2D(engine::Vec3 fromLocalPos, int creatCount, engine::Vec3 endPos, engine::SceneObject& flyItem,
                     bool fromCenter);

    void GetAllIncome();
    /// Only on the developer's device.
    void OnClickMapBtn();
    void GoldFingerOnClick() {}
    void TestScene() {}

private:
    void InitTop();
    void InitTask();
    void InitTaskList();
    void InitTaskBar();

    engine::Ref<engine::Text> textMoney;
    engine::Ref<engine::Text> textIncome;
    engine::Ref<engine::Text> textMetal;
    engine::Ref<engine::Text> textGem;
    engine::Ref<engine::SceneObject> moneyTrs;
    engine::Ref<engine::SceneObject> metalTrs;
    engine::Ref<engine::SceneObject> gemTrs;
    engine::Ref<engine::SceneObject> buttonGo;
    /// Has a row for each task slot.
    engine::Ref<engine::SceneObject> taskListRoot;
    engine::Ref<engine::Text> taskBarText;
    engine::Ref<engine::Image> taskBar;
    engine::Ref<engine::SceneObject> flyItemMoney;
    engine::Ref<engine::SceneObject> flyItemMetal;
    engine::Ref<engine::SceneObject> flyItemGem;

    engine::Ref<RoomSystem> _roomSystem;
    engine::Ref<TaskSystem> _taskSystem;
    std::string _mStr;
    std::vector<engine::Ref<UIMainTaskItem>> _taskItems;
};

}  // namespace torvane
