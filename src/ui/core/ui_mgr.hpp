#pragma once

#include <array>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/graphics/camera.hpp"
#include "game/common/game_screens.hpp"
#include "game/common/gg.hpp"
#include "game/common/scene_singleton_suicide.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// The overlay of `UIMgr::EnableWaiting`.
class UIWaitPanel final : public BasePanel {};

/// A panel on the stack, with what it was opened with.
struct StackUIData {
    std::type_index PanelType;
    engine::Ref<BasePanel> Panel;
    std::any PanelData;
    /// Runs again whenever the panel is shown again.
    PanelCallback CallBack;
};

/// Opens, finds and closes the screens of its scene, at most one of each class. It hands out their sort orders, blocks
/// touches while one animates, and draws the curtain that covers a scene switch. It is the rules' way to the screens
/// of its scene, from the moment it comes up.
class UIMgr final : public SceneSingletonSuicide<UIMgr>, public IGameScreens {
public:
    static constexpr std::string_view LoadingAniName = "LoadingPanelAni";
    static void Describe(engine::Fields<UIMgr>& fields) { fields.Add("UICamera", &UIMgr::UICamera); }

    /// Gives the open one as it is, without running the callback, when there is one. Null when the template is missing.
    template <class Panel>
    engine::Ref<Panel> Open(std::any data = {}, PanelCallback openCallBack = {}) {
        return static_cast<Panel*>(Open(typeid(Panel), std::move(data), std::move(openCallBack)));
    }

    /// Takes on a panel that stands in the scene already. Null when the object holds none of that class.
    template <class Panel>
    engine::Ref<Panel> InitPanel(engine::SceneObject& object, const std::any& data = {}) {
        auto* panel = object.GetComponent<Panel>();
        if (panel) InitPanel(*panel, data);
        return panel;
    }

    engine::SceneObject& UIRoot() const { return *_uiRoot; }

    /// Null from the moment that it begins to close.
    template <class Panel>
    engine::Ref<Panel> GetPanel() const {
        return static_cast<Panel*>(Find(typeid(Panel)));
    }

    /// The same, for an `if`: false, with `panel` null, when there is none.
    template <class Panel>
    bool GetPanel(engine::Ref<Panel>& panel) const {
        panel = GetPanel<Panel>();
        return static_cast<bool>(panel);
    }

    template <class Panel>
    void Close() {
        if (BasePanel* panel = Find(typeid(Panel))) ClosePanel(*panel);
    }

    /// `finishCall` runs when the exit animation has ended.
    void ClosePanel(BasePanel& panel, PanelCallback finishCall = {});
    /// Spares the panel that was opened first.
    void CloseAllNormalPanel();

    /// Reserves an order above all that are in use on the layer.
    int GetSortLayer(UILayer layer);
    void RemovePanelLayer(const BasePanel& panel);
    /// Trades the panel's order for one above all the others of its layer.
    void BringToFront(BasePanel& panel);

    /// A switch and not a counter: the first animation that ends unlocks.
    void LockTouch();
    void UnlockTouch();

    /// Puts up the curtain, closed, and with `hide` unseen until it is animated. A curtain that can't be loaded is
    /// logged, and no curtain stands.
    void CreateLoadingPanel(bool hide) override;
    /// Opens the curtain and destroys it, or closes it. With no curtain it logs and stops, unless the curtain couldn't
    /// be loaded: then what was to happen behind it happens at once.
    void LoadingPanelAni(bool open, float delay, PanelCallback onClose) override;

    void OpenGetItemsPanel(std::vector<int> getItems) override;
    /// Does nothing for a room that has no badge.
    void RefreshRoomFollow(int roomId) override;
    void CloseBuildRoomPanel() override;
    void LoadScene(const std::string& sceneName) override;

    /// Counts its requests.
    void EnableWaiting(bool enable);
    void ShowTipsPanel(std::string_view /*content*/) {}

    engine::Ref<engine::Camera> UICamera;

private:
    void OnInstanceInit() override;
    void FindRoot();

    BasePanel* Open(const std::type_info& type, std::any data, PanelCallback openCallBack);
    BasePanel* Find(std::type_index type) const;
    /// A template whose panel can't be set up goes again, and gives its order back.
    BasePanel* LoadPanelAndInit(const std::type_info& type, const std::any& data);
    void InitPanel(BasePanel& panel, const std::any& data);
    /// Gives the panel's canvas an order of its own above the others of its layer.
    void InitCanvasSet(engine::SceneObject& object, BasePanel& panel);
    void OpenNormalPanel(const PanelCallback& callback, BasePanel& panel);
    void OpenStackPanel(std::any data, const PanelCallback& callback, BasePanel& panel);
    void HideStackPanel(BasePanel& panel, const PanelCallback& callback);
    void CloseNormalPanel(BasePanel& panel, PanelCallback callback);
    /// Once it has gone, the panel below it on the stack shows again.
    void CloseStackPanel(BasePanel& panel, PanelCallback callback);
    /// Throws when the entry's panel has gone.
    void StackUIReOpen(const StackUIData& entry, const PanelCallback& callback);
    PanelCallback ThenUnlock(PanelCallback first);

    /// In the order of opening.
    std::vector<engine::Ref<BasePanel>> _allPanel;
    std::vector<StackUIData> _stackPanel;
    /// By layer, the orders in use after the layer's seed.
    std::array<std::vector<int>, 4> _panelCurrentLayerSort = {{{GG::UISortInitialValue::GroundStartSort},
                                                               {GG::UISortInitialValue::NormalStartSort},
                                                               {GG::UISortInitialValue::UpperStartSort},
                                                               {GG::UISortInitialValue::TopStartSort}}};
    engine::Ref<engine::SceneObject> _uiRoot;
    engine::Ref<engine::SceneObject> _uiMark;
    engine::Ref<UIWaitPanel> _waitPanel;
    int _waitCount = 0;
    /// The last curtain asked for couldn't be loaded.
    bool _curtainUnloadable = false;
};

}  // namespace torvane
