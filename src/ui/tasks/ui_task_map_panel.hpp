#pragma once

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// Offers the move to the next map. What it shows is authored; on the last map the move is refused.
class UITaskMapPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UITaskMapPanel>& fields);

    void OnInit(const std::any& data) override;
    /// The screen's parts keep their authored state.
    void InitBtnState() {}
    void OnClickGoto();

private:
    engine::Ref<engine::SceneObject> btnGoto;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardDisc;
};

}  // namespace torvane
