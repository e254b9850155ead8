/*
 * Reads loosely written numbers by peeling marks off both ends of a view and giving the bare
 * digits to the engine's parser. The helpers shorten the view that they are passed, so the order
 * of the calls decides which styles are accepted.
 */
#include "base/text/string_utils.hpp"

#include <optional>

#include "engine/core/math.hpp"
#include "engine/core/strings.hpp"

namespace ORVIK::StringUtils {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text = engine::Trim(text.substr(prefix.size()));
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text = engine::Trim(text.substr(0, text.size() - suffix.size()));
    return true;
}

bool TakeFromEitherEnd(std::string_view& text, std::string_view mark) {
    return TakePrefix(text, mark) || TakeSuffix(text, mark);
}

/// Whether the sign that it takes off is a minus.
bool TakeSign(std::string_view& text) {
    if (text.ends_with(')') && TakePrefix(text, "(")) return TakeSuffix(text, ")");
    // A plus ends the search, so "+-5" keeps its minus and is refused at the check for a leading
    // digit.
    return !TakeFromEitherEnd(text, "+") && TakeFromEitherEnd(text, "-");
}

template <class Real>
std::optional<Real> ParseAnyStyle(std::string_view text) {
    constexpr std::string_view Currency = "¤";
    text = engine::Trim(text);
    const bool hadCurrency = TakeFromEitherEnd(text, Currency);
    const bool negative = TakeSign(text);
    // The currency sign may stand outside the sign, as in "¤-5", or inside it, as in "-¤5", but is
    // taken only once.
    if (!hadCurrency) TakeFromEitherEnd(text, Currency);
    // An empty text gives `npos` and fails here too, as do words such as "inf".
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    // Commas go only from the part before the point or exponent: "1,234.5" becomes "1234.5", but
    // "1.2,3" keeps its comma.
    const std::string_view whole = text.substr(0, text.find_first_of(".eE"));
    const auto number = engine::ParseNumber<Real>(engine::ReplaceAll(whole, ",", "").append(text.substr(whole.size())));
    return number && negative ? -*number : number;
}

}  // namespace

bool TryParseDouble(std::string_view str, double& v) {
    const std::optional<double> number = ParseAnyStyle<double>(str);
    v = number.value_or(0);
    return number.has_value();
}

bool TryParseFloat(std::string_view str, float& v) {
    const std::optional<float> number = ParseAnyStyle<float>(str);
    v = number.value_or(0);
    return number.has_value();
}

bool TryParseInt(std::string_view str, int& v) {
    double number = 0;
    // Converting to an integer and back must change nothing: 2.0 passes, 2.5 doesn't.
    const bool whole = TryParseDouble(str, number) && static_cast<double>(engine::ToInt(number)) == number;
    v = whole ? engine::ToInt(number) : 0;
    return whole;
}

}  // namespace ORVIK::StringUtils
