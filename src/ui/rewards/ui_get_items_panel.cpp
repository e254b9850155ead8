/*
 * Turns a flat list of ids and counts into entries and reveals them in turn. Init copies the
 * template once per pair, and the routine then walks the copies, pausing on two flags that
 * callbacks raise: one when a role's screen is closed, one when an entry's tween ends.
 */
#include "ui/rewards/ui_get_items_panel.hpp"

#include "engine/core/strings.hpp"
#include "engine/motion/tweens.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/rewards/ui_get_role_panel.hpp"

namespace torvane {
namespace {

constexpr float RevealSeconds = 0.25f;

const engine::RegisterComponents<UIGetItemsPanel> registration;

}  // namespace

void UIGetItemsPanel::Describe(engine::Fields<UIGetItemsPanel>& fields) {
    fields.Inherit<BasePanel>().Add("listRoot", &UIGetItemsPanel::listRoot);
    fields.Add("sourceTemplate", &UIGetItemsPanel::sourceTemplate);
}

void UIGetItemsPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // Data of another type leaves the list empty, and the panel then reveals nothing.
    if (const auto* given = std::any_cast<UIGetItemsPanelData>(&data)) _uiGetItemsPanelData = *given;
    Init();
}

void UIGetItemsPanel::Init() {
    const std::vector<int>& pairs = _uiGetItemsPanelData.GetItems;
    // An id without a count at the end is dropped: {101, 2, 102} gives one entry. With Multi 3 its
    // count shows as 6.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        sourceTemplate->InitForDisplay(pairs[i],
                                       engine::ToInt(static_cast<double>(pairs[i + 1]) * _uiGetItemsPanelData.Multi));
        engine::SceneObject& entry = engine::SceneObject::Instantiate(sourceTemplate->Owner(), listRoot.Get());
        entry.SetName(sourceTemplate->Owner().Name());
    }
    StartRoutine(AnimShowResult());
}

engine::Routine UIGetItemsPanel::AnimShowResult() {
    co_await engine::Seconds(RevealSeconds);
    // Starts at 1 to pass over the template, which is child 0.
    for (int i = 1; i < listRoot->ChildCount(); ++i) {
        const engine::Ref entry = listRoot->Child(i);
        entry->SetActive(true);
        entry->GetTransform().SetLocalScale(engine::Vec3(0));

        // A copy shows what the template showed, but holds no entry of its own: its name carries the id.
        const int id = engine::ParseNumber<int>(entry->Name()).value_or(0);
        if (GG::GetItemTypeById(id) == GG::ItemType::Role) {
            // Cleared before the screen opens, so the answer for an earlier role can't end this
            // wait.
            _waitConfirm = false;
            const auto confirm = [self = engine::Ref(this)] {
                if (self) self->_waitConfirm = true;
            };
            // A role screen that is open already keeps its own callback, and one that can't be shown has none.
            const bool alreadyOpen = static_cast<bool>(UIMgr::Instance().GetPanel<UIGetRolePanel>());
            if (UIMgr::Instance().Open<UIGetRolePanel>(UIGetRolePanelData{id, confirm}) && !alreadyOpen) {
                co_await engine::Until([this] { return _waitConfirm; });
            }
        }
        _waitShow = false;
        // OnKill also fires when the tween is cut short, so the routine doesn't wait for good on
        // an entry that never reached full size.
        engine::TweenScale(*entry, engine::Vec3(1), RevealSeconds).OnKill([self = engine::Ref(this)] {
            if (self) self->_waitShow = true;
        });
        co_await engine::Until([this] { return _waitShow; });
    }
}

}  // namespace torvane
