/*
 * Turns single words of a model's line into numbers and colours. `NumberOf` and `ColorOf` first
 * settle a random choice, then hand arithmetic to the recursive `Evaluate`, which looks up names
 * through `Named`. A word that cannot be read gives an empty result instead of an error, so
 * callers can try one reading after another.
 */
#include "pack/model/words.hpp"

#include "engine/core/strings.hpp"

namespace pack {
namespace {

using engine::Color;

template <class T>
std::optional<T> Named(std::string_view name, const Names& names) {
    // A name that stands for the other type counts as unknown, so a colour is never read as a
    // number or the reverse.
    const auto found = names.find(name);
    if (found == names.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::string_view Choose(std::string_view word, engine::RandomGenerator& random) {
    const auto choices = engine::Split(word, "|");
    // Draws only if there is a choice, so plain words leave the random sequence as it was.
    return choices.size() == 1 ? word : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// The last of those operators that has an operand before it and is outside all brackets.
std::size_t FindOperator(std::string_view text, std::string_view operators) {
    int depth = 0;
    // Searching from the right makes equal operators group to the left: "10-3-2" splits at the
    // second minus and gives 5. A sign at the start or after another operator belongs to its
    // operand, as in "2*-3".
    for (std::size_t i = text.size(); i-- > 1;) {
        depth += (text[i] == ')') - (text[i] == '(');
        const bool followsOperand = std::string_view("+-*/(").find(text[i - 1]) == std::string_view::npos;
        if (depth == 0 && followsOperand && operators.find(text[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

std::optional<float> Evaluate(std::string_view text, const Names& names) {
    if (const auto number = engine::ParseNumber<float>(text)) return number;
    // The weakest operators split first, so the strongest are worked out deepest: "2+3*4" becomes
    // 2 and "3*4", hence 14.
    for (const std::string_view operators : {"+-", "*/"}) {
        const std::size_t at = FindOperator(text, operators);
        if (at == std::string_view::npos) continue;
        const auto left = Evaluate(text.substr(0, at), names);
        const auto right = Evaluate(text.substr(at + 1), names);
        if (!left || !right) return std::nullopt;
        switch (text[at]) {
            case '+': return *left + *right;
            case '-': return *left - *right;
            case '*': return *left * *right;
            default: return *left / *right;
        }
    }
    if (text.starts_with('-')) {
        const auto negated = Evaluate(text.substr(1), names);
        return negated ? std::optional(-*negated) : std::nullopt;
    }
    // No operator is left outside brackets by now, so "(1+2)*3" has already been split at the
    // asterisk.
    if (text.starts_with('(') && text.ends_with(')')) return Evaluate(text.substr(1, text.size() - 2), names);
    return Named<float>(text, names);
}

}  // namespace

std::vector<std::string_view> WordsOf(std::string_view line) {
    auto words = engine::Split(line, " ");
    std::erase(words, "");
    return words;
}

std::optional<float> NumberOf(std::string_view word, const Names& names, engine::RandomGenerator& random) {
    // The choice comes before the range, so "1|2..3" means either 1 or a random number from 2 to
    // 3.
    word = Choose(word, random);
    const std::size_t dots = word.find("..");
    auto number = Evaluate(word.substr(0, dots), names);
    if (number && dots != std::string_view::npos) {
        const auto high = Evaluate(word.substr(dots + 2), names);
        number = high ? std::optional(random.Range(*number, *high)) : std::nullopt;
    }
    // Division by zero gives no number here, which keeps infinities out of the results.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view word, const Names& names, engine::RandomGenerator& random) {
    word = Choose(word, random);
    const std::size_t sign = word.find_first_of("+-");
    const std::string_view name = word.substr(0, sign);
    const auto color = name.starts_with('#') ? Color::Parse(name) : Named<Color>(name, names);
    if (!color || sign == std::string_view::npos) return color;
    // Everything after the first sign is the percentage and may be arithmetic itself. A minus in
    // front negates the whole result.
    const auto percent = Evaluate(word.substr(sign + 1), names);
    return percent ? std::optional(Shifted(*color, word[sign] == '+' ? *percent : -*percent)) : std::nullopt;
}

Color Shifted(Color color, float percent) {
    // Towards a cool dark rather than black, which would look dirty.
    constexpr Color Darkest{0.06f, 0.05f, 0.16f};
    // 25 goes a quarter of the way to white and -25 a quarter of the way to the dark colour. The
    // alpha of the input is kept.
    return engine::Lerp(color, percent > 0 ? engine::Colors::White : Darkest, std::abs(percent) / 100)
        .WithAlpha(color.a);
}

}  // namespace pack
