#include "ui/core/ui_mgr.hpp"

#include <fmt/format.h>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/scene/destruction.hpp"
#include "game/common/game_util.hpp"
#include "game/common/torvane.hpp"
#include "ui/core/ui_tweens.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/rewards/ui_get_items_panel.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"
#include "ui/scenes/scene_controller.hpp"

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

void UIMgr::OnInstanceInit() {
    FindRoot();
    // A purchase is granted in whatever scene the store reports it, a battle's too, and its reward screen with it. A
    // second manager is on its way out, and must not take the screens' place from the one that stays.
    if (mInstance.Get() == this) IGameScreens::Show(*this);
}

void UIMgr::FindRoot() {
    // Its own scene's: while that loads, the scene before it is still there.
    _uiRoot = Owner().GetScene()->Holder().Find(GG::FixedObjectName::UIRootName);
    if (!_uiRoot) _uiRoot = engine::Scenes().FindObject(GG::FixedObjectName::UIRootName);
    _uiMark = _uiRoot ? _uiRoot->Find(GG::FixedObjectName::UIMarkName) : nullptr;
}

BasePanel* UIMgr::Find(std::type_index type) const {
    for (const engine::Ref<BasePanel>& panel : _allPanel) {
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
    SceneObject* object = LoadUiTemplate(engine::ShortTypeName(type), _uiRoot.Get());
    if (!object) return nullptr;
    BasePanel* panel = object->GetComponent<BasePanel>();
    // A template without a panel has nothing to set up, and one with a panel of another class would be listed under
    // that class, where neither a look-up nor the close of this one would find it.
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
    _allPanel.emplace_back(panel);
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
    StackUIData entry{typeid(panel), panel, std::move(data), callback};
    if (_stackPanel.empty()) {
        _stackPanel.push_back(std::move(entry));
        panel.OnOpen(callback);
        return;
    }
    panel.Owner().SetActive(false);
    HideStackPanel(*_stackPanel.back().Panel, {});
    panel.Owner().SetActive(true);
    panel.OnOpen(callback);
    _stackPanel.push_back(std::move(entry));
}

void UIMgr::HideStackPanel(BasePanel& panel, const PanelCallback& callback) {
    panel.OnDeactivate();
    panel.Owner().SetActive(false);
    if (callback) callback();
}

void UIMgr::ClosePanel(BasePanel& panel, PanelCallback finishCall) {
    // A second close during the exit animation would unlist a panel of that class that has opened since.
    const engine::Ref closing = panel;
    if (std::ranges::count(_allPanel, closing) == 0) return;

    LockTouch();
    if (panel.isStack) {
        CloseStackPanel(panel, ThenUnlock(std::move(finishCall)));
    } else {
        CloseNormalPanel(panel, ThenUnlock(std::move(finishCall)));
    }
    RemovePanelLayer(panel);
    std::erase(_allPanel, closing);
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
        if (!self || self->_stackPanel.empty()) return;
        self->_stackPanel.pop_back();
        if (self->_stackPanel.empty()) return;
        self->LockTouch();
        const StackUIData& top = self->_stackPanel.back();
        self->StackUIReOpen(top, top.CallBack);
    });
}

void UIMgr::StackUIReOpen(const StackUIData& entry, const PanelCallback& callback) {
    BasePanel* panel = Find(entry.PanelType);
    if (!panel) {
        UnlockTouch();
        throw std::logic_error("未找到指定UI");
    }
    panel->Owner().SetActive(true);
    panel->OnOpen(callback);
}

PanelCallback UIMgr::ThenUnlock(PanelCallback first) {
    return [self = engine::Ref(this), first = std::move(first)] {
        // What a callback throws is logged: had it gone on, the blocker would have stayed up, and every touch with it.
        if (first) engine::Guarded(first);
        if (self) self->UnlockTouch();
    };
}

