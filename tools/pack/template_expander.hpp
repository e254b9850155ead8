#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/importer.hpp"

namespace pack {

/// The named values of constants.yaml, which any YAML source may write as "$name".
engine::Value ReadConstants(const Packing& packing);

/// Replaces each text "$name" in the tree by that member of `names`. "$$" starts a text with a plain dollar sign.
void Substitute(engine::Value& value, const engine::Value& names);

/// Resolves `use`, `with` and `override` in authored objects, so that the game only ever sees plain ones.
class TemplateExpander {
public:
    explicit TemplateExpander(const Packing& packing);

    /// The template with its parameters at their defaults.
    engine::Value ExpandTemplate(const std::string& address);
    engine::Value ExpandScene(engine::Value scene);

    /// Whether it exists only to be used by others.
    bool IsFragment(const std::string& address) const;

private:
    engine::Value Instantiate(const engine::Value& address, const engine::Value& arguments);
    engine::Value ExpandObject(engine::Value object);
    void Apply(engine::Value& object, engine::Value changes);

    engine::Value constants;
    std::map<std::string, engine::Value> templates;
    /// The templates that are being expanded, outermost first.
    std::vector<std::string> inUse;
};

}  // namespace pack
