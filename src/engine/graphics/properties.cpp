/*
 * Stores shader properties as a short list of pairs that is searched from the front, and reads
 * such a list from authored data. Setters go through `Slot`, which finds or adds an entry, so an
 * id occurs once at most. Setting a value of another kind replaces the old one along with its
 * type.
 */
#include "engine/graphics/properties.hpp"

#include "engine/core/global.hpp"

namespace engine {
namespace {

struct GlobalBlock : PropertyBlock {};

template <class T>
T HeldOrZero(const PropertyValue* value) {
    // `get_if` gives null both for a null pointer and for a value of another type, so either case
    // ends in the empty value.
    const T* held = std::get_if<T>(value);
    return held ? *held : T{};
}

}  // namespace

void PropertyBlock::SetVectorArray(ShaderId id, std::span<const Vec4> values) {
    PropertyValue& slot = Slot(id);
    // An array that is already there is refilled in place, which reuses its memory.
    auto* held = std::get_if<std::vector<Vec4>>(&slot);
    (held ? *held : slot.emplace<std::vector<Vec4>>()).assign(values.begin(), values.end());
}

void PropertyBlock::Remove(ShaderId id) {
    std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
}

Vec4 PropertyBlock::GetVector(ShaderId id) const {
    return HeldOrZero<Vec4>(Find(id));
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(ShaderId id) const {
    return HeldOrZero<std::shared_ptr<Texture>>(Find(id));
}

const PropertyValue* PropertyBlock::Find(ShaderId id) const {
    for (const auto& [name, value] : entries) {
        if (name == id) return &value;
    }
    return nullptr;
}

void PropertyBlock::FillFrom(const PropertyBlock& other) {
    for (const auto& entry : other.entries) {
        if (!Find(entry.first)) entries.push_back(entry);
    }
}

PropertyValue& PropertyBlock::Slot(ShaderId id) {
    for (auto& [name, value] : entries) {
        if (name == id) return value;
    }
    // The reference holds only until entries are next added or removed, since they lie in a
    // vector.
    return entries.emplace_back(id, Vec4(0)).second;
}

void FieldCodec<PropertyBlock>::Read(PropertyBlock& target, const Value& value, const ReadContext&) {
    for (const auto& [name, member] : value.Members()) {
        if (member.IsList()) {
            if (member.Items().size() > 4) member.Fail("expected at most four numbers");
            // Missing numbers come from here: a list of 0.2 and 0.4 becomes (0.2, 0.4, 0, 1).
            Vec4 vector(0, 0, 0, 1);
            for (int i = 0; const Value& item : member.Items()) vector[i++] = ValueAs<float>(item);
            target.SetVector(name, vector);
        } else if (const auto number = ParseNumber<float>(member.Text())) {
            target.SetFloat(name, *number);
        } else if (const auto color = Color::Parse(member.Text())) {
            target.SetColor(name, *color);
        } else {
            // Whatever is neither a number nor a colour is taken for a texture's address.
            target.SetTexture(name, ValueAs<std::shared_ptr<Texture>>(member));
        }
    }
}

PropertyBlock& GlobalProperties() {
    return Global<GlobalBlock>();
}

}  // namespace engine
