/*
 * Keeps the balances, the income and the task rows in step with the game's systems, and sends
 * rewards flying to their counters. OnInit fetches the income suffix and the room system, then
 * InitTop ties the texts to the data and InitTask fills the rows and the total bar. Later changes
 * of balance or income arrive through those ties, while a replaced task comes in through
 * RefreshTask. For a reward, ShowFlyEffect picks the counter and the template, and FlyEffect2D
 * creates pieces that destroy themselves on arrival.
 */
#include "ui/main/ui_main_panel.hpp"

#include <numbers>

#include "base/settings/setting_asset.hpp"
#include "engine/core/random.hpp"
#include "engine/motion/tweens.hpp"
#include "game/common/game_util.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "native/ov_native.hpp"
#include "ui/core/bar_share.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/tasks/ui_task_map_panel.hpp"

namespace torvane {
namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Vec3;

constexpr int FlyPieces = 10;
/// Both in the units of the UI camera's world.
constexpr float ScatterRadius = 10;
constexpr float ScatterJitter = 3;
constexpr float ScatterScale = 1.7f;
constexpr float LegSeconds = 0.4f;
/// Each piece takes this much longer to scatter than the one before, and waits a quarter of it.
constexpr float StaggerSeconds = 0.02f;

const engine::RegisterComponents<UIMainPanel> registration;

// Gives a point on a ring, where turn is the share of a full circle. A turn of 0.25 points
// straight up, to about (0, 10), and the jitter then moves x and y separately by up to 3 either
// way.
Vec3 ScatterOffset(float turn) {
    const float angle = 2 * std::numbers::pi_v<float> * turn;
    const auto jitter = [] { return engine::Random().Range(-ScatterJitter, ScatterJitter); };
    return {ScatterRadius * std::cos(angle) + jitter(), ScatterRadius * std::sin(angle) + jitter(), 0};
}

// Runs in two legs: out to the scatter point while growing to 1.7, then to the end while shrinking
// to 1. Join plays the scaling alongside the move appended just before it. The last of ten pieces
// has a stagger of 0.18, so it waits 0.045 s, scatters for 0.58 s and gathers for 0.4 s, 1.025 s
// in all.
void Fly(SceneObject& piece, Vec3 scatter, Vec3 end, float stagger) {
    engine::Sequence(piece)
        .AppendInterval(stagger * 0.25f)
        .Append(engine::TweenMove(piece, scatter, stagger + LegSeconds).SetEase(Ease::OutCubic))
        .Join(engine::TweenScale(piece, Vec3(ScatterScale), stagger + LegSeconds).SetEase(Ease::OutCubic))
        .Append(engine::TweenMove(piece, end, LegSeconds).SetEase(Ease::InOutSine))
        .Join(engine::TweenScale(piece, Vec3(1), LegSeconds).SetEase(Ease::InOutSine))
        .AppendCallback([&piece] { engine::Destroy(piece); });
}

}  // namespace

void UIMainPanel::Describe(engine::Fields<UIMainPanel>& fields) {
    using Self = UIMainPanel;
    fields.Inherit<BasePanel>().Add("textMoney", &Self::textMoney).Add("textIncome", &Self::textIncome);
    fields.Add("textMetal", &Self::textMetal).Add("textGem", &Self::textGem);
    fields.Add("moneyTrs", &Self::moneyTrs).Add("metalTrs", &Self::metalTrs).Add("gemTrs", &Self::gemTrs);
    fields.Add("buttonGo", &Self::buttonGo).Add("taskListRoot", &Self::taskListRoot);
    fields.Add("taskBarText", &Self::taskBarText).Add("taskBar", &Self::taskBar);
    fields.Add("flyItemMoney", &Self::flyItemMoney)
        .Add("flyItemMetal", &Self::flyItemMetal)
        .Add("flyItemGem", &Self::flyItemGem);
    fields.Handler("GetAllIncome", &Self::GetAllIncome).Handler("OnClickMapBtn", &Self::OnClickMapBtn);
    fields.Handler("GoldFingerOnClick", &Self::GoldFingerOnClick).Handler("TestScene", &Self::TestScene);
}

void UIMainPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // This and the room system must be set before InitTop, which writes the income text from both.
    _mStr = GameUtil::GetLanguage("17");
    _roomSystem = GetSystem<RoomSystem>();
    InitTop();
    InitTask();
}

