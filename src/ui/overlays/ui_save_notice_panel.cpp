/*
 * Shows the text it was opened with, fades in, waits on a timer, then fades out and closes.
 */
#include "ui/overlays/ui_save_notice_panel.hpp"

#include "framework/core/timer_system.hpp"
#include "ui/core/ui_tweens.hpp"

namespace torvane {
namespace {

constexpr float FadeSeconds = 0.3f;
/// Long enough to read two lines.
constexpr float ShownSeconds = 5;

const engine::RegisterComponents<UISaveNoticePanel> registration;

}  // namespace

void UISaveNoticePanel::Describe(engine::Fields<UISaveNoticePanel>& fields) {
    using Self = UISaveNoticePanel;
    fields.Inherit<BasePanel>().Add("textNotice", &Self::textNotice).Add("canvasGroup", &Self::canvasGroup);
}

void UISaveNoticePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // The data must hold a std::string; a string literal passed as a pointer would throw
    // std::bad_any_cast.
    textNotice->SetText(std::any_cast<const std::string&>(data));
    TweenAlpha(*canvasGroup, 0, FadeSeconds).From();
    // The wait counts from opening and includes the fade in: the fade out starts at 5 s and ends
    // at about 5.3 s.
    GetSystem<Velmora::TimerSystem>()
        ->AddDelayTask(ShownSeconds, [this] { PlayOutAnim(); })
        .UnRegisterWhenObjectDestroyed(*this);
}

void UISaveNoticePanel::PlayOutAnim() {
    engine::Sequence(*this).Append(TweenAlpha(*canvasGroup, 0, FadeSeconds)).OnComplete([this] { CloseSelf(); });
}

}  // namespace torvane
