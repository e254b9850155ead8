#pragma once

#include "engine/canvas/button.hpp"
#include "engine/canvas/toggle.hpp"
#include "game/economy/room_system.hpp"
#include "gamedata/tables/map_tables.hpp"
#include "ui/roles/ui_role_card.hpp"
#include "ui/rooms/ui_room_tips_panel.hpp"

namespace torvane {

/// A built room: its income, its cycle, its worker and its upgrade. It is opened with the room's id, and holds the
/// camera on that room until it is closed.
class UIRoomPanel final : public BasePanel {
public:
    /// The preference that is 1 while upgrades go up to the next batch.
    static constexpr std::string_view LastSelect = "ROOM_LAST_SELECT_OPTION";
    static void Describe(engine::Fields<UIRoomPanel>& fields);

    void OnInit(const std::any& data) override;

    void OnClickUpgrade();
    void OnClickRole();
    void OnClickOneLv(bool isOn) { ChooseOption(isOn, false); }
    void OnClickMaxLv(bool isOn) { ChooseOption(isOn, true); }
    void OnClickAuto() { autoDiscRoot->SetActive(!autoDiscRoot->ActiveSelf()); }
    void OnClickClose();

private:
    void InitInfo();
    void SetLastSelect();
    void ChooseOption(bool isOn, bool chunk);
    void ShowWorker(int workerId);
    void ShowAutomation();
    /// Runs once the models have caught up with a change of worker.
    void AfterWorkerChange();
    void RefreshNextByCurMoney();
    void SetBar(engine::Image& bar, int curLv, int addLv) const;
    void ShowFlyEffect();
    void AtNextUpdate(void (UIRoomPanel::*step)());

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> roomDisc;
    engine::Ref<engine::Text> levelCur;
    engine::Ref<engine::Text> levelNext;
    engine::Ref<engine::Text> incomeCur;
    engine::Ref<engine::Text> incomeNext;
    engine::Ref<engine::Text> incomeTime;
    engine::Ref<engine::Text> incomeUpgrade;
    engine::Ref<engine::Text> upgradeCost;
    engine::Ref<engine::Text> isAuto;
    /// Shown while the room is below its automation level.
    engine::Ref<engine::SceneObject> isAutoImage;
    engine::Ref<engine::Image> levelBar;
    engine::Ref<engine::Image> levelBarNext;
    engine::Ref<UIRoleCard> uiRoleCard;
    engine::Ref<engine::SceneObject> uiRoleCardEmpty;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::SceneObject> upgradeFreezeBtn;
    engine::Ref<engine::Image> jobIcon;
    engine::Ref<engine::Image> jobIconHead;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::SceneObject> autoDiscRoot;
    engine::Ref<engine::Text> autoDiscText;
    engine::Ref<engine::Toggle> selectToggle;

    int _roomId = 0;
    std::shared_ptr<RoomDataS> _roomData;
    RowPtr<RoomTemplate> _roomTemplate;
    bool _isChunk = false;
    int _chunkSize = 30;
    RoomUpgradeInfo _upgradeInfo;
    /// What the worker shown before gave, for the tips of a change.
    std::optional<GiantNum> _lastIncome;
    std::optional<GiantNum> _lastCost;
    float _lastTime = 0;
    bool _lastAuto = false;
    std::optional<GiantNum> _lastRoomUpgradeIncome;
    /// False until the worker has been shown once, so that opening the screen shows no tips.
    bool _isFirstCalculate = false;
};

}  // namespace torvane
