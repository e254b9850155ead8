/*
 * Splits one authored line into a head, its clauses, a colour and "name=value" arguments, in a
 * single pass over the words. The constructor only sorts words; a clause's words become numbers
 * when `Numbers` is called with the generator of the copy being made. Mistakes go through `Fail`,
 * which reports them at the authored value.
 */
#include "pack/model/part_line.hpp"

#include <fmt/format.h>

namespace pack {
namespace {

constexpr std::string_view Keywords[] = {"at",     "turn",   "scale",  "mid",     "along", "bevel", "sides",
                                         "taper",  "rough",  "facet",  "glow",    "fade",  "vary",  "bone",
                                         "repeat", "around", "mirror", "scatter", "seed"};
/// Their first word is a name, even if it is also that of a colour or a keyword.
constexpr std::string_view Naming[] = {"use", "fade", "bone", "along", "mirror"};
constexpr std::string_view Flags[] = {"mid", "facet", "glow"};

bool IsOneOf(std::span<const std::string_view> listed, std::string_view word) {
    return std::ranges::find(listed, word) != listed.end();
}

}  // namespace

PartLine::PartLine(const engine::Value& authored, const Names& names) : authored(authored) {
    if (authored.IsMap() && authored.Members().size() != 1) Fail("expected one line and its list of parts");
    if (authored.IsMap()) children = &authored.Members().front().second;
    const auto words = WordsOf(children ? authored.Members().front().first : authored.Text());
    if (words.empty()) Fail("expected a part");

    // `ColorOf` needs a generator, but here it only tests whether a word is a colour. A throwaway
    // one keeps the test from using up the model's random numbers.
    engine::RandomGenerator unused(0);
    head.keyword = words.front();
    Clause* open = &head;
    // The order of the tests decides how a word is read. In "use bone at 0 1 0" the word "bone" is
    // the name for "use", while "at" opens a clause that gets the three numbers. A colour or an
    // argument does not close the open clause, so numbers after it still belong there.
    for (const std::string_view word : words | std::views::drop(1)) {
        // A name is taken as it stands, before anything else it could be read as: a part may be called like a keyword.
        if (IsOneOf(Naming, open->keyword) && open->words.empty()) {  // NOLINT(bugprone-branch-clone)
            open->words.push_back(word);
        } else if (IsOneOf(Keywords, word)) {
            open = &clauses.emplace_back(Clause{word});
        } else if (word.find('=') != std::string_view::npos) {
            arguments.push_back(word);
        } else if (ColorOf(word, names, unused)) {
            color = word;
        } else if (IsOneOf(Flags, open->keyword) || IsOneOf(Naming, open->keyword)) {
            Fail(fmt::format("'{}' is no colour or keyword", word));
        } else {
            open->words.push_back(word);
        }
    }
    // Only the last clause can still lack its name, since any further word would have been taken
    // as that name.
    if (IsOneOf(Naming, open->keyword) && open->words.empty()) Fail(fmt::format("'{}' needs a name", open->keyword));
}

const PartLine::Clause* PartLine::Find(std::string_view keyword) const {
    const auto found = std::ranges::find(clauses, keyword, &Clause::keyword);
    return found == clauses.end() ? nullptr : &*found;
}

std::vector<float> PartLine::Numbers(const Clause& clause, const Names& names, engine::RandomGenerator& random,
                                     std::initializer_list<std::size_t> allowedCounts) const {
    std::vector<float> numbers;
    for (const std::string_view word : clause.words) {
        const auto number = NumberOf(word, names, random);
        if (!number) Fail(fmt::format("'{}' is no number, colour or keyword", word));
        numbers.push_back(*number);
    }
    if (allowedCounts.size() > 0 && std::ranges::count(allowedCounts, numbers.size()) == 0) {
        Fail(fmt::format("'{}' takes {} numbers", clause.keyword, fmt::join(allowedCounts, " or ")));
    }
    return numbers;
}

}  // namespace pack
