#pragma once

#include "ui/core/base_panel.hpp"
#include "ui/storage/ui_storage_item.hpp"

namespace torvane {

/// Asks how many of an item to use, and uses them. It is opened with a `Ref` to the `UIStorageItem`.
class UIStorageItemUsePanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIStorageItemUsePanel>& fields);

    void OnInit(const std::any& data) override;

    void RefreshCount();
    void OnClickMaxBtn();
    /// Steps by `num` at once, and again and again until `OnPressUp`.
    void OnClickNumBtn(int num);
    void OnPressUp();
    void OnClickUseBtn();

private:
    void OnUpdate() override;

    engine::Ref<engine::Text> countText;
    /// The item to use.
    engine::Ref<UIStorageItem> _listItemData;
    /// Seconds between the steps of a held button.
    float _space = 0.2f;

    int _curUseCount = 1;
    bool _isPointerDown = false;
    /// The step of the button that is held.
    int _pressBtnCount = 0;
    float _curTime = 0;
};

}  // namespace torvane
