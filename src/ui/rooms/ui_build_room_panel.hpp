#pragma once

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "game/common/giant_num.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// Offers a room that isn't built yet, for money or for a battle. It is opened with the room's id.
class UIBuildRoomPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIBuildRoomPanel>& fields);

    void OnInit(const std::any& data) override;
    void OnClickBuy();
    /// Acts once for each opening of the screen.
    void OnClickFight();

private:
    void InitCost();

    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::Text> roomName;
    engine::Ref<engine::Image> roomIcon;
    int _roomId = 0;
    GiantNum _unlockCost;
    bool isLoading = false;
};

}  // namespace torvane
