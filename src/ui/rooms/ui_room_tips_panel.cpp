/*
 * Shows what a change of worker did to a room, then removes itself. OnInit copies the before and
 * after values, LinesOf turns the real differences into text, and InitItem clones one line object
 * for each. The same call starts the entry animation and a timer; the timer starts the exit
 * animation, whose end closes the panel.
 */
#include "ui/rooms/ui_room_tips_panel.hpp"

#include "framework/core/timer_system.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "ui/core/number_text.hpp"
#include "ui/core/ui_tweens.hpp"

namespace torvane {
namespace {

using GameUtil::GetLanguage;
using namespace GG::TextSprite;

constexpr float MoveSeconds = 0.3f;
// Counted from the start of the entry animation, so the lines stand still for about 1.2 seconds,
// and the panel closes after about 1.8.
constexpr float ShownSeconds = 1.5f;
constexpr float SmallestTimeChange = 0.1f;

const engine::RegisterComponents<UIRoomTipsPanel> registration;

/// The arrow says whether the change is for the better, whichever way the number went.
std::string Line(std::string_view key, std::string_view icon, std::string_view last, bool better,
                 std::string_view current) {
    return fmt::format("{}{}{}{}{}", GetLanguage(key), icon, last, better ? Up : Down, current);
}

// Without an earlier value there is nothing to compare, so no line appears. A true result also
// means that `last` may be dereferenced.
bool Differs(const std::optional<GiantNum>& last, GiantNum current) {
    return last && (*last < current || *last > current);
}

std::vector<std::string> LinesOf(const UIRoomTipsPanelData& change) {
    std::vector<std::string> lines;
    if (const auto& last = change.LastIncome; Differs(last, change.CurIncome)) {
        lines.push_back(Line("1026", Money, last->NumText(), *last < change.CurIncome, change.CurIncome.NumText()));
    }
    if (change.LastAuto != change.CurAuto) {
        const auto mode = [](bool manual) { return GetLanguage(manual ? "1024" : "1023"); };
        // The flags mean manual work, so a change from true to false is the improvement and gets
        // the Up arrow.
        lines.push_back(Line("1027", Auto, mode(change.LastAuto), !change.CurAuto, mode(change.CurAuto)));
    }
    // Small shifts are left out: 5.0 to 5.05 gives no line, while 5.0 to 4.5 gives one with the Up
    // arrow, since less time is better.
    if (std::abs(change.LastTime - change.CurTime) > SmallestTimeChange) {
        lines.push_back(Line("1028", Time, HundredthsText(change.LastTime), change.LastTime > change.CurTime,
                             HundredthsText(change.CurTime)));
    }
    if (const auto& last = change.LastCost; Differs(last, change.CurCost)) {
        // Here the comparison is turned round against income: a lower cost is the better one.
        lines.push_back(Line("1038", Money, last->NumText(), *last > change.CurCost, change.CurCost.NumText()));
    }
    return lines;
}

}  // namespace

void UIRoomTipsPanel::Describe(engine::Fields<UIRoomTipsPanel>& fields) {
    using Self = UIRoomTipsPanel;
    fields.Inherit<BasePanel>().Add("textCost", &Self::textCost).Add("item", &Self::item).Add("root", &Self::root);
    fields.Add("canvasGroup", &Self::canvasGroup);
}

void UIRoomTipsPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _changeData = std::any_cast<const UIRoomTipsPanelData&>(data);
    InitItem();
}

void UIRoomTipsPanel::InitItem() {
    for (const auto lines = LinesOf(_changeData); const std::string& line : lines | std::views::reverse) {
        // `textCost` belongs to the template, so the text must be set before the template is
        // cloned. Each clone keeps its own line.
        textCost->SetText(line);
        engine::SceneObject::Instantiate(*item, root.Get()).SetActive(true);
    }
    PlayInAnim();
    // Drops a close still pending from an earlier call, which would otherwise cut the new lines
    // short.
    _delayTask.UnRegister();
    _delayTask = GetSystem<Velmora::TimerSystem>()->AddDelayTask(ShownSeconds, [this] { PlayOutAnim(); });
    // The task captures `this`, so it must not outlive the panel.
    _delayTask.UnRegisterWhenObjectDestroyed(*this);
}

void UIRoomTipsPanel::PlayInAnim() {
    TweenAlpha(*canvasGroup, 0, MoveSeconds).From();
    engine::TweenLocalMoveY(canvasGroup->Owner(), 400, MoveSeconds).From();
}

void UIRoomTipsPanel::PlayOutAnim() {
    // Fade and move run together, and the panel closes once both are done.
    engine::Sequence(*this)
        .Append(TweenAlpha(*canvasGroup, 0, MoveSeconds))
        .Join(engine::TweenLocalMoveY(canvasGroup->Owner(), 100, MoveSeconds))
        .OnComplete([this] { CloseSelf(); });
}

}  // namespace torvane
