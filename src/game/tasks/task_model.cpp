#include "game/tasks/task_model.hpp"

namespace torvane {

std::vector<RowPtr<OrderTemplate>> TaskModel::TasksOfMap(int mapId) {
    auto rows = OrderTemplateByte::Required().Lis();
    std::erase_if(rows, [&](const auto& row) { return row->group != mapId; });
    return rows;
}

void TaskModel::Validate(const MapTaskDataT& record) const {
    if (record.TaskDatas.empty()) return;
    const auto tasks = TasksOfMap(record.MapId);
    RequireInSave(record.TaskDatas.size() == SlotCount, "it has the wrong number of slots");
    // A claimed task keeps its slot only once the map has none left to give, so each claim past the list's end leaves
    // one claimed slot behind. A place beyond what the claimed slots account for would carry the next claim past every
    // slot. More claimed slots are a map that has gained tasks since; they stay as they are.
    const auto claimed = std::ranges::count_if(record.TaskDatas, [](const auto& slot) { return slot->GetReward; });
    const auto lastTask = std::ssize(tasks) - 1;
    RequireInSave(record.TaskIdx >= SlotCount - 1 && record.TaskIdx - lastTask <= claimed,
                  "its place in the map's tasks is impossible");
    for (const auto& slot : record.TaskDatas) {
        RequireInSave(std::ranges::count(tasks, slot->Id, &OrderTemplate::key) == 1, "a task is not one of its map");
        RequireAmountInSave(slot->CurStr);
    }
}

}  // namespace torvane
