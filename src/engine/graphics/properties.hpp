#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/texture.hpp"

namespace engine {

/// The name of a shader property, a pass tag or a keyword, as a number that is quick to compare.
class ShaderId {
public:
    constexpr ShaderId() = default;
    constexpr ShaderId(const char* name) : ShaderId(std::string_view(name)) {}
    constexpr ShaderId(const std::string& name) : ShaderId(std::string_view(name)) {}
    constexpr ShaderId(std::string_view name) : hash(0xCBF29CE484222325) {
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001B3;
    }

    bool operator==(const ShaderId&) const = default;

private:
    std::uint64_t hash = 0;
};

inline constexpr ShaderId MainTextureId = "_MainTex";
inline constexpr ShaderId BaseColorId = "_BaseColor";

/// Memory of the graphics device that kernels and shaders see as an array of four-byte elements.
class ComputeBuffer {
public:
    explicit ComputeBuffer(int count) : count(count) {}

    int Count() const { return count; }

private:
    friend class GraphicsDevice;

    int count;
    mutable GpuObject gpu;
};

/// Numbers and colours are all held as vectors; the shader's declaration says how many of the four count.
using PropertyValue =
    std::variant<Vec4, Mat4, std::vector<Vec4>, std::shared_ptr<Texture>, std::shared_ptr<ComputeBuffer>>;

/// Values for a shader's uniforms, by name. A draw takes each from the first that has it: the renderer's overrides,
/// the material, the global ones.
class PropertyBlock {
public:
    void SetFloat(ShaderId id, float value) { Slot(id) = Vec4(value, 0, 0, 0); }
    void SetInt(ShaderId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(ShaderId id, Vec4 value) { Slot(id) = value; }
    void SetColor(ShaderId id, Color value) { Slot(id) = value.ToVec4(); }
    void SetMatrix(ShaderId id, const Mat4& value) { Slot(id) = value; }
    void SetVectorArray(ShaderId id, std::span<const Vec4> values);
    void SetTexture(ShaderId id, std::shared_ptr<Texture> value) { Slot(id) = std::move(value); }
    void SetBuffer(ShaderId id, std::shared_ptr<ComputeBuffer> value) { Slot(id) = std::move(value); }
    void Remove(ShaderId id);
    void Clear() { entries.clear(); }

    /// Zero, or null, when it has no such property.
    float GetFloat(ShaderId id) const { return GetVector(id).x; }
    Vec4 GetVector(ShaderId id) const;
    Color GetColor(ShaderId id) const { return Color::FromVec4(GetVector(id)); }
    std::shared_ptr<Texture> GetTexture(ShaderId id) const;
    const PropertyValue* Find(ShaderId id) const;
    bool Empty() const { return entries.empty(); }

    /// Takes over those of the other's properties that it lacks.
    void FillFrom(const PropertyBlock& other);

private:
    PropertyValue& Slot(ShaderId id);

    std::vector<std::pair<ShaderId, PropertyValue>> entries;
};

/// A map from names to numbers, lists of up to four numbers, colours, or the addresses of textures.
template <>
struct FieldCodec<PropertyBlock> {
    static void Read(PropertyBlock& target, const Value& value, const ReadContext&);
};

/// The properties that every shader sees.
PropertyBlock& GlobalProperties();

}  // namespace engine
