#pragma once

#include <string_view>

#include "engine/scene/field_codecs.hpp"

namespace ORVIK {

/// Numbers and booleans become their texts. Throws `engine::FormatError`.
engine::Value ParseJson(std::string_view json);

/// Sets the declared fields that the JSON object names, and passes over its other members. Throws
/// `engine::FormatError` for malformed JSON and `engine::ContentError` for a member of the wrong kind.
template <engine::Described T>
void OverwriteFromJson(std::string_view json, T& target) {
    const engine::Value object = ParseJson(json);
    for (const auto& [name, value] : object.Members()) {
        const auto* field = engine::FieldTableOf<T>().FindField(name);
        if (field && !value.IsNull()) field->read(&target, value, {});
    }
}

}  // namespace ORVIK
