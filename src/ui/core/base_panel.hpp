#pragma once

#include <any>
#include <functional>

#include "engine/canvas/ui_rect.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

enum class UILayer { Ground, Normal, Upper, Top };

enum class UIAnimType {
    None,
    ScaleZeroToOne,
    ScaleOneToZero,
    MoveBottomToTop,
    MoveTopToBottom,
    MiddleToSide,
    SideToMiddle,
};

/// May be empty.
using PanelCallback = std::function<void()>;

/// The base of every screen. `UIMgr` makes one from the template that is named after its class, and destroys it when it
/// has closed.
class BasePanel : public GameBehaviour {
public:
    static void Describe(engine::Fields<BasePanel>& fields);

    /// Once, before it opens.
    virtual void OnInit(const std::any& data);
    virtual void OnOpen(PanelCallback openCallBack);
    /// Before a stack panel is hidden or closed, and whenever the object is deactivated or destroyed.
    virtual void OnDeactivate() {}
    virtual void OnClose(PanelCallback closeCallBack);
    /// Declared as a handler, for close buttons.
    virtual void CloseSelf() { CloseSelfWithCallBack({}); }
    virtual void CloseSelfWithCallBack(PanelCallback callback);

    /// Lifts or lowers the panel for a while; the order that the manager reserved stays reserved.
    void SetSortLayer(int order);
    void ResetSortLayer() { SetSortLayer(baseSortingLayer); }

    UILayer panelLayer = UILayer::Normal;
    /// Of the stack panels, only the one opened last is shown.
    bool isStack = false;
    int sortingLayer = 0;
    int baseSortingLayer = 0;

protected:
    virtual void ConvertData(const std::any& /*data*/) {}
    virtual void OnPlayOpenEffect(PanelCallback finishCallback);
    virtual void OnPlayExitEffect(PanelCallback finishCallback);
    void OnDisabled() override { OnDeactivate(); }

    /// The callback waits for the motion, and not for the fade beside it.
    void PlayAnim(UIAnimType animType, PanelCallback finishCallback);

    engine::Ref<engine::UiRect> animNote;
    bool showOpenEffect = false;
    UIAnimType openAnimType = UIAnimType::None;
    bool showExitEffect = false;
    UIAnimType exitAnimType = UIAnimType::None;
    bool showFadeEffect = false;
    std::any panelData;

private:
    void PlayAnimIfAny(UIAnimType animType, PanelCallback finishCallback);
};

}  // namespace torvane
