#include "ui/core/ui_mgr.hpp"

#include <fmt/format.h>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/scene/destruction.hpp"
#include "game/common/game_util.hpp"
#include "ui/core/ui_tweens.hpp"

namespace torvane {
namespace {

using engine::SceneObject;
using engine::UiRect;

/// How far each half of the curtain travels to clear the screen.
constexpr float CurtainTravel = 1922;
constexpr float CurtainSeconds = 1;

const engine::RegisterComponents<UIMgr, UIWaitPanel> registration;

SceneObject* LoadUiTemplate(std::string_view name, SceneObject* parent) {
    SceneObject* object = GameUtil::LoadTemplate(fmt::format("{}{}", GG::AssetPath::UIPrefabPath, name), parent);
    if (object) object->SetName(std::string(name));
    return object;
}

}  // namespace

void UIMgr::FindRoot() {
    // Its own scene's: while that loads, the scene before it is still there.
    uiRoot = Owner().GetScene()->Holder().Find(GG::FixedObjectName::UIRootName);
    if (!uiRoot) uiRoot = engine::Scenes().FindObject(GG::FixedObjectName::UIRootName);
    uiMark = uiRoot ? uiRoot->Find(GG::FixedObjectName::UIMarkName) : nullptr;
}

BasePanel* UIMgr::Find(std::type_index type) const {
    for (const engine::Ref<BasePanel>& panel : panels) {
        if (BasePanel* live = panel.Get(); live && type == typeid(*live)) return live;
    }
    return nullptr;
}

BasePanel* UIMgr::Open(const std::type_info& type, std::any data, PanelCallback openCallBack) {
    if (BasePanel* open = Find(type)) return open;
    LockTouch();
    BasePanel* panel = nullptr;
    try {
        panel = LoadPanelAndInit(type, data);
    } catch (...) {
        UnlockTouch();
        throw;
    }

    if (!panel) {
        UnlockTouch();
    } else if (panel->isStack) {
        OpenStackPanel(std::move(data), ThenUnlock(std::move(openCallBack)), *panel);
    } else {
        OpenNormalPanel(ThenUnlock(std::move(openCallBack)), *panel);
    }
    return panel;
}

BasePanel* UIMgr::LoadPanelAndInit(const std::type_info& type, const std::any& data) {
    SceneObject* object = LoadUiTemplate(engine::ShortTypeName(type), uiRoot.Get());
    if (!object) return nullptr;
    BasePanel* panel = object->GetComponent<BasePanel>();
    try {
        if (!panel) throw std::logic_error(object->Name() + " holds no panel");
        if (typeid(*panel) != type) throw std::logic_error(object->Name() + " holds a panel of another class");
        InitPanel(*panel, data);
    } catch (...) {
        if (panel) RemovePanelLayer(*panel);
        object->SetActive(false);
        engine::Destroy(*object);
        throw;
    }
    return panel;
}

void UIMgr::InitPanel(BasePanel& panel, const std::any& data) {
    InitCanvasSet(panel.Owner(), panel);
    panel.OnInit(data);
    panels.emplace_back(panel);
}

void UIMgr::InitCanvasSet(SceneObject& object, BasePanel& panel) {
    RemovePanelLayer(panel);
    auto& canvas = object.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    panel.sortingLayer = panel.baseSortingLayer = GetSortLayer(panel.panelLayer);
    canvas.SetSortOrder(panel.sortingLayer);
}

void UIMgr::OpenNormalPanel(const PanelCallback& callback, BasePanel& panel) {
    panel.Owner().SetActive(true);
    panel.OnOpen(callback);
}

void UIMgr::OpenStackPanel(std::any data, const PanelCallback& callback, BasePanel& panel) {
    if (!stack.empty()) {
        panel.Owner().SetActive(false);
        HideStackPanel(*stack.back().panel, {});
        panel.Owner().SetActive(true);
    }
    stack.push_back({typeid(panel), panel, std::move(data), callback});
    panel.OnOpen(callback);
}

void UIMgr::HideStackPanel(BasePanel& panel, const PanelCallback& callback) {
    panel.OnDeactivate();
    panel.Owner().SetActive(false);
    if (callback) callback();
}

void UIMgr::ClosePanel(BasePanel& panel, PanelCallback finishCall) {
    // A second close during the exit animation would unlist a panel of that class that has opened since.
    const engine::Ref closing = panel;
    if (std::ranges::count(panels, closing) == 0) return;

    LockTouch();
    if (panel.isStack) {
        CloseStackPanel(panel, ThenUnlock(std::move(finishCall)));
    } else {
        CloseNormalPanel(panel, ThenUnlock(std::move(finishCall)));
    }
    RemovePanelLayer(panel);
    std::erase(panels, closing);
}

void UIMgr::CloseNormalPanel(BasePanel& panel, PanelCallback callback) {
    panel.OnClose([closing = engine::Ref(panel), callback = std::move(callback)] {
        callback();
        if (closing) engine::Destroy(closing->Owner());
    });
}

void UIMgr::CloseStackPanel(BasePanel& panel, PanelCallback callback) {
    panel.OnDeactivate();
    panel.OnClose([self = engine::Ref(this), closing = engine::Ref(panel), callback = std::move(callback)] {
        callback();
        if (closing) engine::Destroy(closing->Owner());
        if (!self || self->stack.empty()) return;
        self->stack.pop_back();
        if (self->stack.empty()) return;
        self->LockTouch();
        const StackUIData& top = self->stack.back();
        self->StackUIReOpen(top, top.callBack);
    });
}

void UIMgr::StackUIReOpen(const StackUIData& entry, const PanelCallback& callback) {
    BasePanel* panel = Find(entry.panelType);
    if (!panel) {
        UnlockTouch();
        throw std::logic_error("未找到指定UI");
    }
    panel->Owner().SetActive(true);
    panel->OnOpen(callback);
}

PanelCallback UIMgr::ThenUnlock(PanelCallback first) {
    return [self = engine::Ref(this), first = std::move(first)] {
        if (first) engine::Guarded(first);
        if (self) self->UnlockTouch();
    };
}

void UIMgr::CloseAllNormalPanel() {
    for (const auto open = panels; const auto& panel : open | std::views::drop(1) | std::views::reverse) {
        if (panel && panel->panelLayer == UILayer::Normal) panel->CloseSelf();
    }
}

int UIMgr::GetSortLayer(UILayer layer) {
    std::vector<int>& orders = layerSorts.at(static_cast<std::size_t>(layer));
    return orders.emplace_back(orders.back() + GG::UISortInitialValue::SortInterval);
}

void UIMgr::RemovePanelLayer(const BasePanel& panel) {
    std::vector<int>& orders = layerSorts.at(static_cast<std::size_t>(panel.panelLayer));
    const auto found = std::find(orders.begin() + 1, orders.end(), panel.sortingLayer);
    if (found != orders.end()) orders.erase(found);
}

void UIMgr::BringToFront(BasePanel& panel) {
    InitCanvasSet(panel.Owner(), panel);
}

void UIMgr::LockTouch() {
    if (!uiMark) FindRoot();
    if (uiMark) uiMark->SetActive(true);
}

void UIMgr::UnlockTouch() {
    if (uiMark) uiMark->SetActive(false);
}

void UIMgr::CreateLoadingPanel(bool hide) {
    SceneObject* curtain = LoadUiTemplate(LoadingAniName, uiRoot.Get());
    if (!curtain) return;
    auto& canvas = curtain->GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(GetSortLayer(UILayer::Top));
    curtain->GetOrAddComponent<engine::CanvasGroup>().SetAlpha(hide ? 0 : 1);
}

void UIMgr::LoadingPanelAni(bool open, float delay, PanelCallback onClose) {
    const engine::Ref<SceneObject> curtain = uiRoot->Find(LoadingAniName);
    if (!curtain) return engine::LogError("LoadingAni  null ");
    const auto finish = [curtain, open, onClose = std::move(onClose)] {
        if (open) engine::Destroy(*curtain);
        if (onClose) onClose();
    };

    SceneObject* top = curtain->Find("LoadingRoot/top");
    SceneObject* bottom = curtain->Find("LoadingRoot/bottom");
    if (!top || !bottom) {
        engine::LogError("LoadingAni Top or Bottom null ");
        return finish();
    }
    const auto slide = [open](SceneObject& half, float offScreen) {
        UiRect& rect = half.Require<UiRect>();
        const float closed = rect.AnchoredPosition().y;
        if (!open) Velmora::UIRectExtension::AnchorPosY(rect, offScreen);
        return TweenAnchorPosY(rect, open ? offScreen : closed, CurtainSeconds);
    };
    if (SceneObject* bar = bottom->Find("Slider"); bar && !open) bar->Require<engine::Slider>().SetValue(0);
    curtain->GetOrAddComponent<engine::CanvasGroup>().SetAlpha(1);
    engine::Sequence(*curtain)
        .AppendInterval(delay)
        .Append(slide(*top, CurtainTravel))
        .Join(slide(*bottom, -CurtainTravel))
        .OnComplete(finish);
}

void UIMgr::EnableWaiting(bool enable) {
    waitCount = std::max(0, waitCount + (enable ? 1 : -1));
    if (enable && !waitPanel) waitPanel = Open<UIWaitPanel>();
    if (waitPanel) waitPanel->Owner().SetActive(waitCount > 0);
    engine::LogInfo(fmt::format("<color=yellow>Login Mask = {}</color> {}", enable ? "True" : "False", waitCount));
}

}  // namespace torvane
