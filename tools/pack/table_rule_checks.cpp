/*
 * Checks the rules that the tables must keep among themselves: that references lead to rows,
 * numbers lie in range, lists are long enough and orders hold. `RuleChecks` loads the tables as
 * members, and its checks, one for each group of tables, look rows up across them through a few
 * shared helpers. The first broken rule throws, so a run reports one fault at a time, at its row
 * and column where there is one.
 */
#include "game/common/giant_num.hpp"
#include "game/roles/character_model.hpp"
#include "game/tasks/task_model.hpp"
#include "game/tasks/task_system.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "pack/table_checks.hpp"
#include "pack/table_source.hpp"

namespace pack {
namespace {

using namespace torvane;

// Gives the row that was found, so that a caller can go on to check it. The reference points into
// the table and is good for as long as that is.
template <class Row, class Target>
const auto& Refer(const SourceRow<Row>& row, std::string_view column, const auto& key,
                  const TableSource<Target>& table) {
    const auto* target = table.Find(key);
    if (!target) row.Fail(column, fmt::format("{} has no row \"{}\"", table.Name(), key));
    return *target;
}

// For columns that are kept as text; a whole number unless the caller names another type.
template <class Number = int, class Row>
Number NumberAt(const SourceRow<Row>& row, std::string_view column, std::string_view text) {
    const auto number = engine::ParseNumber<Number>(text);
    if (!number) row.Fail(column, fmt::format("\"{}\" is not a number", text));
    return *number;
}

// Both ends are allowed.
template <class Row>
void RequireBetween(const SourceRow<Row>& row, std::string_view column, int value, int lowest,
                    int highest = std::numeric_limits<int>::max()) {
    if (value < lowest || value > highest) row.Fail(column, fmt::format("{} is out of range", value));
}

/// Whether the ratio's powers over a thousand room levels, far more than anyone plays, are all amounts.
bool PowersStayAmounts(float ratio) {
    try {
        // The results are dropped: what counts is whether one of them throws.
        for (int exponent = 1; exponent <= 1000; ++exponent) GiantNum::GiantPow(ratio, exponent);
    } catch (const std::overflow_error&) {
        return false;
    }
    return true;
}

template <class Row>
void RequireAmount(const SourceRow<Row>& row, std::string_view column, std::string_view text) {
    const auto amount = GiantNum::TryParse(text);
    row.Require(amount && amount->Num() > 0, column, "it must be an amount above zero");
}

// The checks change nothing and share only the tables, so none depends on another having run.
class RuleChecks {
public:
    explicit RuleChecks(const Packing& packing) : packing(packing) {}

    void Run() const {
        CheckStrings();
        CheckLevels();
        CheckConstants();
        CheckCards();
        CheckWorkSkills();
        CheckBattles();
        CheckMaps();
        CheckTasks();
        CheckItems();
        CheckShops();
    }

private:
    // A missing row has no place to point to, so the message names the file itself.
    const SourceRow<GlobalTemplate>& Constant(std::string_view key) const {
        if (const auto* row = globals.Find(key)) return *row;
        throw engine::ContentError({}, fmt::format("tables/Global.csv has no row \"{}\"", key));
    }

    // For roles that a player can come to own. The card must exist and have a work skill, which is
    // what sets such roles apart from other cards throughout these checks.
    template <class Row>
    void ReferToRole(const SourceRow<Row>& row, std::string_view column, int id) const {
        row.Require(Refer(row, column, id, cards).workSkill1 != 0, column,
                    "a role that can be owned needs a work skill");
    }

    // An item that is a role has the same id as its card, so the id must lead to a row in both
    // tables.
    template <class Row>
    void ReferToItem(const SourceRow<Row>& row, std::string_view column, int id) const {
        Refer(row, column, id, items);
        if (GG::GetItemTypeById(id) == GG::ItemType::Role) ReferToRole(row, column, id);
    }

