#pragma once

#include <vector>

#include "ui/core/base_panel.hpp"
#include "ui/storage/ui_storage_item.hpp"

namespace torvane {

struct UIGetItemsPanelData {
    /// Id, count, id, count...
    std::vector<int> GetItems;
    /// Each count is shown times this.
    int Multi = 1;
};

/// Reveals what the player has received, one entry after the other. At a role it pauses for that role's own screen.
class UIGetItemsPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIGetItemsPanel>& fields);

    void OnInit(const std::any& data) override;

private:
    void Init();
    engine::Routine AnimShowResult();

    /// Its first child is the template.
    engine::Ref<engine::SceneObject> listRoot;
    engine::Ref<UIStorageItem> sourceTemplate;
    UIGetItemsPanelData _uiGetItemsPanelData;
    /// The entry has popped in; its role, if it is one, has been seen.
    bool _waitShow = false;
    bool _waitConfirm = false;
};

}  // namespace torvane
