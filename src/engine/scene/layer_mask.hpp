#pragma once

#include <cstdint>

#include "engine/scene/field_codecs.hpp"

namespace engine {

/// A set of the 32 layers that objects can be on, one bit each.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static constexpr LayerMask AllBut(int layer) { return {~(1u << layer)}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

/// A list of layers, or "all".
template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& target, const Value& value, const ReadContext&) {
        target = value.IsText() && value.Text() == "all" ? LayerMask::All() : LayerMask{};
        if (!target.IsEmpty()) return;
        for (const Value& item : value.Items()) {
            const int layer = ValueAs<int>(item);
            if (layer < 0 || layer > 31) item.Fail("a layer is from 0 to 31");
            target.bits |= LayerMask::Of(layer).bits;
        }
    }
};

}  // namespace engine
