#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/core/command.hpp"
#include "gamedata/tables/item_tables.hpp"

/// Lists of items travel flat, as in the tables: id, count, id, count...
namespace torvane {

struct ItemDataS;

/// The one way in which a reward reaches the player. A role card counts once, whatever its count. Saves the user.
class ItemGetCmd final : public Velmora::AbstractCommand<> {
public:
    ItemGetCmd(int id, int count) : _getItems{{id, count}} {}
    /// Each count times `multi`.
    explicit ItemGetCmd(std::span<const int> items, int multi = 1);

private:
    void OnExecute() override;

    void Grant(int id, int count);
    /// False for a currency that the player has no balance of.
    bool GrantCurrency(int id, int count);

    std::vector<std::pair<int, int>> _getItems;
};

/// Opens so many of an item, grants what they held and gives that list. With a bag entry, they are taken from it.
class ItemUseCmd final : public Velmora::AbstractCommand<std::vector<int>> {
public:
    ItemUseCmd(RowPtr<ItemTemplate> tempData, int count, std::shared_ptr<ItemDataS> itemData = nullptr)
        : _tempData(std::move(tempData)), _useCount(count), _itemData(std::move(itemData)) {}

private:
    /// Counts by item, in the order in which the items first came.
    using Obtained = tsl::ordered_map<int, int>;

    std::vector<int> OnExecute() override;

    std::vector<int> FixedResult() const;
    std::vector<int> RolledResult() const;
    void Obtain(Obtained& obtained, const DropTemplate& drop) const;

    RowPtr<ItemTemplate> _tempData;
    int _useCount;
    /// The bag entry to take them from, if any.
    std::shared_ptr<ItemDataS> _itemData;
};

}  // namespace torvane
