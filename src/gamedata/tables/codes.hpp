#pragma once

#include <array>

/// The codes that give the tables' number columns their meaning. The rest of `GG` is in game/common/gg.hpp.
namespace torvane::GG {

namespace JobType {
inline constexpr int Business = 1;
inline constexpr int Violence = 2;
inline constexpr int Technique = 3;
}  // namespace JobType

/// Earning raises a room's income, effect its speed, and discount lowers its upgrade prices: for the rooms of a job
/// ("by type") or for one room ("by id").
namespace WorkSkillType {
inline constexpr int EarningByType = 1;
inline constexpr int EffectByType = 2;
inline constexpr int DiscountByType = 3;
inline constexpr int EarningByID = 4;
inline constexpr int EffectByID = 5;
inline constexpr int DiscountByID = 6;
}  // namespace WorkSkillType

namespace TaskType {
inline constexpr int Fight = 1;
inline constexpr int UpgradeRole = 2;
inline constexpr int OwnRole = 3;
inline constexpr int UpgradeRoom = 4;
inline constexpr int TotalRoomLv = 5;
inline constexpr int GetMoney = 6;
inline constexpr int GetMetal = 7;
inline constexpr int CostMetal = 8;
}  // namespace TaskType

namespace ItemID {
inline constexpr int Money = 1001;
inline constexpr int Water = 1002;
inline constexpr int BottleCap = 1003;
inline constexpr int Food = 1004;
inline constexpr int Gem = 2001;
inline constexpr int Metal = 2002;
}  // namespace ItemID

namespace ItemUseType {
inline constexpr int None = 0;
inline constexpr int Normal = 1;
inline constexpr int Random = 2;
}  // namespace ItemUseType

namespace ItemType {
inline constexpr int Unknown = 0;
inline constexpr int Currency = 1;
inline constexpr int Role = 2;
inline constexpr int Tool = 3;
inline constexpr int Equip = 4;
inline constexpr int Pet = 5;
}  // namespace ItemType

/// A shop item's `currency` is this for a store purchase; the codes after it stand for the items of `CurrencyID`.
inline constexpr int RealCurrency = 1;
inline constexpr std::array CurrencyID = {ItemID::Gem, ItemID::Money, ItemID::Metal};

constexpr int GetItemTypeById(int id) {
    if (id < 1000) return ItemType::Role;
    if (id < 10000) return ItemType::Currency;
    if (id < 100000) return ItemType::Tool;
    if (id < 200000) return ItemType::Equip;
    if (id < 300000) return ItemType::Pet;
    return ItemType::Unknown;
}

}  // namespace torvane::GG
