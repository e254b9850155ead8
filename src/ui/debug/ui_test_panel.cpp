/*
 * Fills a panel with buttons copied from one template, which change the player's balances or the
 * speed of time. OnInit builds them; the add and multiply buttons act on the currency that
 * currencyType selects at the moment of the click, while SetAll writes all three balances. Money
 * and metal are GiantNum values reached through ChosenAmount, whereas gems are a 64-bit integer
 * and take a path of their own.
 */
#include "ui/debug/ui_test_panel.hpp"

#include "engine/canvas/button.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/clock.hpp"
#include "gamedata/tables/config_table.hpp"

namespace torvane {
namespace {

enum Currency { Money, Metal, Gems };

const engine::RegisterComponents<UITestPanel> registration;

/// A `long double` holds every 64-bit integer exactly, and their products roughly.
void SetSaturated(Velmora::BindableProperty<std::int64_t>& gems, long double value) {
    gems.Value(engine::ToInt<std::int64_t>(value));
}

}  // namespace

void UITestPanel::Describe(engine::Fields<UITestPanel>& fields) {
    fields.Inherit<BasePanel>().Add("buttonRoot", &UITestPanel::buttonRoot).Add("btnItem", &UITestPanel::btnItem);
    fields.Handler("ClickDropDown", &UITestPanel::ClickDropDown);
}

void UITestPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // The template only serves for copying and stays hidden; AddEventButton activates the copies.
    btnItem->SetActive(false);
    // The lambdas keep bare pointers, which stay valid because string literals last as long as the
    // program.
    for (const char* amount : {"100", "1000", "10000"}) {
        AddEventButton(fmt::format("+{}", amount), [this, amount] { AddCurrency(amount); });
    }
    AddEventButton("一键有钱", [this] { SetAll("100zz", 999999); });
    for (const int factor : {10, 100, 1000})
        AddEventButton(fmt::format("x{}", factor), [this, factor] { MulCurrency(factor); });
    AddEventButton("一键没钱", [this] { SetAll("0", 0); });
    AddEventButton("时间加速", [] { engine::Time::SetScale(5); });
    AddEventButton("时间正常", [] { engine::Time::SetScale(1); });
}

void UITestPanel::AddEventButton(std::string_view text, std::function<void()> action) {
    engine::SceneObject& button = engine::SceneObject::Instantiate(*btnItem, buttonRoot.Get());
    // The template's own listeners would run with every copy.
    button.Require<engine::Button>().onClick.RemoveAllListeners();
    button.Require<engine::Button>().onClick.Add(*this, std::move(action));
    // The template's first child has to hold the label.
    button.Child(0).Require<engine::Text>().SetText(text);
    button.SetActive(true);
}

Velmora::BindableProperty<GiantNum>* UITestPanel::ChosenAmount() const {
    // Null for gems, whose balance has another type, so the callers handle them separately.
    return currencyType == Money ? &Balances().Money : currencyType == Metal ? &Balances().Material : nullptr;
}

void UITestPanel::AddCurrency(std::string_view m) {
    if (auto* amount = ChosenAmount()) amount->Value(amount->Value() + GiantNum(m));
    if (currencyType != Gems) return;
    // Adding in floating point avoids an overflow of signed 64-bit integers, which would be
    // undefined behaviour.
    SetSaturated(Balances().Gem, static_cast<long double>(Balances().Gem.Value()) + NumberIn<std::int64_t>(m));
}

void UITestPanel::MulCurrency(int m) {
    if (auto* amount = ChosenAmount()) amount->Value(amount->Value() * static_cast<float>(m));
    if (currencyType == Gems) SetSaturated(Balances().Gem, static_cast<long double>(Balances().Gem.Value()) * m);
}

void UITestPanel::SetAll(std::string_view amount, std::int64_t gems) const {
    Balances().Money.Value(GiantNum(amount));
    Balances().Material.Value(GiantNum(amount));
    Balances().Gem.Value(gems);
}

}  // namespace torvane
