/*
 * Plays a map as a person would, by taps, drags and waits, while it takes its decisions from the
 * game's systems and tables. PlayMap repeats one round of claiming, fighting, buying, staffing,
 * upgrading and training until enough tasks are done. Questions such as CanTrain or ChestToBuy
 * change nothing; the methods that act on them start on the street and return to it, so the next
 * one finds its buttons. Meanwhile Watch measures spending and the time with nothing to buy. A
 * screen that fails to come or go in time ends the run with a Failure.
 */
#include "play/runner/bot.hpp"

#include <ranges>

#include <fmt/format.h>

#include "engine/canvas/hit_test.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/platform/screen.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/roles/character_system.hpp"
#include "game/tasks/task_system.hpp"
#include "gamedata/tables/battle_tables.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "play/runner/shown_objects.hpp"
#include "ui/world/room_list_controller.hpp"

namespace play {
namespace {

using namespace torvane;
using engine::Vec2;

constexpr float GlanceSeconds = 3;
constexpr float ScreenSeconds = 10;
constexpr float LongestBattleSeconds = 240;
/// So long without a finished task is a dead end.
constexpr double LongestTaskSeconds = 600;
/// An upgrade that no task asks for must earn its price back in this time.
constexpr float PaybackSeconds = 90;
// TapBadge gives up after this many drags, TapInList after three times as many.
constexpr int MostDrags = 8;
/// A role from a chest is trained up to the line-up once that costs no more than the rooms earn in this time.
constexpr float NewcomerSeconds = 30;
/// How often the bot looks whether it could buy something.
constexpr double LookSeconds = 0.5;
/// The shop's goods that trade coins for metal, and metal for coins.
constexpr int MetalForCoins = 401;
// Its price is in metal, while the good above costs coins; MetalTrade checks each against its own
// balance.
constexpr int CoinsForMetal = 403;
/// The chests that the shop sells for metal and gems, and opens as they are bought, the surest of a role first.
constexpr int Chests[] = {203, 202, 201};

double Gems() {
    return static_cast<double>(Torvane::Interface().GetSystem<UserSystem>()->GetGem());
}

double Metal() {
    return Torvane::Interface().GetSystem<UserSystem>()->GetMetal().ToInt();
}

/// The roles that a chest's drops may hold.
std::vector<int> RolesIn(int itemId) {
    std::vector<int> roles;
    const auto& use = RowOf<ItemTemplate>(itemId)->useResult;
    // The first use result names the drop set. An item without one, or with an unknown set, holds
    // no roles.
    const auto set = use.empty() ? nullptr : FindRow<DropSetTemplate>(use.front());
    if (!set) return roles;
    // The list comes in threes that begin with a drop group: 7|1|1|8|1|1 gives the groups 7 and 8.
    // The bound leaves out an incomplete group at the end.
    for (std::size_t at = 0; at + 2 < set->drop.size(); at += 3) {
        for (const auto& drop : RowsOf<DropTemplate>()) {
            if (drop->group == set->drop[at] && GG::GetItemTypeById(drop->item) == GG::ItemType::Role)
                roles.push_back(drop->item);
        }
    }
    return roles;
}

std::string Minutes(double seconds) {
    // Rounding to whole seconds comes before the split, so 59.6 gives 1:00 and not 0:60.
    const auto whole = std::lround(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// A drag that starts on a button doesn't move the street.
Vec2 BareStreet() {
    const Vec2 screen = engine::Screen().Size();
    // Tries the middle first, then points further out at the same height.
    for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        if (const Vec2 point = Vec2(x, 0.45f) * screen; !engine::TopUiHitAt(point)) return point;
    }
    throw Failure("the street is covered");
}

}  // namespace

// The number is a total that includes tasks done before the call: with 5 done, 12 means 7 more.
// Without a number the bot plays all the tasks of the map.
void Bot::PlayMap(std::optional<int> tasks) {
    AwaitStreet();
    player.Watch([this] { Watch(); });
    // Also runs when a Failure leaves this method, so the player never calls a watcher whose run
    // is over.
    const engine::ScopeExit stopWatching([this] { player.Watch(nullptr); });
    const auto progress = [this] { return GetSystem<TaskSystem>()->GetTaskTotalProgress(); };
    const int first = progress().done;
    const double start = player.Seconds();
    // Counting starts at the present balance, so what was there before is neither earned nor
    // spent.
    gems = {Gems()};
    metal = {Metal()};
    chests.clear();
    const std::size_t roles = GetModel<CharacterModel>()->GetAllCharacterFull().size();
    double lastClaim = start;
    double longestWait = 0;
    std::string waitedFor;
    for (int done = first; done < tasks.value_or(progress().total);) {
        Tap("UIMainPanel/btnCollect");
        // A task that the last battle finished is claimed before the next one.
        std::string claimed = ClaimRewards();
        FightIfReady();
        // Comes before staffing and training, so a role from the chest can be put to work or
        // trained in the same round.
        BuyChest();
        StaffRooms();
        UpgradeRooms();
        TrainCrew();
        TradeMetal();
        // The steps since the first claim may have finished another task. If not, the earlier
        // claim keeps its place in the report.
        if (const std::string last = ClaimRewards(); !last.empty()) claimed = last;
        player.Wait(GlanceSeconds);

        const double wait = player.Seconds() - lastClaim;
        // The time counts from the last progress seen, and this is checked before new progress is
        // looked at.
        if (wait > LongestTaskSeconds) throw Failure(fmt::format("a dead end after {} tasks", done));
        // The exchange stores the new count and gives back the old one. With 4 before and 5 now,
        // done becomes 5, the two differ, and the wait is recorded; equal counts mean another
        // round.
        if (std::exchange(done, progress().done) == progress().done) continue;
        if (wait > longestWait) std::tie(longestWait, waitedFor) = std::tuple(wait, claimed);
        lastClaim = player.Seconds();
    }
    // Times count from the first room. A dash stands for a moment that wasn't seen, or for a map
    // that the bot didn't see bare.
    const auto after = [this](std::optional<double> moment) {
        return firstRoom && moment ? fmt::format("{:.0f} s", *moment - *firstRoom) : std::string("-");
    };
    fmt::print(
        "map {}: tasks {} to {} in {}, at most {} apart (before task {}), at most {} with nothing to buy; "
        "first income {} and first upgrade {} after the first room; crew level {}, income {}/s\n",
        GetSystem<RoomSystem>()->GetCurMapId(), first + 1, progress().done, Minutes(player.Seconds() - start),
        Minutes(longestWait), waitedFor, Minutes(longestDry), after(firstIncome), after(firstUpgrade), CrewLevel(),
        GetSystem<RoomSystem>()->GetAllRoomIncome().NumText());
    // Watch looks only now and then, so the changes since its last look are added before the
    // report.
    gems.Follow(Gems());
    metal.Follow(Metal());
    std::vector<std::string> bought;
    for (const auto& [chest, count] : chests) bought.push_back(fmt::format("{} x{}", chest, count));
    fmt::print(
        "map {}: gems {:.0f} earned and {:.0f} spent, metal {:.0f} earned and {:.0f} spent; chests {}; new roles {}\n",
        GetSystem<RoomSystem>()->GetCurMapId(), gems.earned, gems.spent, metal.earned, metal.spent,
        bought.empty() ? "none" : fmt::format("{}", fmt::join(bought, ", ")),
        GetModel<CharacterModel>()->GetAllCharacterFull().size() - roles);
}

// Books the net change since the last call: 100, 130, 90 gives 30 earned and 40 spent. Gains and
// costs that cancel out between two calls leave no trace, which is why Watch calls this often.
void Bot::Flow::Follow(double now) {
    (now > balance ? earned : spent) += std::abs(now - balance);
    balance = now;
}

// Runs while the player's time passes, so it must only read the game and never tap. Balances are
// followed everywhere, the dry stretch only on the street.
void Bot::Watch() {
    if (player.Seconds() < nextLook) return;
    nextLook = player.Seconds() + LookSeconds;
    gems.Follow(Gems());
    metal.Follow(Metal());
    // Only the street counts: a battle or a change of scene is no time to shop.
    if (!FindShown("UIMainPanel") || FindShown("LoadingPanelAni*")) return;
    NoteFirstSteps();
    // Adds the interval between looks, not the time on the clock, so a battle neither lengthens
    // nor ends a stretch. Three dry looks in a row make 1.5 seconds.
    dryStretch = CanBuySomething() ? 0 : dryStretch + LookSeconds;
    longestDry = std::max(longestDry, dryStretch);
}

void Bot::NoteFirstSteps() {
    const auto rooms = GetSystem<RoomSystem>();
    const auto isBuilt = [](const auto& entry) { return entry.second->IsBuild.Value(); };
    const auto holdsIncome = [](const auto& entry) { return entry.second->TotalIncome.Value() > GiantNum(); };
    const auto built = std::ranges::count_if(rooms->RoomDataDic, isBuilt);
    // Only on a map that the bot saw bare.
    if (built == 0) sawBareMap = true;
    if (!sawBareMap || built == 0) return;
    if (!firstRoom) firstRoom = player.Seconds();
    if (!firstIncome && std::ranges::any_of(rooms->RoomDataDic, holdsIncome)) firstIncome = player.Seconds();
    // A built room counts for at least one level, so a total above the number of rooms means an
    // upgrade: 3 rooms with 3 levels have none, with 4 levels they have one.
    if (!firstUpgrade && rooms->GetRoomsTotalLevel() > built) firstUpgrade = player.Seconds();
}

// Asks the same questions as the steps of a round. A better worker counts too, though hiring goes
// through a room and not the shop. A step added to PlayMap needs its question here, or the dry
// time comes out too long.
bool Bot::CanBuySomething() const {
    const auto& rooms = GetSystem<RoomSystem>()->RoomDataDic;
    return std::ranges::any_of(rooms, [this](const auto& entry) { return IsWorthUpgrading(*entry.second); }) ||
           CanTrain() || MetalTrade() || ChestToBuy() ||
           std::ranges::any_of(rooms, [this](const auto& entry) { return BetterWorker(entry.first).has_value(); });
}

// Gives the last task claimed, or an empty text. A task that moves into a slot during the loop
// waits for the next call.
std::string Bot::ClaimRewards() {
    std::string claimed;
    // A copy, since a claim refills its slot.
    for (const auto tasks = GetSystem<TaskSystem>()->ActiveTasks; const auto& task : tasks) {
        if (!task->IsFinish.Value() || task->GetReward.Value()) continue;
        Tap(fmt::format("UIMainPanel/id{}_idx{}", task->ID, task->Idx));
        Tap("UITaskDetailPanel/@OnClickGetReward");
        Await("UITaskDetailPanel", false);
        claimed = task->ID;
    }
    return claimed;
}

void Bot::FightIfReady() {
    if (GetSystem<RoomSystem>()->GetNextUnlockRoom() == -1 || CrewLevel() < LevelToFight()) return;
    // A win clears the memory of a defeat. A defeat at level 7 makes LevelToFight ask for 8, so
    // the bot trains before it tries again.
    beatenAtLevel = FightNext() ? 0 : CrewLevel();
}

bool Bot::FightNext(bool playsCards) {
    const int roomId = GetSystem<RoomSystem>()->GetNextUnlockRoom();
    if (roomId == -1) throw Failure("every room of the map is won");
    // Looked up before the fight, since afterwards another room may be the next one.
    const auto battle = RowOf<BattleMonsterTemplate>(GetSystem<RoomSystem>()->GetRoomBattleId(roomId));
    EnterBattle();
    const double start = player.Seconds();
    const bool won = Fight(playsCards);
    fmt::print("battle {}: {} in {:.0f} s, level {} against {}\n", battle->nameNum, won ? "won" : "lost",
               player.Seconds() - start, CrewLevel(), battle->level);
    player.NoteBattle(won);
    Tap("btnContinue");
    AwaitStreet();
    return won;
}

// The level is a floor that stays in force for later fights. Only upgrades and training happen
// here, with no hiring and no chests.
void Bot::WinNext(int level) {
    leastLevel = level;
    AwaitStreet();
    const double end = player.Seconds() + LongestTaskSeconds;
    for (;;) {
        Tap("UIMainPanel/btnCollect");
        UpgradeRooms();
        TrainCrew();
        // Checked before the time limit, so a crew that gets there in the last round still fights.
        // With no room left the level to fight is 0, and FightNext reports it.
        if (CrewLevel() >= LevelToFight()) break;
        if (player.Seconds() > end) {
            throw Failure(fmt::format("the money trains the crew to level {} of {}", CrewLevel(), LevelToFight()));
        }
        player.Wait(GlanceSeconds);
    }
    if (!FightNext()) throw Failure("the trained crew lost");
}

void Bot::EnterBattle() {
    const int roomId = GetSystem<RoomSystem>()->GetNextUnlockRoom();
    if (roomId == -1) throw Failure("every room is won");
    TapBadge(roomId, "lockBtn");
    Tap("@OnClickFight");
    Await("UIBattlePanel/cardContain/0", true);
    // The first card alone isn't enough, since the loading screen may still lie over it.
    Await("LoadingPanelAni*", false);
}

// Each turn waits up to a second for the end and then plays one card. Without cards it only waits,
// and the crew fights alone.
bool Bot::Fight(bool playsCards) {
    const auto isOver = [] { return FindShown("UIBattlePanel/settleMent") != nullptr; };
    const double end = player.Seconds() + LongestBattleSeconds;
    // A card that is still cooling down stays in the hand, and is tried again.
    for (int turn = 0; !player.WaitUntil(1, isOver); ++turn) {
        if (player.Seconds() > end) throw Failure("the battle doesn't end");
        if (const engine::SceneObject* card = FindShown("UIBattlePanel/cardContain/*"); card && playsCards) {
            // The drop point moves through 0.4, 0.5 and 0.6 of the width and starts over, so the
            // cards don't all land on one spot.
            const Vec2 spot(0.4f + 0.1f * static_cast<float>(turn % 3), 0.41f);
            player.Drag(CenterOf(*card), spot * Vec2(engine::Screen().Size()));
        }
    }
    // The result is read off the screen, so this needs the English texts; other words count as a
    // defeat.
    return TextOf(*FindShown("settleMent/marker/Text")) == "Victory!";
}

void Bot::StaffRooms() {
    for (const auto& [roomId, room] : GetSystem<RoomSystem>()->RoomDataDic) {
        // Asked anew for each room, because the hire before may have taken the role that would
        // suit this one.
        const std::optional<int> worker = BetterWorker(roomId);
        if (!worker) continue;
        TapBadge(roomId, "circleBtn");
        // An empty room shows its hire button; the card of the one at work is a button as well.
        Tap(room->WorkerId.Value() == 0 ? "UIRoomPanel/@OnClickRole" : "UIRoomPanel/@OnClickEvent");
        TapInList(fmt::format("UIRoomRoleListPanel/Content/{}/assignBtn", *worker));
        // The tip has to come and go before the room can be closed. Waiting only for its absence
        // would succeed before it appears.
        Await("UIRoomTipsPanel", true);
        Await("UIRoomTipsPanel", false);
        CloseRoom();
    }
}

std::optional<int> Bot::BetterWorker(int roomId) const {
    const auto rooms = GetSystem<RoomSystem>();
    if (!rooms->GetRoomIsUnlock(roomId)) return std::nullopt;
    const int current = rooms->GetRoomWorkerId(roomId);
    std::optional<int> best;
    // A candidate must earn strictly more than the present worker, so equals never swap places
    // back and forth. An empty room starts at 0 and doesn't take a role that adds nothing.
    float most = current == 0 ? 0 : rooms->GetRoomWorkerFinalAddition(roomId, current);
    for (const auto& role : GetModel<CharacterModel>()->GetCharacterListFullByJob(rooms->GetRoomJobTypeById(roomId))) {
        // A role at work in another room is passed over, so two rooms can't keep taking it from
        // each other.
        if (role->ID == current || rooms->GetWorkerIsWorking(role->ID) != -1) continue;
        if (const float earns = rooms->GetRoomWorkerFinalAddition(roomId, role->ID); earns > most) {
            std::tie(best, most) = std::pair(role->ID, earns);
        }
    }
    return best;
}

bool Bot::CanTrain() const {
    const int level = TrainingLevel();
    return std::ranges::any_of(
        Trainees(), [&](int roleId) { return GetSystem<CharacterSystem>()->GetCharacterLevel(roleId) < level; });
}

void Bot::TrainCrew() {
    if (!CanTrain()) return;
    // Level and trainees are settled before the first tap. Each upgrade costs money and would
    // change both answers halfway through.
    const int level = TrainingLevel();
    const std::vector<int> trainees = Trainees();
    const auto character = GetSystem<CharacterSystem>();
    const auto isBelow = [&](int roleId) { return character->GetCharacterLevel(roleId) < level; };

    Tap("@OnClickRoleBtn");
    // Each role is tapped up to the level. The loop ends because the price for all of them was
    // checked beforehand.
    for (const int roleId : trainees | std::views::filter(isBelow)) {
        TapInList(fmt::format("UIRoleGridPanel/{}", roleId));
        while (isBelow(roleId)) Tap("UIRoleDetailPanel/btnUpgrade");
        Tap("UIRoleDetailPanel/btnClose");
        Await("UIRoleDetailPanel", false);
    }
    Tap("@OnClickStreetBtn");
    Await("UIRoleGridPanel", false);
}

std::vector<int> Bot::Trainees() const {
    std::vector<int> crew = GetModel<CharacterModel>()->BattleList();
    std::vector<int> newcomers;
    for (const auto& [roleId, role] : GetModel<CharacterModel>()->GetAllCharacterFull()) {
        // Roles outside the line-up count only while they are below its lowest level; those level
        // with it wait until it rises.
        if (std::ranges::find(crew, roleId) == crew.end() && role->Level.Value() < CrewLevel())
            newcomers.push_back(roleId);
    }
    // A newcomer waits while it would cost the line-up its next level.
    const GiantNum price = TrainingPrice(newcomers, CrewLevel());
    // The newcomers are priced together and join all or none. With an income of 10 a second they
    // may cost up to 300.
    if (GetSystem<UserSystem>()->IsMoneyEnough(price) &&
        price <= GetSystem<RoomSystem>()->GetAllRoomIncome() * NewcomerSeconds) {
        crew.insert(crew.end(), newcomers.begin(), newcomers.end());
    }
    return crew;
}

int Bot::TrainingLevel() const {
    const TaskDataS* task = OpenTask(GG::TaskType::OwnRole);
    // The highest demand counts: the next battle, a task for a role of some level, or one level
    // more for an upgrade task. The crew's own level is the floor, so the result never lies below
    // it.
    const int wanted = std::max({LevelToFight(), task ? task->Param1 : 0,
                                 OpenTask(GG::TaskType::UpgradeRole) ? CrewLevel() + 1 : 0, CrewLevel()});

    // The whole crew rises together, as far as the money goes.
    const std::vector<int> trainees = Trainees();
    int level = CrewLevel();
    // Climbs one level at a time while the table has a next one and the money pays for all
    // trainees. A crew at 4 that wants 6 but can pay only for 5 gets 5.
    while (level < wanted && FindRow<CardLevelTemplate>(level + 1) &&
           GetSystem<UserSystem>()->IsMoneyEnough(TrainingPrice(trainees, level + 1))) {
        ++level;
    }
    return level;
}

GiantNum Bot::TrainingPrice(std::span<const int> roles, int level) const {
    GiantNum price;
    for (const int roleId : roles) {
        // A row holds the price of the step up from its level, so going from 3 to 5 adds rows 3
        // and 4. A role already there costs nothing.
        for (int from = GetSystem<CharacterSystem>()->GetCharacterLevel(roleId); from < level; ++from) {
            price = price + GiantNum(RowOf<CardLevelTemplate>(from)->cost);
        }
    }
    return price;
}

void Bot::UpgradeRooms() {
    for (const auto& [roomId, room] : GetSystem<RoomSystem>()->RoomDataDic | std::views::reverse) {
        if (!IsWorthUpgrading(*room)) continue;
        TapBadge(roomId, "circleBtn");
        // Asked again after each tap, since an upgrade changes the money, the next price and the
        // gain.
        while (IsWorthUpgrading(*room)) {
            const int level = room->RoomLevel.Value();
            Tap("UIRoomPanel/upgradeBtn");
            // Without this check a refused upgrade would be tapped forever.
            if (room->RoomLevel.Value() == level) throw Failure("an affordable upgrade was refused");
        }
        CloseRoom();
    }
}

void Bot::TradeMetal() {
    if (const std::optional<int> good = MetalTrade()) Buy("tabGems", *good);
}

void Bot::BuyChest() {
    const std::optional<int> chest = ChestToBuy();
    if (!chest) return;
    Buy("tabGoods", *chest);
    ++chests[*chest];
}

// Leaves the street for the shop and comes back to it. The price must be covered already, as the
// callers see to through ChestToBuy and MetalTrade.
void Bot::Buy(std::string_view tab, int good) {
    Tap("@OnClickShopBtn");
    Tap(tab);
    Tap(fmt::format("Item_{}/btnBuy", good));
    const auto shown = [] { return FindShown("UIGetRolePanel") || FindShown("UIGetItemsPanel"); };
    if (!player.WaitUntil(ScreenSeconds, shown)) throw Failure("a purchase showed nothing");
    // A new role is shown on its own before the list of everything.
    if (FindShown("UIGetRolePanel")) {
        Tap("UIGetRolePanel/btnOk");
        Await("UIGetRolePanel", false);
    }
    Tap("UIGetItemsPanel/btnOk");
    Await("UIGetItemsPanel", false);
    Tap("@OnClickStreetBtn");
    Await("UIShopPanel", false);
}

std::optional<int> Bot::ChestToBuy() const {
    const auto user = GetSystem<UserSystem>();
    const auto lacks = [this](int role) { return !GetSystem<CharacterSystem>()->HasCharacter(role); };
    for (const int good : Chests) {
        const auto row = RowOf<ShopItemTemplate>(good);
        // The currencies behind RealCurrency are numbered one by one, so the first of them is
        // index 0. RealCurrency itself would wrap to a huge index, and at() throws.
        const int currency = GG::CurrencyID.at(static_cast<std::size_t>(row->currency - GG::RealCurrency - 1));
        const bool covered = currency == GG::ItemID::Gem ? user->IsGemEnough(row->currencyNum)
                                                         : user->IsMetalEnough(GiantNum::FromInteger(row->currencyNum));
        // A chest is worth its price only while it may hold a role that the player lacks, so gems
        // and metal aren't spent on repeats alone.
        if (covered && std::ranges::any_of(RolesIn(row->itemId), lacks)) return good;
    }
    return std::nullopt;
}

// Trades only for an open task. A task to spend metal is served first; if the metal falls short,
// buying some serves both kinds of task.
std::optional<int> Bot::MetalTrade() const {
    const bool spends = OpenTask(GG::TaskType::CostMetal);
    if (!spends && !OpenTask(GG::TaskType::GetMetal)) return std::nullopt;
    const auto user = GetSystem<UserSystem>();
    const auto price = [](int good) { return GiantNum::FromInteger(RowOf<ShopItemTemplate>(good)->currencyNum); };
    if (spends && user->IsMetalEnough(price(CoinsForMetal))) return CoinsForMetal;
    if (user->IsMoneyEnough(price(MetalForCoins))) return MetalForCoins;
    return std::nullopt;
}

// The task belongs to the task system, so the pointer is for use at once and not to be kept across
// a claim.
const TaskDataS* Bot::OpenTask(int type) const {
    for (const auto& task : GetSystem<TaskSystem>()->ActiveTasks) {
        if (task->TaskType == type && !task->IsFinish.Value()) return task.get();
    }
    return nullptr;
}

// The weakest of the line-up decides. An empty line-up gives the largest int.
int Bot::CrewLevel() const {
    int lowest = std::numeric_limits<int>::max();
    for (const int roleId : GetModel<CharacterModel>()->BattleList()) {
        lowest = std::min(lowest, GetSystem<CharacterSystem>()->GetCharacterLevel(roleId));
    }
    return lowest;
}

int Bot::LevelToFight() const {
    const auto rooms = GetSystem<RoomSystem>();
    const int roomId = rooms->GetNextUnlockRoom();
    if (roomId == -1) return 0;
    // A defeat calls for one more level, or at the top level for another try.
    const int afterDefeat = FindRow<CardLevelTemplate>(beatenAtLevel + 1) ? beatenAtLevel + 1 : beatenAtLevel;
    // With a battle of level 5 and a defeat at 6, the crew has to reach 7. The floor set by
    // WinNext may raise this further.
    return std::max({RowOf<BattleMonsterTemplate>(rooms->GetRoomBattleId(roomId))->level, afterDefeat, leastLevel});
}

bool Bot::IsWorthUpgrading(const RoomDataS& room) const {
    if (!room.IsBuild.Value()) return false;
    const RoomUpgradeInfo next = GetSystem<RoomSystem>()->GetUpdateNextInfo(room.RoomId, false);
    // Zero levels means that there is no upgrade to buy now.
    if (next.levels == 0) return false;

    const auto asksForIt = [&](const auto& task) {
        // The task counts rooms from 1, the index from 0. A room that a task names is upgraded
        // whatever the payback.
        return task->TaskType == GG::TaskType::UpgradeRoom && task->Param1 == room.RoomIndex + 1 &&
               !task->IsFinish.Value();
    };
    if (std::ranges::any_of(GetSystem<TaskSystem>()->ActiveTasks, asksForIt)) return true;
    // For a task on the total level any room will do, so only one that costs at most three seconds
    // of the whole income is taken.
    if (OpenTask(GG::TaskType::TotalRoomLv) &&
        next.cost <= GetSystem<RoomSystem>()->GetAllRoomIncome() * GlanceSeconds) {
        return true;
    }
    // Compares the price with the extra income of 90 seconds. With 10 more per payout and a payout
    // every 5 seconds, 18 payouts allow a price of up to 180.
    return next.cost <= (next.nextIncome - room.CurIncome.Value()) * (PaybackSeconds / room.CurTarTime.Value());
}

// Waits for an object to appear or to vanish, and names it if the time runs out.
void Bot::Await(std::string_view path, bool shown) {
    if (!player.WaitUntil(ScreenSeconds, [&] { return (FindShown(path) != nullptr) == shown; })) {
        throw Failure(fmt::format("{} is {} shown", path, shown ? "not" : "still"));
    }
}

void Bot::AwaitStreet() {
    Await("UIMainPanel", true);
    Await("LoadingPanelAni*", false);
    // Gives the street a moment to settle before anything is tapped.
    player.Wait(GlanceSeconds);
}

void Bot::TapBadge(int roomId, std::string_view button) {
    const std::string path = fmt::format("FollowUIRoom_{}/{}", roomId, button);
    const Vec2 screen = engine::Screen().Size();
    for (int drags = 0; drags < MostDrags; ++drags) {
        // Being shown isn't enough, since the badge may lie off the screen or under something
        // else.
        if (engine::SceneObject* badge = FindShown(path); badge && IsReachable(*badge)) break;
        // How far the room has to move to reach the middle of the width at 0.4 of the height. The
        // street follows the finger, so the drag goes the same way.
        const Vec2 way = Vec2(0.5f, 0.4f) * screen - CenterOf(*RoomListController::Instance()->GetRoomTrans(roomId));
        const Vec2 from = BareStreet();
        // The end stays within 5 to 95 percent of the screen, so a distant room takes several
        // drags. On a width of 1000, a way of 1200 from 500 ends at 950.
        player.Drag(from, glm::clamp(from + way, 0.05f * screen, 0.95f * screen));
    }
    Tap(path);
}

void Bot::TapInList(std::string_view item) {
    const Vec2 screen = engine::Screen().Size();
    const Vec2 lower = Vec2(0.5f, 0.4f) * screen;
    const Vec2 upper = Vec2(0.5f, 0.7f) * screen;
    // Down to the end first, then all the way back up.
    for (int drags = 0; drags < 3 * MostDrags; ++drags) {
        if (engine::SceneObject* shown = FindShown(item); shown && IsReachable(*shown)) break;
        // Eight drags go down and up to sixteen back. The way back is longer because the list may
        // have been scrolled already when the search began.
        drags < MostDrags ? player.Drag(lower, upper) : player.Drag(upper, lower);
    }
    Tap(item);
}

// The wait lets the next TapBadge measure rooms that have stopped moving.
void Bot::CloseRoom() {
    Tap("UIRoomPanel/btnClose");
    Await("UIRoomPanel", false);
    // The camera flies back.
    player.Wait(1);
}

}  // namespace play
