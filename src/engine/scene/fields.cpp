/*
 * Reads, copies and remaps objects of erased type by walking a table of functions that know the
 * concrete type. `Read` goes by the names in the authored map, while `Copy` and `Remap` run over
 * all fields. `Inherit` wraps a base's entries so that the object pointer is converted before each
 * call.
 */
#include "engine/scene/fields.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.hpp"

namespace engine {

const FieldTable::Field* FieldTable::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const FieldTable::Handler* FieldTable::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(handlers, name, &Handler::name);
    return found == handlers.end() ? nullptr : &*found;
}

void FieldTable::Read(void* object, const Value& map, const ReadContext& context) const {
    if (readWhole) return readWhole(object, map);
    for (const auto& [name, value] : map.Members()) {
        // Only members present in the map are read, so a field left out keeps the value it had.
        const Field* field = FindField(name);
        if (!field) value.Fail(fmt::format("{} has no field '{}'", ShortTypeName(*type), name));
        field->read(object, value, context);
    }
}

void FieldTable::Copy(const void* from, void* to) const {
    for (const Field& field : fields) field.copy(from, to);
}

void FieldTable::Remap(void* object, const CloneMap& copies) const {
    for (const Field& field : fields) field.remap(object, copies);
}

void FieldTable::Inherit(const FieldTable& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
        // The wrappers refer to the base's entries instead of copying them, so the base table has
        // to outlive this one and must not grow afterwards. The static tables of `FieldTableOf`
        // meet both conditions.
        fields.push_back({
            field.name,
            [&field, toBase](void* object, const Value& value, const ReadContext& context) {
                field.read(toBase(object), value, context);
            },
            [&field, toBase](const void* from, void* to) { field.copy(toBase(const_cast<void*>(from)), toBase(to)); },
            [&field, toBase](void* object, const CloneMap& copies) { field.remap(toBase(object), copies); },
        });
    }
    for (const Handler& handler : base.handlers) {
        handlers.push_back({
            handler.name,
            handler.argumentIndex,
            [&handler, toBase](void* object, const HandlerArgument& given) { handler.call(toBase(object), given); },
        });
    }
}

}  // namespace engine
