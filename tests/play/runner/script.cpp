/*
 * Turns a play script into steps that can be run on a player. ReadScript goes line by line and
 * gives each to a Words, from which ReadAction takes the verb and its arguments and builds a
 * function to run later. Mistakes in the script therefore throw std::invalid_argument while it is
 * read, and what goes wrong in the game throws Failure while it is played. Verbs that repeat
 * others read the remainder of their line as an action of its own.
 */
#include "play/runner/script.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/platform/screen.hpp"
#include "engine/scene/application.hpp"
#include "play/runner/bot.hpp"
#include "play/runner/shown_objects.hpp"

namespace play {
namespace {

using Action = std::function<void(Player&)>;

constexpr float UsualPatience = 30;
/// The buttons that lead back towards the street, in the order in which a player would try them: out of a battle's
/// result, a question, a panel, and a battle.
constexpr std::string_view WaysBack[] = {"btnContinue",       "btnNo",         "btnClose",         "btnBack",
                                         "@CloseSelf",        "@OnClickClose", "@OnClickCloseBtn", "@OnClickBack",
                                         "@OnClickStreetBtn", "btnOk"};
constexpr int MostStepsBack = 20;
/// How often `while-shown` runs its line before it gives up.
constexpr int MostRounds = 20;
/// How long `while-shown` waits for what it watches to go before it runs the line again.
constexpr float RoundSeconds = 1;

/// Takes a line apart from left to right.
class Words {
public:
    // Keeps only a view, so the line must outlive this object. It must also come trimmed, or the
    // first word would be empty.
    explicit Words(std::string_view line) : rest(line) {}

    bool AtEnd() const { return rest.empty(); }

    std::string Word() {
        if (AtEnd()) throw std::invalid_argument("a word is missing");
        // On the last word the search finds no space, and substr then takes all that is left.
        const std::string word(rest.substr(0, rest.find(' ')));
        rest = engine::Trim(rest.substr(word.size()));
        return word;
    }

    float Number() {
        const auto number = engine::ParseNumber<float>(Word());
        // Infinity and NaN are refused, since they can't be turned into a number of frames or a
        // whole number.
        if (!number || !std::isfinite(*number)) throw std::invalid_argument("a number is expected");
        return *number;
    }

    float Patience() { return AtEnd() ? UsualPatience : Number(); }

