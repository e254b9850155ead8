/*
 * Parses JSON with the nlohmann library, then copies the tree recursively into engine values; the
 * library's own exceptions leave as `engine::FormatError`.
 */
#include "base/text/json.hpp"

#include <nlohmann/json.hpp>

namespace ORVIK {
namespace {

using Json = nlohmann::ordered_json;

// Also bounds the recursion of `ToValue`, because the parse callback throws before a deeper tree
// is ever converted.
constexpr int DeepestNesting = 128;

engine::Value ToValue(const Json& json) {
    if (json.is_null()) return {};
    // A string is taken as it is, since `dump` would put quotes around it; `true` and 1 have none
    // to lose.
    if (json.is_primitive()) return json.is_string() ? json.get<std::string>() : json.dump();

    engine::Value value = json.is_array() ? engine::Value::List() : engine::Value::Map();
    for (const auto& member : json.items()) {
        if (json.is_array()) {
            value.Items().push_back(ToValue(member.value()));
        } else {
            value.Members().emplace_back(member.key(), ToValue(member.value()));
        }
    }
    return value;
}

}  // namespace

engine::Value ParseJson(std::string_view json) {
    try {
        return ToValue(Json::parse(json, [](int depth, Json::parse_event_t, Json&) {
            if (depth > DeepestNesting) throw engine::FormatError("the JSON is nested too deeply");
            return true;
        }));
    } catch (const Json::exception& error) {
        throw engine::FormatError(error.what());
    }
}

}  // namespace ORVIK
