/*
 * Checks that the sprites, models, effects and animation clips named in the tables can be resolved
 * as assets. Each check walks the rows of a table, puts an address together from a folder and the
 * name in a column, and fails on that row and column if nothing has the address. It relies on the
 * tables having passed `CheckTableRules`, and on the assets having been packed.
 */
#include "engine/resources/resources.hpp"
#include "game/common/gg.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "pack/table_checks.hpp"
#include "pack/table_source.hpp"

namespace pack {
namespace {

using namespace torvane;
namespace Folder = GG::AssetPath;
namespace Sheet = GG::AtlasName;

// The column is only for the message; the name is passed separately, because it may come from
// another table's row.
template <class Row>
void RequireAsset(const SourceRow<Row>& row, std::string_view column, std::string_view folder, std::string_view name) {
    const std::string address = fmt::format("{}{}", folder, name);
    if (!engine::Resources().Resolve(address)) row.Fail(column, fmt::format("there is no \"{}\"", address));
}

// A sprite's address is its sheet's, then "#" and its own name.
template <class Row>
void RequireSprite(const SourceRow<Row>& row, std::string_view column, std::string_view sheet, std::string_view name) {
    RequireAsset(row, column, Folder::DynamicTexturePath, fmt::format("{}#{}", sheet, name));
}

void CheckSprites(const Packing& packing) {
    for (const auto& card : TableSource<CardInfoTemplate>(packing)) {
        // A card without a work skill can't be owned, so its icons are not asked for.
        if (card.workSkill1 == 0) continue;
        RequireSprite(card, "icon", Sheet::RoleIcon, card.icon);
        RequireSprite(card, "iconSmall", Sheet::FollowRoleIcon, card.iconSmall);
    }
    for (const auto& room : TableSource<RoomTemplate>(packing)) {
        RequireSprite(room, "Icon", Sheet::BuildRoomPanel, room.Icon);
        RequireSprite(room, "ItemIcon", Sheet::RoomPanel, room.ItemIcon);
    }
    for (const auto& skill : TableSource<WorkSkillTemplate>(packing)) {
        RequireSprite(skill, "icon", Sheet::SkillIcon, skill.icon);
        RequireSprite(skill, "iconColor", Sheet::SkillIcon, skill.iconColor);
    }
    // Kept in a variable because the orders below look their awards up in it.
    const TableSource<ItemTemplate> items(packing);
    for (const auto& item : items) {
        // An item that stands for a role takes its picture from the roles' sheet.
        RequireSprite(item, "icon", item.type == GG::ItemType::Role ? Sheet::RoleIcon : Sheet::ItemIcon, item.icon);
    }
    for (const auto& task : TableSource<OrderTemplate>(packing)) {
        RequireSprite(task, "icon", Sheet::MainPanel, task.icon);
        // Neither the award nor the result of `Find` is tested here: `CheckTableRules` has made
        // sure that an award has two entries and that the first is an item.
        RequireSprite(task, "award", Sheet::Task, items.Find(task.award.front())->icon);
    }
}

void CheckBattleArt(const Packing& packing) {
    for (const auto& card : TableSource<CardInfoTemplate>(packing)) {
        if (!card.weapon.empty()) RequireAsset(card, "weapon", Folder::WeaponPath, card.weapon);
    }
    for (const auto& role : TableSource<RoleTemplate>(packing)) {
        RequireAsset(role, "model", Folder::CharacterPath, role.model);
    }
    for (const auto& skill : TableSource<SkillTemplate>(packing)) {
        // An empty name means no effect.
        const auto requireEffect = [&](std::string_view column, const std::string& effect) {
            if (!effect.empty()) RequireAsset(skill, column, Folder::EffectPath, effect);
        };
        requireEffect("sparkAnim", skill.sparkAnim);
        requireEffect("throwAnim", skill.throwAnim);
        requireEffect("throwEffect", skill.throwEffect);
        requireEffect("hitEffect", skill.hitEffect);
    }
}

}  // namespace

void CheckTableArt(Packing& packing) {
    // A project without tables has nothing to check; `ImportTables` skips it likewise.
    if (packing.Sources("tables", ".csv").empty()) return;
    CheckSprites(packing);
    CheckBattleArt(packing);
}

void CheckTableClips(Packing& packing) {
    if (packing.Sources("tables", ".csv").empty()) return;
    for (const auto& role : TableSource<RoleTemplate>(packing)) {
        for (const auto& column : RoleTemplate::Columns()) {
            // Apart from these three, each column is taken to name a clip and to be a string. A
            // new column of another kind must be added here, or `std::get` throws or its text is
            // looked up as a clip.
            if (column.name == "key" || column.name == "skeleton" || column.name == "model") continue;
            const std::string& clip = role.*std::get<std::string RoleTemplate::*>(column.field);
            // "Unknown" stands for no clip.
            if (clip != "Unknown") RequireAsset(role, column.name, Folder::AnimationClipPath, clip);
        }
    }
}

}  // namespace pack
