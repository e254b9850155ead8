/*
 * Runs a panel's opening and closing, and the motions that go with them. OnOpen and OnClose either
 * run their callback at once or hand it to an effect, which becomes responsible for running it.
 * The stock effects play a motion on `animNote`, picked by type in StartMotion, with an optional
 * fade beside it.
 */
#include "ui/core/base_panel.hpp"

#include "engine/canvas/canvas.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/core/ui_tweens.hpp"

namespace torvane {
namespace {

using engine::Tween;
using engine::UiRect;
using engine::Vec3;

constexpr float ScaleSeconds = 0.3f;
constexpr float MoveSeconds = 0.2f;
constexpr float FadeSeconds = 0.2f;
constexpr float FoldedWidth = 380;

void ShowChildren(const UiRect& node, bool shown) {
    for (int i = 0; i < node.Owner().ChildCount(); ++i) node.Owner().Child(i).SetActive(shown);
}

Tween Scale(UiRect& node, float from, float to) {
    // Set at once, so the node isn't seen at its old scale before the tween's first step.
    node.GetTransform().SetLocalScale(Vec3(from));
    return engine::TweenScale(node.Owner(), Vec3(to), ScaleSeconds);
}

Tween Fold(UiRect& node) {
    ShowChildren(node, false);
    return TweenSizeDelta(node, {FoldedWidth, node.SizeDelta().y}, MoveSeconds);
}

Tween StartMotion(UiRect& node, UIAnimType type) {
    switch (type) {
        // OutBack overshoots 1 a little before it settles there.
        case UIAnimType::ScaleZeroToOne: return Scale(node, 0, 1).SetEase(engine::Ease::OutBack);
        case UIAnimType::ScaleOneToZero: return Scale(node, 1, 0);
        case UIAnimType::MoveBottomToTop:
            // Rises from -300 past its resting place to 30, then settles at 0 in 0.25 seconds
            // altogether; a node laid out elsewhere still ends at 0, 0.
            node.SetAnchoredPosition({0, -300});
            return engine::Sequence(node)
                .Append(TweenAnchorPosY(node, 30, MoveSeconds))
                .Append(TweenAnchorPosY(node, 0, 0.05f));
        case UIAnimType::MoveTopToBottom: return TweenAnchorPosY(node, -600, MoveSeconds).SetRelative();
        case UIAnimType::MiddleToSide:
            // From turns the fold round: the width grows from 380 to what it was, and the children
            // stay hidden until it has. The callback holds the node by reference, so the node must
            // outlive the sequence.
            return engine::Sequence(node).Append(Fold(node).From()).AppendCallback([&node] {
                ShowChildren(node, true);
            });
        case UIAnimType::SideToMiddle: return Fold(node);
        default: return {};
    }
}

}  // namespace

void BasePanel::Describe(engine::Fields<BasePanel>& fields) {
    fields.Add("panelLayer", &BasePanel::panelLayer).Add("isStack", &BasePanel::isStack);
    fields.Add("animNote", &BasePanel::animNote).Add("showFadeEffect", &BasePanel::showFadeEffect);
    fields.Add("showOpenEffect", &BasePanel::showOpenEffect).Add("openAnimType", &BasePanel::openAnimType);
    fields.Add("showExitEffect", &BasePanel::showExitEffect).Add("exitAnimType", &BasePanel::exitAnimType);
    fields.Handler("CloseSelf", &BasePanel::CloseSelf);
}

void BasePanel::OnInit(const std::any& data) {
    // Kept before the conversion, so an override of ConvertData can already read `panelData`.
    panelData = data;
    ConvertData(data);
}

void BasePanel::OnOpen(PanelCallback openCallBack) {
    if (showOpenEffect) return OnPlayOpenEffect(std::move(openCallBack));
    if (openCallBack) openCallBack();
}

void BasePanel::OnClose(PanelCallback closeCallBack) {
    if (showExitEffect) return OnPlayExitEffect(std::move(closeCallBack));
    if (closeCallBack) closeCallBack();
}

void BasePanel::CloseSelfWithCallBack(PanelCallback callback) {
    UIMgr::Instance().ClosePanel(*this, std::move(callback));
}

void BasePanel::OnPlayOpenEffect(PanelCallback finishCallback) {
    PlayAnimIfAny(openAnimType, std::move(finishCallback));
}

void BasePanel::OnPlayExitEffect(PanelCallback finishCallback) {
    PlayAnimIfAny(exitAnimType, std::move(finishCallback));
}

// Without a type or an `animNote` the callback runs at once, and there is no fade either.
void BasePanel::PlayAnimIfAny(UIAnimType animType, PanelCallback finishCallback) {
    if (animType != UIAnimType::None && animNote) return PlayAnim(animType, std::move(finishCallback));
    if (finishCallback) finishCallback();
}

void BasePanel::PlayAnim(UIAnimType animType, PanelCallback finishCallback) {
    // A type without a motion gives an empty tween, which would never complete, so the callback
    // runs here instead.
    if (const Tween motion = StartMotion(*animNote, animType); motion.IsPlaying()) {
        motion.OnComplete(std::move(finishCallback));
    } else if (finishCallback) {
        finishCallback();
    }
    if (!showFadeEffect) return;
    const Tween fade = TweenAlpha(animNote->Owner().GetOrAddComponent<engine::CanvasGroup>(), 0, FadeSeconds);
    // Alpha then runs from 0 up to its present value instead of down to 0.
    if (animType == openAnimType) fade.From();
}

// Leaves `baseSortingLayer` alone, which is what ResetSortLayer goes back to.
void BasePanel::SetSortLayer(int order) {
    auto& canvas = Owner().GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortOrder(order);
}

}  // namespace torvane
