/*
 * Turns authored values into alignments and margins through their field codecs.
 */
#include "engine/canvas/alignment.hpp"

#include "engine/scene/field_codecs.hpp"

namespace engine {

std::optional<Alignment> ParseAlignment(std::string name) {
    // Only the first letter is raised, so topLeft becomes TopLeft. An empty name passes through
    // unchanged.
    name.replace(0, 1, ToUpper(name.substr(0, 1)));
    return ParseEnum<Alignment>(name);
}

void FieldCodec<Alignment>::Read(Alignment& target, const Value& value, const ReadContext&) {
    const auto alignment = ParseAlignment(value.Text());
    if (!alignment) detail::FailAs(value, typeid(Alignment));
    target = *alignment;
}

void FieldCodec<Margins>::Read(Margins& target, const Value& value, const ReadContext&) {
    // A list of two gives each number to opposite edges: [8, 4] becomes left 8, top 4, right 8,
    // bottom 4.
    if (value.IsList() && value.Items().size() == 2) {
        const auto both = ValueAs<Vec2>(value);
        target = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = ValueAs<Vec4>(value);
        target = {each.x, each.y, each.z, each.w};
    }
}

}  // namespace engine