    void CheckStrings() const {
        for (const auto& text : strings) {
            text.Require(!text.English.empty(), "English", "it is empty");
            text.Require(!text.ChineseSimplified.empty(), "ChineseSimplified", "it is empty");
            text.Require(!text.ChineseTraditional.empty(), "ChineseTraditional", "it is empty");
            text.Require(!text.Japanese.empty(), "Japanese", "it is empty");
        }
    }

    void CheckLevels() const {
        // Stars never rise in play, so a level that asks for more stars than a role starts with stops its training.
        int fewestStars = std::numeric_limits<int>::max();
        // Cards that can't be owned are never trained, so their stars don't count.
        for (const auto& card : cards) {
            if (card.workSkill1 != 0) fewestStars = std::min(fewestStars, card.initialStar);
        }
        int expected = 1;
        int stars = 0;
        for (const auto& level : levels) {
            // Keys must be 1, 2, 3 and so on without a gap: after 1, a 3 fails.
            level.Require(level.key == std::to_string(expected++), "key", "levels must count up from 1");
            RequireAmount(level, "cost", level.cost);
            // Compares with the row before and remembers this one in the same step. Needs of 1, 1,
            // 2 pass; 2 and then 1 fail.
            level.Require(level.needStars >= std::exchange(stars, level.needStars), "needStars", "it must not fall");
            level.Require(level.needStars <= fewestStars, "needStars",
                          fmt::format("a role that starts with {} stars could never pass it", fewestStars));
        }
    }

    void CheckConstants() const {
        for (const char* key : {"building_output_ratio", "guanqia_output_ratio", "guanqia_levelup_ratio",
                                "building_initial_cardOutput"}) {
            Constant(key).Require(NumberAt<float>(Constant(key), "num", Constant(key).num) > 0, "num",
                                  "it must be above 0");
        }
        const auto& costRatio = Constant("building_levelup_ratio");
        // Stricter than the ratios above: at 1 or less a room's levels would not get dearer.
        costRatio.Require(NumberAt<float>(costRatio, "num", costRatio.num) > 1, "num", "it must be above 1");
        // These two are raised to the power of a room's level, so being in range is not enough.
        for (const char* key : {"building_output_ratio", "building_levelup_ratio"}) {
            const auto& ratio = Constant(key);
            ratio.Require(PowersStayAmounts(NumberAt<float>(ratio, "num", ratio.num)), "num",
                          "its powers over a room's levels grow beyond an amount");
        }
        const auto& batch = Constant("building_levelup_batch");
        RequireBetween(batch, "num", NumberAt(batch, "num", batch.num), 1);

        const auto& lineUp = Constant("bag_temporary_card");
        lineUp.Require(!lineUp.intArray.empty(), "intArray", "it is empty");
        // Each role must be one that can be owned, and stand in the list once.
        for (const int id : lineUp.intArray) {
            ReferToRole(lineUp, "intArray", id);
            lineUp.Require(std::ranges::count(lineUp.intArray, id) == 1, "intArray", "it holds a role twice");
        }
        if (!cards.Find(CharacterModel::PlayerID))
            throw engine::ContentError({}, "tables/CardInfo.csv lacks the player's castle");
    }

