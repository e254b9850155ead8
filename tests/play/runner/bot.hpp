#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/giant_num.hpp"
#include "play/runner/player.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {
struct RoomDataS;
struct TaskDataS;
}  // namespace torvane

namespace play {

/// Plays the current map as an attentive player would, and prints how long things took. It reads the game's state to
/// decide, but acts only by taps and drags. It wins every room by battle, once the crew has the enemy's level, and
/// spends gems and metal on the shop's chests while they may hold a role that it lacks.
class Bot final : private torvane::GameController {
public:
    explicit Bot(Player& player) : player(player) {}

    /// Until that many of the map's tasks are claimed, or else all of them. Throws `Failure` at a dead end.
    void PlayMap(std::optional<int> tasks);
    /// Goes from the street to the battle for the next room, and waits until the cards are in hand. Throws `Failure`
    /// when every room is won.
    void EnterBattle();
    /// Fights the next room's battle to its end, whatever the crew's level, and goes back to the street. Says whether
    /// it was won. Without cards it is always lost, as a player who places none loses.
    bool FightNext(bool playsCards = true);
    /// Collects, upgrades and trains until the crew has the next room's level, or `level` when that is higher, fights
    /// its battle and goes back to the street. Throws `Failure` when that takes too long or the battle is lost.
    void WinNext(int level = 0);

private:
    /// Says which task it claimed last.
    std::string ClaimRewards();
    void FightIfReady();
    bool Fight(bool playsCards);
    /// Puts the best idle role of each room's job to work there, in place of a weaker one.
    void StaffRooms();
    void TrainCrew();
    void UpgradeRooms();
    void TradeMetal();
    void BuyChest();
    /// Buys the good on that page of the shop, closes the screens that show what it gave, and goes back to the street.
    void Buy(std::string_view tab, int good);

    /// Keeps track of the stretches in which the bot had nothing worth buying that it could pay for, and of the gems
    /// and the metal that came in and went out.
    void Watch();
    /// Notes when the map's first room stands, and when its first income and first upgrade follow.
    void NoteFirstSteps();
    bool CanBuySomething() const;
    bool CanTrain() const;
    /// The level that the trainees can afford to reach together, and want to.
    int TrainingLevel() const;
    /// The line-up, and the roles from chests below its level when their training is cheap beside the income.
    std::vector<int> Trainees() const;
    /// What it costs to bring those roles to that level.
    torvane::GiantNum TrainingPrice(std::span<const int> roles, int level) const;
    /// The shop's good that a task about metal calls for and the purse covers.
    std::optional<int> MetalTrade() const;
    /// The chest that the purse covers and that may still hold a role the crew lacks, the surest first.
    std::optional<int> ChestToBuy() const;
    /// The idle role that would earn most in the room, if it earns more than the one at work there.
    std::optional<int> BetterWorker(int roomId) const;

    /// An unfinished task of that `GG::TaskType`, or null.
    const torvane::TaskDataS* OpenTask(int type) const;
    /// The lowest in the line-up.
    int CrewLevel() const;
    /// What the next battle calls for; 0 when every room is won.
    int LevelToFight() const;
    bool IsWorthUpgrading(const torvane::RoomDataS& room) const;

    void Tap(std::string_view place) { player.Tap(player.Reach(place)); }
    void Await(std::string_view path, bool shown);
    void AwaitStreet();
    /// Drags the street until that button of the room's badge can be tapped, and taps it.
    void TapBadge(int roomId, std::string_view button);
    /// Scrolls the list until the item can be tapped, and taps it.
    void TapInList(std::string_view item);
    void CloseRoom();

    Player& player;
    /// The crew's level in the last battle, if that was lost.
    int beatenAtLevel = 0;
    /// The least level that the crew trains to before it fights.
    int leastLevel = 0;
    double nextLook = 0;
    double dryStretch = 0;
    double longestDry = 0;
    bool sawBareMap = false;
    std::optional<double> firstRoom;
    std::optional<double> firstIncome;
    std::optional<double> firstUpgrade;
    /// Gems and metal: the balance at the last look, and what came in and went out since the map began.
    struct Flow {
        double balance = 0;
        double earned = 0;
        double spent = 0;

        void Follow(double now);
    };
    Flow gems;
    Flow metal;
    /// How many of each chest were bought on the map.
    std::map<int, int> chests;
};

}  // namespace play
