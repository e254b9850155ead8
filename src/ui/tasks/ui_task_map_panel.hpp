#pragma once

#include "ui/core/base_panel.hpp"

namespace torvane {

/// Offers the move to the next map, or says that there is none.
class UITaskMapPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UITaskMapPanel>& fields);

    void OnInit(const std::any& data) override;
    void OnClickGoto();

private:
    void InitBtnState();

    engine::Ref<engine::SceneObject> nextMapRoot;
    engine::Ref<engine::SceneObject> lastMapRoot;
};

}  // namespace torvane