    void CheckCards() const {
        for (const auto& card : cards) {
            Refer(card, "name", card.name, strings);
            Refer(card, "anim", card.anim, models);
            Refer(card, "skill", card.skill, skills);
            // Here and for the other optional references, 0 means none.
            if (card.warCry != 0) Refer(card, "warCry", card.warCry, skills);
            if (card.deathWhisper != 0) Refer(card, "deathWhisper", card.deathWhisper, skills);
            // The hand matters only where there is a weapon to hold.
            if (!card.weapon.empty()) RequireBetween(card, "weaponHand", card.weaponHand, 1, 2);
            // What follows is asked only of roles that can be owned.
            if (card.workSkill1 == 0) continue;

            // The role screens look the model up by the role's own id.
            Refer(card, "key", card.key, models);
            // The other half of `ReferToItem`: such a role must also be an item, under the same
            // id.
            Refer(card, "key", card.key, items);
            Refer(card, "shard", card.shard, items);
            Refer(card, "initialStar", card.initialStar, grades);
            Refer(card, "starMax", card.starMax, grades);
            RequireBetween(card, "jobType", card.jobType, GG::JobType::Business, GG::JobType::Technique);
            Refer(card, "workSkill1", card.workSkill1, workSkills);
            if (card.workSkill2 != 0) Refer(card, "workSkill2", card.workSkill2, workSkills);
            CheckThresholds(card, "workSkillUp1", card.workSkillUp1);
            CheckThresholds(card, "workSkillUp2", card.workSkillUp2);
        }
        for (const auto& skill : skills) {
            // A skill without a width covers an angle, which must then be given; one with a width
            // may leave it out.
            if (skill.rectWidth == 0) RequireBetween(skill, "angle", skill.angle, 1, 360);
            skill.Require(skill.throwEffect.empty() || !skill.hurtTrigger.empty(), "hurtTrigger",
                          "an effect needs hit times");
        }
    }

    // The levels at which a work skill improves. They must rise strictly from above 0: 10, 20
    // passes, while 10, 10 fails at the second. An empty list is fine.
    static void CheckThresholds(const SourceRow<CardInfoTemplate>& card, std::string_view column,
                                const std::vector<std::string>& thresholds) {
        int last = 0;
        for (const std::string& text : thresholds) {
            const int level = NumberAt(card, column, text);
            card.Require(level > std::exchange(last, level), column, "the levels must rise");
        }
    }

    void CheckWorkSkills() const {
        for (const auto& skill : workSkills) {
            Refer(skill, "name", skill.name, strings);
            Refer(skill, "des", skill.des, strings);
            RequireBetween(skill, "effectType", skill.effectType, GG::WorkSkillType::EarningByType,
                           GG::WorkSkillType::DiscountByID);
            // The kind of effect decides what `effectId` means: a room from `EarningByID` upwards,
            // a type of job below. This relies on the order of the values in `WorkSkillType`.
            if (skill.effectType >= GG::WorkSkillType::EarningByID) {
                Refer(skill, "effectId", skill.effectId, rooms);
            } else {
                RequireBetween(skill, "effectId", skill.effectId, GG::JobType::Business, GG::JobType::Technique);
            }
        }
    }

    void CheckBattles() const {
        // For each wave, the numbers of the enemy pools that it draws on.
        std::map<int, std::set<int>> poolsOfWave;
        for (const auto& spawn : spawns) {
            const int wave = NumberAt(spawn, "group", spawn.group);
            // A wave may span several rows, but not be taken up again: 1, 1, 2 passes, and 1, 2, 1
            // fails at the third row. The last key of the map is the highest wave so far.
            spawn.Require(poolsOfWave.empty() || wave >= poolsOfWave.rbegin()->first, "group",
                          "waves must stand in ascending order");
            RequireBetween(spawn, "position", spawn.position, 1);
            // The five pools are `group1` to `group5` of a battle.
            RequireBetween(spawn, "monsterLib", spawn.monsterLib, 1, 5);
            poolsOfWave[wave].insert(spawn.monsterLib);
        }
        for (const auto& battle : battles) {
            // The key is text, but must read as a number; the value itself isn't needed here.
            NumberAt(battle, "key", battle.key);
            Refer(battle, "name", battle.name, strings);
            Refer(battle, "level", battle.level, levels);
            Refer(battle, "star", battle.star, grades);
            Refer(battle, "boss", battle.boss, cards);
            std::set<int> filledPools;
            int number = 0;
            // The order of the list gives the pools their numbers, which must match `monsterLib`.
            for (const auto* pool : {&battle.group1, &battle.group2, &battle.group3, &battle.group4, &battle.group5}) {
                ++number;
                for (const int enemy : *pool) Refer(battle, fmt::format("group{}", number), enemy, cards);
                if (!pool->empty()) filledPools.insert(number);
            }
            for (const int wave : battle.refresh) {
                battle.Require(poolsOfWave.contains(wave), "refresh", fmt::format("Battle has no group {}", wave));
                // Both sets are sorted, as `includes` needs. If wave 3 draws on pools 1 and 2, a
                // battle that fills only 1 and 3 fails. The check before this one keeps `[]` from
                // adding a wave that isn't there.
                battle.Require(std::ranges::includes(filledPools, poolsOfWave[wave]), "refresh",
                               fmt::format("wave {} draws on an empty pool", wave));
            }
        }
    }