    /// All that is left, with or without quotes round it.
    std::string Text() {
        if (AtEnd()) throw std::invalid_argument("a text is missing");
        const std::string_view text = std::exchange(rest, {});
        // A lone quotation mark is kept as text. A pair with nothing between gives an empty text,
        // which a script can expect, whereas leaving the text out is an error.
        const bool quoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
        return engine::ReplaceAll(quoted ? text.substr(1, text.size() - 2) : text, "\\n", "\n");
    }

private:
    std::string_view rest;
};

std::string ShownText(std::string_view path) {
    engine::SceneObject* object = FindShown(path);
    if (!object) throw Failure(fmt::format("{} is not shown", path));
    const auto text = TextOf(*object);
    if (!text) throw Failure(fmt::format("{} shows no text", path));
    return *text;
}

Action WaitShown(Words& words, bool shown) {
    // The captures take their words while the script is read. The body looks for the object only
    // when the step runs.
    return [path = words.Word(), seconds = words.Patience(), shown](Player& player) {
        if (!player.WaitUntil(seconds, [&] { return (FindShown(path) != nullptr) == shown; })) {
            throw Failure(fmt::format("{} is {} shown after {} s", path, shown ? "not" : "still", seconds));
        }
    };
}

Action Expect(Words& words, bool equal) {
    return [path = words.Word(), text = words.Text(), equal](Player&) {
        const std::string shown = ShownText(path);
        // A missing object or one without text has already thrown by now, so expect-not doesn't
        // pass just because nothing is there.
        if ((shown == text) != equal) throw Failure(fmt::format("{} shows \"{}\"", path, shown));
    };
}

void ExpectFit(Player&) {
    const std::vector<std::string> overflowing = OverflowingTexts();
    if (!overflowing.empty()) throw Failure(fmt::format("too long for its room: {}", fmt::join(overflowing, ", ")));
}

Action WaitText(Words& words) {
    return [path = words.Word(), text = words.Text()](Player& player) {
        const auto shows = [&] {
            engine::SceneObject* object = FindShown(path);
            // An object that isn't shown yet, or that has no text, counts as not matching, so the
            // wait goes on.
            return object && TextOf(*object) == text;
        };
        if (!player.WaitUntil(UsualPatience, shows))
            throw Failure(fmt::format("{} shows \"{}\"", path, ShownText(path)));
    };
}

Action WaitLog(Words& words) {
    return [text = words.Text()](Player& player) {
        // Created when the step runs, so a line that the game logged during an earlier step
        // doesn't satisfy it.
        const engine::LogCapture log;
        if (!player.WaitUntil(UsualPatience, [&] { return log.Contains(text); })) {
            throw Failure(fmt::format("the game hasn't logged \"{}\"", text));
        }
    };
}

Action Drag(Words& words) {
    return [from = words.Word(), to = words.Word()](Player& player) {
        // The start has to be reachable and at rest, while the end need only be shown. The end is
        // located after that wait, so its position is current.
        const engine::Vec2 start = player.Reach(from);
        player.Drag(start, player.Locate(to));
    };
}

Action TypeKey(Words& words) {
    if (words.Word() != "escape") throw std::invalid_argument("the only key is escape");
    return [](Player& player) { player.TypeKey(engine::Key::Escape); };
}

Action Resize(Words& words) {
    const auto size = torvane::ParseSize(words.Word());
    if (!size) throw std::invalid_argument("a size such as 540x960 is expected");
    return [size = *size](Player& player) { player.Resize(size); };
}

Action PlayMap(Words& words) {
    const auto tasks = words.AtEnd() ? std::nullopt : std::optional(engine::ToInt(words.Number()));
    // Each line makes a bot of its own, so what one remembers, such as the level at which it was
    // beaten, doesn't pass to the next line.
    return [tasks](Player& player) { Bot(player).PlayMap(tasks); };
}

// Being shown isn't enough: the button must also be within a pointer's reach, which it isn't under
// an open panel, and no loading screen may be up.
bool IsOnStreet() {
    engine::SceneObject* collect = FindShown("UIMainPanel/btnCollect");
    return collect && IsReachable(*collect) && !FindShown("LoadingPanelAni*");
}

/// Goes back to the street the ordinary way, by the buttons that lead back and by the back key.
void Leave(Player& player) {
    for (int step = 0; !IsOnStreet(); ++step) {
        if (step == MostStepsBack) throw Failure("there is no way back to the street from\n" + DescribeScreen());
        // Taps during a loading screen would be wasted, so it waits that out first. The loading
        // may have led to the street, hence the second look. If the screen never goes, the step is
        // tried all the same.
        if (player.WaitUntil(UsualPatience, [] { return !FindShown("LoadingPanelAni*"); }) && IsOnStreet()) return;
        const auto tappable = TappableObjects();
        // The outer loop runs over the names, so their order decides and not that of the objects:
        // with btnBack and btnClose both tappable, btnClose is tapped.
        const auto wayBack = [&]() -> engine::SceneObject* {
            for (const std::string_view way : WaysBack) {
                const auto found = std::ranges::find_if(tappable, [&](auto* object) { return Matches(*object, way); });
                if (found != tappable.end()) return *found;
            }
            return nullptr;
        }();
        if (wayBack) {
            player.Tap(CenterOf(*wayBack));
        } else {
            player.TypeKey(engine::Key::Escape);
        }
        // Gives the screen time to change before the next look, or the same button might be tapped
        // twice.
        player.Wait(1);
    }
}

void TakeCensus(Player& player) {
    const Census census = Census::Take();
    fmt::print("census at {:.0f} s{}: {}\n", player.Seconds(), player.BaseCensus() ? "" : ", the base",
               census.Describe());
    // Only the first census becomes the base. Later ones are just printed, until a loss after a
    // win clears the base.
    if (!player.BaseCensus()) player.BaseCensus() = census;
}

Action ExpectCensusBack(Words& words) {
    // The script gives the slack in KiB: 512 allows 524288 bytes.
    const auto slack = static_cast<std::size_t>(words.Number() * 1024);
    return [slack](Player& player) {
        if (!player.BaseCensus()) throw Failure("no census has been taken since the start or the last won battle");
        // A won battle changes what the game holds for good, so a comparison with the older base
        // would report growth that is no leak.
        if (player.HasMovedOn()) throw Failure("a battle was won since the base census, and none lost since");
        const Census census = Census::Take();
        fmt::print("census at {:.0f} s: {}\n", player.Seconds(), census.Describe());
        if (const std::string growth = census.GrowthSince(*player.BaseCensus(), slack); !growth.empty()) {
            throw Failure("since the base census: " + growth);
        }
    };
}

/// Runs the line for as long as the path stays shown, for screens that come a varying number of times.
Action WhileShown(std::string path, Action action) {
    return [path = std::move(path), action = std::move(action)](Player& player) {
        // The path is looked up before each round, so the line doesn't run at all if it isn't
        // shown at the start. The failure comes only when it is still there after the last round
        // allowed.
        for (int round = 0; FindShown(path); ++round) {
            if (round == MostRounds) throw Failure(fmt::format("{} is still shown after {} rounds", path, round));
            action(player);
            // The result is ignored on purpose: the loop's own test decides. The wait ends early
            // once the path is gone, and otherwise another round follows.
            player.WaitUntil(RoundSeconds, [&] { return !FindShown(path); });
        }
    };
}

void WaitQuit(Player& player) {
    // The condition is tested before each frame, so the wait ends before a frame could throw
    // because the game has quit.
    if (!player.WaitUntil(UsualPatience, [] { return engine::App().HasQuit(); })) throw Failure("the game plays on");
}

// Takes only the words that the verb needs and leaves the others, which ReadScript then rejects.
// The inner action of a nested verb reads from the same words.
Action ReadAction(Words& words) {
    const std::string verb = words.Word();
    if (verb == "wait") return [seconds = words.Number()](Player& player) { player.Wait(seconds); };
    if (verb == "wait-for") return WaitShown(words, true);
    if (verb == "wait-gone") return WaitShown(words, false);
    if (verb == "wait-text") return WaitText(words);
    if (verb == "wait-log") return WaitLog(words);
    if (verb == "wait-quit") return WaitQuit;
    if (verb == "tap") return [place = words.Word()](Player& player) { player.Tap(player.Reach(place)); };
    if (verb == "drag") return Drag(words);
    if (verb == "press") return [place = words.Word()](Player& player) { player.Press(player.Reach(place)); };
    if (verb == "move") return [place = words.Word()](Player& player) { player.MoveTo(player.Locate(place)); };
    // A member function without arguments fits as it is, since std::function calls it on the
    // player that it is given.
    if (verb == "release") return &Player::Release;
    if (verb == "key") return TypeKey(words);
    if (verb == "monkey") return [seconds = words.Number()](Player& player) { player.Monkey(seconds); };
    if (verb == "play-map") return PlayMap(words);
    if (verb == "enter-battle") return [](Player& player) { Bot(player).EnterBattle(); };
    if (verb == "leave") return Leave;
    // The outcome is dropped, so the step passes whether the battle is won or lost.
    if (verb == "fight") return [](Player& player) { Bot(player).FightNext(); };
    if (verb == "census") return TakeCensus;
    if (verb == "win") {
        // Without a number, 0 leaves the next room's level as the goal.
        const int level = words.AtEnd() ? 0 : engine::ToInt(words.Number());
        return [level](Player& player) { Bot(player).WinNext(level); };
    }
    if (verb == "lose") {
        return [](Player& player) {
            if (Bot(player).FightNext(false)) throw Failure("a battle without a card was won");
        };
    }
    if (verb == "expect-census-back") return ExpectCensusBack(words);
    if (verb == "expect") return Expect(words, true);
    if (verb == "expect-not") return Expect(words, false);
    if (verb == "expect-fit") return ExpectFit;
    if (verb == "print") return [path = words.Word()](Player&) { fmt::print("{}\n", ShownText(path)); };
    if (verb == "tree") return [](Player&) { fmt::print("{}", DescribeScreen()); };
    // Takes all that is left of the line, so the file name may contain spaces.
    if (verb == "screenshot") return [file = words.Text()](Player& player) { player.Screenshot(file); };
    if (verb == "allow-error") return [text = words.Text()](Player& player) { player.AllowError(text); };
    if (verb == "resize") return Resize(words);
    if (verb == "restart") return &Player::Restart;
    if (verb == "skip-days") {
        return [days = engine::ToInt(words.Number())](Player& player) { player.SkipCalendar(std::chrono::days(days)); };
    }
    if (verb == "repeat") {
        // The count has to come off the line before the nested verb. "repeat 2 repeat 3 wait 1"
        // waits 6 s, and a count of 0 does nothing.
        return [times = engine::ToInt(words.Number()), action = ReadAction(words)](Player& player) {
            for (int i = 0; i < times; ++i) action(player);
        };
    }
    if (verb == "while-shown") {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated isn't fixed, and the action could otherwise be read first.
        std::string path = words.Word();
        return WhileShown(std::move(path), ReadAction(words));
    }
    throw std::invalid_argument(fmt::format("there is no verb '{}'", verb));
}

}  // namespace

std::vector<Step> ReadScript(std::string_view text) {
    std::vector<Step> steps;
    int number = 0;
    for (std::string_view line : engine::Split(text, "\n")) {
        // Counted before blank lines and remarks are skipped, so that the numbers match those in
        // an editor.
        ++number;
        line = engine::Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Words words(line);
            // The step keeps its own copy of the line for later messages, so the script's text
            // needn't outlive the reading.
            steps.push_back({number, std::string(line), ReadAction(words)});
            if (!words.AtEnd()) throw std::invalid_argument("there are too many words");
        } catch (const std::invalid_argument& error) {
            // Puts the number and the line before the reason, as in "12: tap: a word is missing".
            throw std::invalid_argument(fmt::format("{}: {}: {}", number, line, error.what()));
        }
    }
    return steps;
}

}  // namespace play
