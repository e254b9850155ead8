#include "pack/yaml.hpp"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace pack {
namespace {

using engine::Value;

Value Convert(const YAML::Node& node, const engine::Origin& origin) {
    const auto originOf = [&](const YAML::Node& inner) { return engine::Origin{origin.file, inner.Mark().line + 1}; };
    Value value = node.IsScalar() ? Value(node.Scalar()) : node.IsSequence() ? Value::List() : Value();
    value.origin = origin;
    if (node.IsSequence()) {
        for (const YAML::Node& item : node) value.Items().push_back(Convert(item, originOf(item)));
    } else if (node.IsMap()) {
        auto& members = value.Members();
        for (const auto& pair : node) {
            const std::string& key = pair.first.Scalar();
            Value member = Convert(pair.second, originOf(pair.first));
            if (value.Find(key)) member.Fail(fmt::format("'{}' stands twice", key));
            members.emplace_back(key, std::move(member));
        }
    }
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
    const auto file = std::make_shared<const std::string>(fileName);
    try {
        return Convert(YAML::Load(text), {file, 1});
    } catch (const YAML::Exception& error) {
        throw engine::ContentError({file, error.mark.line + 1}, error.msg);
    }
}

}  // namespace pack