    void CheckMaps() const {
        for (const auto& room : rooms) {
            Refer(room, "name", room.name, strings);
            Refer(room, "Disc", room.Disc, strings);
            RequireBetween(room, "roomType", room.roomType, GG::JobType::Business, GG::JobType::Technique);
        }
        if (!maps.Find(1)) throw engine::ContentError({}, "tables/Map.csv lacks map 1, on which a game starts");
        for (const auto& map : maps) {
            RequireAmount(map, "outputInitial", map.outputInitial);
            RequireAmount(map, "costInitial", map.costInitial);
            Refer(map, "averageRoleLevel", map.averageRoleLevel, levels);
            for (const int room : map.sequence) {
                Refer(map, "sequence", room, rooms);
                // A count of 1 is the entry itself.
                map.Require(std::ranges::count(map.sequence, room) == 1, "sequence", "it holds a room twice");
            }
            for (const std::string& battle : map.battleMonster) Refer(map, "battleMonster", battle, battles);
            for (const float seconds : map.outputTime) map.Require(seconds > 0, "outputTime", "a cycle must take time");

            // The lists below are matched to the rooms by position, so they may be longer than the
            // sequence but not shorter.
            const std::size_t roomCount = map.sequence.size();
            constexpr std::string_view TooShort = "it needs an entry for each room of a map";
            map.Require(map.outputTime.size() >= roomCount, "outputTime", TooShort);
            map.Require(map.autoNeed.size() >= roomCount, "autoNeed", TooShort);
            map.Require(map.battleMonster.size() >= roomCount, "battleMonster", TooShort);
            // One price list serves all maps, so it has to cover the one with the most rooms.
            const auto& buildPrices = Constant("building_unlock_cost");
            buildPrices.Require(buildPrices.intArray.size() >= roomCount, "intArray", TooShort);
            // A task belongs to the map whose key is its `group`. The key is text and the group a
            // number, hence the conversion.
            const auto taskCount = std::ranges::count(tasks, NumberAt(map, "key", map.key), &OrderTemplate::group);
            map.Require(taskCount >= TaskModel::SlotCount, "key", "a map needs at least three tasks");
        }
    }

    void CheckTasks() const {
        for (const auto& task : tasks) {
            // Kept for its number of rooms, which limits `config1` below.
            const auto& map = Refer(task, "group", task.group, maps);
            // A description is shown as it stands only where the table of strings has no row for it.
            Refer(task, "des", task.des, strings);
            RequireBetween(task, "taskType", task.taskType, GG::TaskType::Fight, GG::TaskType::CostMetal);
            // The type of the task decides which column holds its goal: an amount as text, or a
            // plain number.
            if (TaskSystem::IsStrTask(task.taskType)) {
                RequireAmount(task, "tarStr", task.tarStr);
            } else {
                RequireBetween(task, "tarNum", task.tarNum, 1);
            }
            // On a map of five rooms, 0 to 5 pass.
            if (task.taskType == GG::TaskType::UpgradeRoom)
                RequireBetween(task, "config1", task.config1, 0, static_cast<int>(map.sequence.size()));
            if (task.taskType == GG::TaskType::OwnRole) Refer(task, "config1", task.config1, levels);
            // Must come before the next line, which reads the first entry.
            task.Require(task.award.size() == 2, "award", "it must be an item and a count");
            ReferToItem(task, "award", task.award[0]);
        }
    }

