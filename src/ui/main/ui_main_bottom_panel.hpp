#pragma once

#include "ui/core/base_panel.hpp"

namespace torvane {

/// The tab bar, which switches between the street and the full-screen panels. A tab's first child is its selected look
/// and its second the other one.
class UIMainBottomPanel final : public BasePanel {
public:
    using Tab = engine::Ref<engine::SceneObject>;

    static void Describe(engine::Fields<UIMainBottomPanel>& fields);

    /// Closes the full-screen panel, or without one the room screen.
    void OnClickStreetBtn(Tab btn);
    void OnClickRoleBtn(Tab btn);
    void OnClickRoleBtn() { OnClickRoleBtn(roleBtnRoot); }
    /// These two act only in development mode.
    void OnClickBagBtn(Tab btn);
    void OnClickShopBtn(Tab btn);

private:
    /// False for a panel that hides itself in place of closing, too.
    bool IsLastPanelShown() const { return _lastPanel && _lastPanel->Owner().ActiveSelf(); }
    void CloseLast();
    void PlayAnim(Tab btn);

    /// Slides under the selected tab.
    engine::Ref<engine::SceneObject> btnAnimTrans;
    Tab lastSelectBtn;
    Tab roleBtnRoot;
    engine::Ref<BasePanel> _lastPanel;
};

}  // namespace torvane
