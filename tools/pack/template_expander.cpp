#include "pack/template_expander.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/field_codecs.hpp"

namespace pack {
namespace {

using engine::Value;

/// Maps merge member by member; anything else is replaced.
void Merge(Value& target, Value changes) {
    if (target.IsMap() && changes.IsMap()) {
        for (auto& [key, change] : changes.Members()) Merge(target[key], std::move(change));
    } else {
        target = std::move(changes);
    }
}

/// Each name is the shallowest such descendant of the one before.
Value* FindDescendant(Value& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<Value*> queue = {&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Value* children = queue[i]->Find("children");
        if (!children) continue;
        for (Value& child : children->Items()) {
            queue.push_back(&child);
            if (child.At("name").Text() != path.substr(0, slash)) continue;
            return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace

Value ReadConstants(const Packing& packing) {
    const auto source = packing.FindSource("constants.yaml");
    return source ? source->ReadYaml() : Value();
}

void Substitute(Value& value, const Value& names) {
    if (value.IsList()) {
        for (Value& item : value.Items()) Substitute(item, names);
    } else if (value.IsMap()) {
        for (auto& [key, member] : value.Members()) Substitute(member, names);
    } else if (value.IsText() && value.Text().starts_with('$')) {
        const std::string name = value.Text().substr(1);
        const Value* named = names.Find(name);
        if (!named && !name.starts_with('$')) value.Fail(fmt::format("there is no parameter or constant '{}'", name));
        value = named ? *named : Value(name);
    }
}

TemplateExpander::TemplateExpander(const Packing& packing) : constants(ReadConstants(packing)) {
    for (const Source& source : packing.Sources("templates", ".yaml")) templates[source.address] = source.ReadYaml();
}

Value TemplateExpander::ExpandTemplate(const std::string& address) {
    return Instantiate(address, {});
}

Value TemplateExpander::ExpandScene(Value scene) {
    Substitute(scene, constants);
    for (Value& object : scene["objects"].Items()) object = ExpandObject(std::move(object));
    return scene;
}

bool TemplateExpander::IsFragment(const std::string& address) const {
    return engine::MemberOr(templates.at(address), "fragment", false);
}

Value TemplateExpander::Instantiate(const Value& address, const Value& arguments) {
    const std::string& name = address.Text();
    const auto found = templates.find(name);
    if (found == templates.end()) address.Fail(fmt::format("there is no template '{}'", name));
    if (std::ranges::count(inUse, name) > 0) address.Fail(fmt::format("'{}' uses itself", name));

    Value object = found->second;
    object.Take("fragment");
    Value parameters = object.Take("params").value_or(Value());
    Substitute(parameters, constants);
    for (const auto& [key, argument] : arguments.Members()) {
        if (!parameters.Find(key)) argument.Fail(fmt::format("'{}' has no parameter '{}'", name, key));
        parameters[key] = argument;
    }
    Value names = constants;
    for (auto& [key, parameter] : parameters.Members()) names[key] = std::move(parameter);
    Substitute(object, names);
    if (!object.Find("name")) object["name"] = name.substr(name.rfind('/') + 1);

    inUse.push_back(name);
    object = ExpandObject(std::move(object));
    inUse.pop_back();
    return object;
}

Value TemplateExpander::ExpandObject(Value object) {
    Value expanded = Value::Map();
    if (const auto used = object.Take("use")) expanded = Instantiate(*used, object.Take("with").value_or(Value()));
    expanded.origin = object.origin;
    Apply(expanded, std::move(object));
    return expanded;
}

void TemplateExpander::Apply(Value& object, Value changes) {
    auto overrides = changes.Take("override");
    for (auto& [key, change] : changes.Members()) {
        if (key == "children") {
            for (Value& child : change.Items()) object[key].Items().push_back(ExpandObject(std::move(child)));
        } else if (key != "name" && change.IsText() && change.Text() == "remove") {
            if (!object.Take(key)) change.Fail(fmt::format("there is no '{}' to remove", key));
        } else {
            Merge(object[key], std::move(change));
        }
    }
    if (!overrides) return;
    for (auto& [path, change] : overrides->Members()) {
        Value* descendant = FindDescendant(object, path);
        if (!descendant) change.Fail(fmt::format("there is no '{}' to override", path));
        Apply(*descendant, std::move(change));
    }
}

}  // namespace pack
