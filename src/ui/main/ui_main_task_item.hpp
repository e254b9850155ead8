#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "game/tasks/task_system.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

class UIMainPanel;

/// One task with its progress, on the main screen or in the task's own dialog. Once finished it shows the reward.
class UIMainTaskItem final : public GameBehaviour {
public:
    static void Describe(engine::Fields<UIMainTaskItem>& fields);

    /// A task that has been claimed hides the row for good.
    void Init(std::shared_ptr<TaskDataS> taskDataS);
    void OnTaskClick();

    /// The screen that owns the row.
    engine::Ref<UIMainPanel> content;

private:
    void ShowFinished(bool isFinish);
    void ShowProgress(std::string_view text, float share);

    engine::Ref<engine::Text> taskDiscText;
    engine::Ref<engine::Image> taskIcon;
    engine::Ref<engine::Image> taskScrollbar;
    engine::Ref<engine::Text> taskScrollbarText;
    engine::Ref<engine::SceneObject> finishBg;
    /// These two are optional.
    engine::Ref<engine::SceneObject> doingGo;
    engine::Ref<engine::Image> taskBg;
    std::shared_ptr<engine::Sprite> bgDoing;
    std::shared_ptr<engine::Sprite> bgFinish;

    std::shared_ptr<TaskDataS> _taskDataS;
    Velmora::IUnRegister registerFinish;
    Velmora::IUnRegister registerProgress;
};

/// Marks the parent of the task rows, which the main screen fills: its own list of them stays empty.
class UIMainTaskList final : public GameBehaviour {
public:
    void InitTask() { _taskSystem = GetSystem<TaskSystem>(); }

private:
    void OnStart() override { InitTask(); }

    engine::Ref<TaskSystem> _taskSystem;
    std::vector<engine::Ref<UIMainTaskItem>> _taskItems;
};

}  // namespace torvane