void UIMainPanel::InitTop() {
    UserDataS& user = GetSystem<UserSystem>()->UserData();
    Bind(user.Money, [this](GiantNum money) { textMoney->SetText(money.NumText()); });
    Bind(user.Material, [this](GiantNum metal) { textMetal->SetText(metal.NumText()); });
    Bind(user.Gem, [this](std::int64_t gems) { textGem->SetText(std::to_string(gems)); });

    const auto recalculate = [this] { CalculateAllIncome(); };
    // The watches go on the rooms that the dictionary holds at this moment, so it must be filled
    // before the panel is initialised.
    for (const auto& [roomId, room] : _roomSystem->RoomDataDic) {
        Watch(room->CurIncome, recalculate);
        Watch(room->CurTarTime, recalculate);
        Watch(room->IsBuild, recalculate);
    }
    // Gives the text its first value without waiting for a room to change.
    recalculate();
}

void UIMainPanel::CalculateAllIncome() {
    textIncome->SetText(fmt::format("{}/{}", _roomSystem->GetAllRoomIncome().NumText(), _mStr));
}

void UIMainPanel::InitTask() {
    InitTaskList();
    InitTaskBar();
}

void UIMainPanel::InitTaskList() {
    _taskSystem = GetSystem<TaskSystem>();
    // Row numbers are taken from the size of this list, so a repeated run must begin with it
    // empty.
    _taskItems.clear();
    const auto& tasks = _taskSystem->ActiveTasks;
    for (const SceneObject* child : taskListRoot->Children()) {
        auto& row = child->Require<UIMainTaskItem>();
        _taskItems.emplace_back(row);
        // The row passes this on to the detail dialog when it is clicked.
        row.content = this;
        // The row is already in the list, so size less one is its own slot: the first row makes
        // the size 1 and takes task 0. There must be an active task for each child of the root.
        row.Init(tasks.at(_taskItems.size() - 1));
    }
}

// The index names both the row and the active task. A negative one becomes a huge unsigned number,
// which at() rejects with an exception.
void UIMainPanel::RefreshTask(int idx) {
    const auto slot = static_cast<std::size_t>(idx);
    _taskItems.at(slot)->Init(_taskSystem->ActiveTasks.at(slot));
    InitTaskBar();
}

void UIMainPanel::InitTaskBar() {
    const auto [done, total] = _taskSystem->GetTaskTotalProgress();
    taskBarText->SetText(fmt::format("{}/{}", done, total));
    taskBar->SetFillAmount(BarShare(static_cast<float>(done), static_cast<float>(total)));
}

void UIMainPanel::SortPanelToTop(bool enable, int layer) {
    buttonGo->SetActive(!enable);
    // The layer matters only here; switching off ignores it and goes back through ResetSortLayer.
    if (enable) return SetSortLayer(layer);
    ResetSortLayer();
}

void UIMainPanel::ShowFlyEffect(Vec3 formPos, int type) {
    // The counter's position is read once, at the start, so the pieces head for where it stood
    // then.
    const auto flyTo = [&](const SceneObject& counter, SceneObject& flyItem) {
        FlyEffect2D(formPos, FlyPieces, counter.GetTransform().Position(), flyItem, false);
    };
    // The kinds begin at 1, so 0 ends in the default branch, as does anything above 3.
    switch (static_cast<FlyType>(type)) {
        case FlyType::Money: return flyTo(*moneyTrs, *flyItemMoney);
        case FlyType::Metal: return flyTo(*metalTrs, *flyItemMetal);
        case FlyType::Gem: return flyTo(*gemTrs, *flyItemGem);
        default: return;
    }
}

void UIMainPanel::FlyEffect2D(Vec3 fromLocalPos, int creatCount, Vec3 endPos, SceneObject& flyItem, bool fromCenter) {
    // With fromCenter the given point is ignored and the pieces start from the panel's own
    // position.
    const Vec3 start = fromCenter ? GetTransform().Position() : fromLocalPos;
    // A count of zero or less creates nothing, so the division by it below is not reached. With
    // ten pieces, number 3 gets a turn of 0.3, or 108 degrees, and a stagger of 0.06 s.
    for (int i = 0; i < creatCount; ++i) {
        SceneObject& piece = SceneObject::Instantiate(flyItem, flyItem.Parent());
        // A copy takes over the active state of its template, which may itself be kept hidden.
        piece.SetActive(true);
        piece.GetTransform().SetPosition(start);
        const auto index = static_cast<float>(i);
        Vec3 scatter = start + ScatterOffset(index / static_cast<float>(creatCount));
        scatter.z = 0;
        Fly(piece, scatter, endPos, StaggerSeconds * index);
    }
}

void UIMainPanel::GetAllIncome() {
    SendCommand<RoomGetAllIncomeCmd>();
}

void UIMainPanel::OnClickMapBtn() {
    if (ORVIK::OVNative::Instance().GetDeviceUID() != ORVIK::SettingReader::AssetObject().developerDeviceId) return;
    UIMgr::Instance().Open<UITaskMapPanel>();
}

}  // namespace torvane
