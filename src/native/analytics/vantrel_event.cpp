/*
 * Builds one analytics event and renders it as JSON. `Init` fills the numbered parameters, then
 * the standard properties, then what the registered providers return, and last calls the
 * subclass's hook for its own props. `ToJsonObject` merges these maps into one object and keeps it
 * for later calls.
 */
#include "native/analytics/vantrel_event.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view SequenceKey = "VantrelSeq";
// Exclusive: after 999999 is handed out, 1000000 is stored, and the next call starts again at 1.
constexpr int SequenceEnd = 1'000'000;

/// Prints a property's value as the analytics service expects it.
struct AsText {
    std::string operator()(std::nullptr_t) const { return ""; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

// Checks names against the whole object so far, so the maps merged into it may not share one.
// Values keep their JSON type here, while `AsText` has already turned parameters into text.
template <class Map>
void AddMembers(Json& object, const Map& members) {
    for (const auto& [name, value] : members) {
        if (object.contains(name)) throw std::invalid_argument("An analytics event repeats the name " + name);
        object[name] = std::visit([](const auto& held) { return Json(held); }, VantrelValue(value));
    }
}

}  // namespace

void VantrelEvent::Init(Arguments param) {
    InitParameters(param);
    InitProperties();
    InitExtraProperties();
    InitProps(param);
}

void VantrelEvent::InitParameters(Arguments param) {
    int number = 0;
    // Numbering starts at 1: the arguments "a" and true become v1 = "a" and v2 = "True".
    for (const VantrelValue& value : param) Parameters[fmt::format("v{}", ++number)] = std::visit(AsText(), value);
}

void VantrelEvent::InitProperties() {
    using namespace VantrelEventPropertyDefine;
    // Looks redundant, but it makes sure the action entry exists, with an empty text when none was
    // set, and holds text.
    SetActionName(ActionName());
    Properties[Time] = GetTime();
    Properties[Seq] = GetSeq();
    Properties[NetworkType] = GetNetworkType();
    Properties[AppVersion] = std::string(engine::Application::Version());
}

void VantrelEvent::InitExtraProperties() {
    for (const auto& [name, provider] : VantrelEventParamCustomDelegate::Instance().CustomDelegates) {
        // An empty provider adds no entry for its name.
        if (provider) ExtraProperties[name] = provider();
    }
}

std::string VantrelEvent::ActionName() const {
    const auto found = Properties.find(VantrelEventPropertyDefine::Action);
    return found == Properties.end() ? "" : std::visit(AsText(), found->second);
}

const Json& VantrelEvent::ToJsonObject() {
    // Changes to the maps after the first successful call don't show in the result. A repeated
    // name throws before the object is stored, so the next call builds it anew.
    if (!_jObject) {
        Json object = Json::object();
        AddMembers(object, Properties);
        AddMembers(object, ExtraProperties);
        AddMembers(object, Parameters);
        // These names sit one level down and are checked only against each other; without props
        // the member is left out.
        if (!Props.empty()) AddMembers(object["$props"], Props);
        _jObject = std::make_shared<Json>(std::move(object));
    }
    return *_jObject;
}

std::int64_t VantrelEvent::GetTime() {
    // Rounds to the nearest second instead of cutting off: 10.6 gives 11.
    return std::chrono::round<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
}

int VantrelEvent::GetSeq() {
    auto& preferences = engine::Preferences();
    const int stored = preferences.GetInt(SequenceKey, 1);
    const int number = stored < SequenceEnd ? stored : 1;
    preferences.SetInt(SequenceKey, number + 1);
    // Saved before the number is returned, so that the next run continues after it.
    preferences.Save();
    return number;
}

std::string VantrelEvent::GetNetworkType() {
    // Every other state reports "4G", whatever the connection.
    return engine::SystemInfo().Reachability() == engine::NetworkReachability::ViaLocalArea ? "WIFI" : "4G";
}

std::string VantrelEvent::GetDefaultConfVersion() {
    // Zeros fill up on the right to four characters: "1.2" gives "1200", "1.2.34" gives "1234",
    // and longer results stay whole.
    return fmt::format("{:0<4}", engine::ReplaceAll(engine::Application::Version(), ".", ""));
}

}  // namespace ORVIK
