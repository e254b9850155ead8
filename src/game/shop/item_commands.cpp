/*
 * Opens items and grants rewards. `ItemUseCmd` builds a flat list, either the item's fixed
 * contents or the outcome of its rolls, takes the used items from the bag entry if it has one, and
 * passes the list to `ItemGetCmd`. That command sends each pair to the system that keeps its type
 * and saves the user once at the end. A role card that is rolled twice or already owned has become
 * shards by then.
 */
#include "game/shop/item_commands.hpp"

#include <string>

#include "base/collections/my_collections.hpp"
#include "engine/core/random.hpp"
#include "game/common/saturate.hpp"
#include "game/economy/user_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_system.hpp"

namespace torvane {
namespace {

/// A roll is from 0 to this, both included, and hits unless it is above the chance: even a chance of 0 can hit.
constexpr int HighestRoll = 100;

std::vector<RowPtr<DropTemplate>> DropsOfGroup(int group) {
    auto drops = DropTemplateByte::Required().Lis();
    std::erase_if(drops, [&](const auto& drop) { return drop->group != group; });
    return drops;
}

/// Null when no drop has a weight.
RowPtr<DropTemplate> PickByWeight(const std::vector<RowPtr<DropTemplate>>& drops) {
    // A negative index means that nothing could be picked; it becomes null, and the draw then
    // yields nothing.
    const int index =
        ORVIK::MyCollections::GetWeightedRandomIndex(drops, [](const auto& drop) { return drop->weight; });
    return index < 0 ? nullptr : drops[static_cast<std::size_t>(index)];
}

}  // namespace

ItemGetCmd::ItemGetCmd(std::span<const int> items, int multi) {
    // Reads whole pairs and ignores a lone last value: 5, 2, 7 with a `multi` of 3 gives item 5
    // six times.
    for (; items.size() >= 2; items = items.subspan(2))
        _getItems.emplace_back(items[0], SaturatingMultiply(items[1], multi));
}

void ItemGetCmd::OnExecute() {
    for (const auto& [id, count] : _getItems) Grant(id, count);
    GetModel<UserModel>()->SaveData();
}

void ItemGetCmd::Grant(int id, int count) {
    Log(fmt::format("Get reward: id={} count={}", id, count));
    switch (GG::GetItemTypeById(id)) {
        // The count isn't passed on, which is why `Obtain` lists a rolled card with a count of 1
        // and puts its surplus into shards.
        case GG::ItemType::Role: return GetSystem<CharacterSystem>()->UnlockRoleOrGetPieces(id);
        case GG::ItemType::Tool: return GetSystem<UserSystem>()->AddItem(id, count);
        case GG::ItemType::Equip:
        case GG::ItemType::Pet: return;
        default:
            // Every type without a case of its own is tried as a currency, and an id that isn't
            // one either is only logged.
            if (!GrantCurrency(id, count)) LogError(fmt::format("添加失败 id={}", id));
    }
}

bool ItemGetCmd::GrantCurrency(int id, int count) {
    const auto user = GetSystem<UserSystem>();
    switch (id) {
        case GG::ItemID::Money: user->AddMoney(GiantNum(std::to_string(count))); return true;
        case GG::ItemID::Gem: user->AddGem(count); return true;
        case GG::ItemID::Metal: user->AddMetal(GiantNum(std::to_string(count))); return true;
        default: return false;
    }
}

std::vector<int> ItemUseCmd::OnExecute() {
    std::vector<int> result;
    if (_tempData->use == GG::ItemUseType::Normal) result = FixedResult();
    if (_tempData->use == GG::ItemUseType::Random) result = RolledResult();
    if (_itemData) _itemData->Count.Value(SaturatingAdd(_itemData->Count.Value(), -_useCount));
    SendCommand(ItemGetCmd(result));
    return result;
}

std::vector<int> ItemUseCmd::FixedResult() const {
    std::vector<int> result = _tempData->useResult;
    // Counts stand at the odd positions, so the loop starts at 1 and leaves the ids alone. Counts
    // of 2 and 5 become 6 and 15 for three uses. `result` is a copy, so the table's row keeps its
    // values.
    for (std::size_t i = 1; i < result.size(); i += 2) result[i] = SaturatingMultiply(result[i], _useCount);
    return result;
}

std::vector<int> ItemUseCmd::RolledResult() const {
    // For a random item the first value of `useResult` is the key of a drop set, not an item. An
    // empty list or a key without a row gives no items.
    const auto set = _tempData->useResult.empty() ? nullptr : FindRow<DropSetTemplate>(_tempData->useResult.front());
    if (!set) return {};

    Obtained obtained;
    for (int use = 0; use < _useCount; ++use) {
        // The set is a run of triples: drop group, chance in percent, number of draws. The bound
        // skips an incomplete triple at the end.
        for (std::size_t at = 0; at + 2 < set->drop.size(); at += 3) {
            const auto candidates = DropsOfGroup(set->drop[at]);
            const int chance = set->drop[at + 1];
            for (int draw = 0; draw < set->drop[at + 2]; ++draw) {
                Log(fmt::format("总计{}次使用,掉落的第{}个,抽取第{}次,抽中概率{}%", use, at, draw, chance));
                // Each draw rolls afresh, and only a hit goes on to the choice by weight. With a
                // chance of 30, the rolls 0 to 30 hit, which is 31 of the 101 values.
                if (engine::Random().Range(0, HighestRoll + 1) > chance) {
                    Log("没抽中");
                } else if (const auto drop = PickByWeight(candidates)) {
                    Obtain(obtained, *drop);
                }
            }
        }
    }

    std::vector<int> result;
    for (const auto& [id, count] : obtained) result.insert(result.end(), {id, count});
    return result;
}

void ItemUseCmd::Obtain(Obtained& obtained, const DropTemplate& drop) const {
    const auto add = [&](int id, int count) {
        // An item that hasn't come up yet starts at 0. The new total is returned for the log.
        int& total = obtained[id];
        return total = SaturatingAdd(total, count);
    };
    if (GG::GetItemTypeById(drop.item) != GG::ItemType::Role) {
        return Log(fmt::format("获得物品:{},数量累计:{}", drop.key, add(drop.item, drop.num)));
    }

    const auto card = RowOf<CardInfoTemplate>(drop.item);
    // Cards rolled in this opening are unlocked only when `ItemGetCmd` runs, so `HasCharacter`
    // doesn't know them yet and `obtained` has to be asked as well. All copies then become shards:
    // 2 copies with a `mergeNum` of 10 give 20.
    if (GetSystem<CharacterSystem>()->HasCharacter(drop.item) || obtained.contains(drop.item)) {
        const int shards = SaturatingMultiply(drop.num, card->mergeNum);
        add(card->shard, shards);
        return Log(fmt::format("重复角色转化碎片{}:{}", card->shard, shards));
    }
    add(drop.item, 1);
    Log(fmt::format("获得卡片{}", drop.item));
    // The first copy stays a card and the rest become shards: 3 copies with a `mergeNum` of 10
    // give one card and 20 shards.
    if (drop.num > 1) {
        const int shards = SaturatingMultiply(drop.num - 1, card->mergeNum);
        add(card->shard, shards);
        Log(fmt::format("获得碎片{}:{}", card->shard, shards));
    }
}

}  // namespace torvane
