#pragma once

#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/text.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// Tells the player for a moment that the game can't save, and why, and then closes itself. It is opened with the
/// text to show.
class UISaveNoticePanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UISaveNoticePanel>& fields);

    void OnInit(const std::any& data) override;

private:
    void PlayOutAnim();

    engine::Ref<engine::Text> textNotice;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace torvane