    void CheckItems() const {
        for (const auto& item : items) {
            Refer(item, "name", item.name, strings);
            Refer(item, "des", item.des, strings);
            // How an item is used decides how its `useResult` is read: as pairs, or as the key of
            // a drop set. Items of another use are not looked at.
            if (item.use == GG::ItemUseType::Normal) {
                item.Require(item.useResult.size() % 2 == 0, "useResult", "it must be pairs of item and count");
                // In a list of two pairs the items are at 0 and 2. An even length, the empty list
                // included, keeps the loop within bounds.
                for (std::size_t i = 0; i < item.useResult.size(); i += 2)
                    ReferToItem(item, "useResult", item.useResult[i]);
            } else if (item.use == GG::ItemUseType::Random) {
                item.Require(!item.useResult.empty(), "useResult", "it must name a drop set");
                Refer(item, "useResult", item.useResult.front(), dropSets);
            }
        }
        for (const auto& drop : drops) ReferToItem(drop, "item", drop.item);
        for (const auto& set : dropSets) {
            set.Require(set.drop.size() % 3 == 0, "drop", "it must be triples of group, chance and draws");
            for (std::size_t i = 0; i < set.drop.size(); i += 3) {
                // Several drops can share a group, which is not their key, so `Refer` can't look
                // it up.
                set.Require(std::ranges::count(drops, set.drop[i], &DropTemplate::group) > 0, "drop",
                            fmt::format("Drop has no group {}", set.drop[i]));
            }
        }
    }

    void CheckShops() const {
        std::set<int> products;
        for (const auto& good : goods) {
            NumberAt(good, "key", good.key);
            ReferToItem(good, "itemId", good.itemId);
            RequireBetween(good, "sellNum", good.sellNum, 1);
            // The first value is real money, and the ones after it stand for the entries of
            // `CurrencyID`, one each.
            RequireBetween(good, "currency", good.currency, GG::RealCurrency,
                           GG::RealCurrency + int{GG::CurrencyID.size()});
            RequireBetween(good, "currencyNum", good.currencyNum, 0);
            // Only goods for real money enter their `payId` in the set, so the others may share
            // one. `insert` reports false for an id that is already there.
            good.Require(good.currency != GG::RealCurrency || products.insert(good.payId).second, "payId",
                         "another good has it already");
        }
        for (const auto& shop : shops) {
            NumberAt(shop, "key", shop.key);
            Refer(shop, "name", shop.name, strings);
            // A shop can't show more places than it has goods, and one without goods always fails.
            RequireBetween(shop, "lattice", shop.lattice, 1, static_cast<int>(shop.shopItem.size()));
            for (const int good : shop.shopItem) Refer(shop, "shopItem", good, goods);
        }
    }

    // Must stay above the tables, which are initialised from it in the order of declaration.
    const Packing& packing;
    TableSource<BattleMonsterTemplate> battles{packing};
    TableSource<BattleTemplate> spawns{packing};
    TableSource<CardGradeTemplate> grades{packing};
    TableSource<CardInfoTemplate> cards{packing};
    TableSource<CardLevelTemplate> levels{packing};
    TableSource<DropSetTemplate> dropSets{packing};
    TableSource<DropTemplate> drops{packing};
    TableSource<GlobalTemplate> globals{packing};
    TableSource<ItemTemplate> items{packing};
    TableSource<MapTemplate> maps{packing};
    TableSource<OrderTemplate> tasks{packing};
    TableSource<RoleTemplate> models{packing};
    TableSource<RoomTemplate> rooms{packing};
    TableSource<ShopItemTemplate> goods{packing};
    TableSource<ShopTemplate> shops{packing};
    TableSource<SkillTemplate> skills{packing};
    TableSource<StringTemplate> strings{packing};
    TableSource<WorkSkillTemplate> workSkills{packing};
};

}  // namespace

// The tables are read when the object is made, before the first check runs.
void CheckTableRules(const Packing& packing) {
    RuleChecks(packing).Run();
}

}  // namespace pack
