#pragma once

#include <string_view>

#include "game/economy/user_system.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// The developers' cheats, which no button of the game leads to. They change the balances directly: no task hears of
/// it, and nothing is saved.
class UITestPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UITestPanel>& fields);

    void OnInit(const std::any& data) override;
    UITestPanel& GetInst() { return *this; }

    void AddEventButton(std::string_view text, std::function<void()> action);
    /// 0 is money, 1 metal and 2 gems.
    void ClickDropDown(int idx) { currencyType = idx; }
    void AddCurrency(std::string_view m);
    void MulCurrency(int m);

private:
    UserDataS& Balances() const { return GetSystem<UserSystem>()->UserData(); }
    /// Null unless money or metal is chosen.
    Velmora::BindableProperty<GiantNum>* ChosenAmount() const;
    void SetAll(std::string_view amount, std::int64_t gems) const;

    engine::Ref<engine::SceneObject> buttonRoot;
    engine::Ref<engine::SceneObject> btnItem;
    int currencyType = 0;
};

}  // namespace torvane
