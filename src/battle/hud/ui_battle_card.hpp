#pragma once

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/pointer_event.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "ui/core/my_text.hpp"
#include "ui/roles/ui_role_card.hpp"

namespace torvane {

/// A card of the hand. It rises when it is pressed, follows the pointer, fades as it leaves the row, and springs back
/// when it is let go.
class UIBattleCard final : public UIRoleCard, public engine::PressHandler, public engine::DragHandler {
public:
    /// They are given the role by value, since a release may deal this card another.
    using Actions = engine::Listeners<std::shared_ptr<const CharacterFullAttribute>, engine::PointerEvent>;
    using Action = engine::Handler<std::shared_ptr<const CharacterFullAttribute>, engine::PointerEvent>;

    static void Describe(engine::Fields<UIBattleCard>& fields);

    using UIRoleCard::Init;
    void Init(std::shared_ptr<CharacterFullAttribute> role, ClickEvent) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// Takes its present place as the one that `BackPosition` returns it to.
    void SetOriginPos();
    void BackPosition();
    void ShowGrayPro(bool show) { grayProgressImage->Owner().SetActive(show); }
    void UpdateGrayProgress(float progress) { grayProgressImage->SetFillAmount(progress); }
    void ShowText(bool show);
    void SetCanDrag(bool value) { _canDrag = value; }

    /// The role that it shows.
    int cardID = 0;
    Actions OnTapDownAction;
    Actions OnDragAction;
    Actions OnTapReleaseAction;

private:
    void OnStart() override;
    /// The hand may lay a card out in the call that dealt it, before the card has started.
    void TakeParts();
    void StopFaceTweens();

    engine::Ref<engine::Image> grayProgressImage;
    /// Holds the card's whole face.
    engine::Ref<engine::UiRect> aniNode;
    /// Shown while it is held.
    engine::Ref<MyText> tapLvText;
    engine::Ref<MyText> tapNameText;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::UiRect> _rectTrans;
    /// Where the card rests in the hand, and where it goes back to when it is let go.
    engine::Vec2 _originPos{0};
    engine::Vec2 _originScale{0};
    engine::Vec2 _originAniPos{0};
    int _siblingIndex = 0;
    /// The rest place has been taken.
    bool _firstSetPos = false;
    /// From the pointer to the card, in the world.
    engine::Vec3 _offsetPos{0};
    bool _canDrag = true;
    bool m_onDown = false;
    bool m_isDraging = false;
};

}  // namespace torvane