void UIMgr::CloseAllNormalPanel() {
    if (_panelCurrentLayerSort.at(static_cast<std::size_t>(UILayer::Normal)).size() <= 1) return;
    for (const auto open = _allPanel; const auto& panel : open | std::views::drop(1) | std::views::reverse) {
        if (panel && panel->panelLayer == UILayer::Normal) panel->CloseSelf();
    }
}

int UIMgr::GetSortLayer(UILayer layer) {
    std::vector<int>& orders = _panelCurrentLayerSort.at(static_cast<std::size_t>(layer));
    return orders.emplace_back(orders.back() + GG::UISortInitialValue::SortInterval);
}

void UIMgr::RemovePanelLayer(const BasePanel& panel) {
    std::vector<int>& orders = _panelCurrentLayerSort.at(static_cast<std::size_t>(panel.panelLayer));
    const auto found = std::find(orders.begin() + 1, orders.end(), panel.sortingLayer);
    if (found != orders.end()) orders.erase(found);
}

void UIMgr::BringToFront(BasePanel& panel) {
    InitCanvasSet(panel.Owner(), panel);
}

void UIMgr::LockTouch() {
    if (!_uiMark) FindRoot();
    if (_uiMark) _uiMark->SetActive(true);
}

void UIMgr::UnlockTouch() {
    if (_uiMark) _uiMark->SetActive(false);
}

void UIMgr::OpenGetItemsPanel(std::vector<int> getItems) {
    Open<UIGetItemsPanel>(UIGetItemsPanelData{std::move(getItems)});
}

void UIMgr::RefreshRoomFollow(int roomId) {
    // A battle's screens have no badges, and a room's badge is made as its room comes up.
    const engine::Ref<UIFollowPanel> follows = GetPanel<UIFollowPanel>();
    if (!follows) return;
    const auto badge = follows->RoomFollows().find(roomId);
    if (badge != follows->RoomFollows().end() && badge->second) badge->second->RefreshState();
}

void UIMgr::CloseBuildRoomPanel() {
    Close<UIBuildRoomPanel>();
}

void UIMgr::LoadScene(const std::string& sceneName) {
    SceneController::Instance()->LoadScene(sceneName);
}

void UIMgr::CreateLoadingPanel(bool hide) {
    SceneObject* curtain = LoadUiTemplate(LoadingAniName, _uiRoot.Get());
    _curtainUnloadable = !curtain;
    // The screens stay uncovered: a change of scene goes ahead without a curtain rather than not at all.
    if (!curtain)
        return engine::LogError(fmt::format("{} can't be loaded: no curtain covers the screen", LoadingAniName));
    auto& canvas = curtain->GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(GetSortLayer(UILayer::Top));
    auto& group = curtain->GetOrAddComponent<engine::CanvasGroup>();
    if (hide) group.SetAlpha(0);
}

void UIMgr::LoadingPanelAni(bool open, float delay, PanelCallback onClose) {
    const engine::Ref<SceneObject> curtain = _uiRoot ? _uiRoot->Find(LoadingAniName) : nullptr;
    if (!curtain) {
        engine::LogError("LoadingAni  null ");
        // Behind a curtain that couldn't be loaded the game would wait for good, in a battle that is over or on a map
        // that has been finished.
        if (_curtainUnloadable && onClose) onClose();
        return;
    }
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
    if (enable) {
        ++_waitCount;
        if (!_waitPanel) {
            _waitPanel = Open<UIWaitPanel>();
        } else if (!_waitPanel->Owner().ActiveSelf()) {
            _waitPanel->Owner().SetActive(true);
        }
    } else {
        _waitCount = std::max(_waitCount - 1, 0);
        if (_waitPanel && _waitCount == 0) _waitPanel->Owner().SetActive(false);
    }
    engine::LogInfo(fmt::format("<color=yellow>Login Mask = {}</color> {}", enable ? "True" : "False", _waitCount));
}

}  // namespace torvane
