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
        OpenStackPanel(*panel, std::move(data), ThenUnlock(std::move(openCallBack)));
    } else {
        panel->Owner().SetActive(true);
        panel->OnOpen(ThenUnlock(std::move(openCallBack)));
    }
    return panel;
}

BasePanel* UIMgr::LoadPanelAndInit(const std::type_info& type, const std::any& data) {
    SceneObject* object = LoadUiTemplate(engine::ShortTypeName(type), uiRoot.Get());
    if (!object) return nullptr;
    BasePanel& panel = object->Require<BasePanel>();
    if (typeid(panel) != type) throw std::logic_error(object->Name() + " holds a panel of another class");
    InitPanel(panel, data);
    return &panel;
}

void UIMgr::InitPanel(BasePanel& panel, const std::any& data) {
    BringToFront(panel);
    panel.OnInit(data);
    panels.emplace_back(panel);
}

void UIMgr::OpenStackPanel(BasePanel& panel, std::any data, const PanelCallback& callback) {
    if (!stack.empty()) {
        panel.Owner().SetActive(false);
        stack.back().panel->OnDeactivate();
        stack.back().panel->Owner().SetActive(false);
        panel.Owner().SetActive(true);
    }
    stack.push_back({typeid(panel), panel, std::move(data), callback});
    panel.OnOpen(callback);
}

void UIMgr::ClosePanel(BasePanel& panel, PanelCallback finishCall) {
    // A second close during the exit animation would unlist a panel of that class that has opened since.
    const engine::Ref closing = panel;
    if (std::ranges::count(panels, closing) == 0) return;

    LockTouch();
    if (panel.isStack) panel.OnDeactivate();
    panel.OnClose(
        [self = engine::Ref(this), closing, isStack = panel.isStack, finish = ThenUnlock(std::move(finishCall))] {
            finish();
            if (closing) engine::Destroy(closing->Owner());
            if (isStack && self && !self->stack.empty()) {
                self->stack.pop_back();
                self->ReopenStackTop();
            }
        });
    RemovePanelLayer(panel);
    std::erase(panels, closing);
}

void UIMgr::ReopenStackTop() {
    if (stack.empty()) return;
    BasePanel* panel = Find(stack.back().panelType);
    if (!panel) throw std::logic_error("未找到指定UI");
    LockTouch();
    panel->Owner().SetActive(true);
    panel->OnOpen(stack.back().callBack);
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
    RemovePanelLayer(panel);
    panel.sortingLayer = panel.baseSortingLayer = GetSortLayer(panel.panelLayer);
    panel.ResetSortLayer();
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
