/*
 * Sets properties to equal and differing values and counts the notices their listeners get.
 */
#include "framework/core/bindable_property.hpp"

#include "support/engine_test.hpp"

namespace Velmora {
namespace {

using testing::ElementsAre;
using BindablePropertyTest = support::EngineTest;

TEST_F(BindablePropertyTest, NotifiesOfChangesOnly) {
    BindableProperty<int> property(5);
    std::vector<int> seen;
    const IUnRegister token = property.RegisterWithInitValue([&](int value) { seen.push_back(value); });
    property.Value(5);
    property.Value(6);
    property.SetValueWithoutEvent(7);
    property.Value(7);
    token.UnRegister();
    property.Value(8);
    // The 5 comes from registering and the 6 from a real change. The silent 7 is stored all the
    // same, so setting 7 again is no change.
    EXPECT_THAT(seen, ElementsAre(5, 6));
    EXPECT_EQ(property.ToString(), "8");
}

TEST_F(BindablePropertyTest, ComparesByTheTypesOwnRule) {
    struct Incomparable {};
    int calls = 0;
    BindableProperty<float> real(NAN);
    BindableProperty<Incomparable> other;
    real.Register([&] { ++calls; });
    other.Register([&] { ++calls; });

    real.Value(NAN);
    // NaN is unequal to itself under ==, but here it counts as unchanged.
    EXPECT_EQ(calls, 0);
    other.Value({});
    // A type without == can't be compared, so setting it always notifies.
    EXPECT_EQ(calls, 1);
    // The comparer is set through another property of the type and still governs this one: going
    // from NaN to 1 now passes as no change.
    BindableProperty<float>().WithComparer([](float, float) { return true; });
    real.Value(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Velmora
