/*
 * Joins a shader to property values, a queue and a set of keyword bits, either from code or from
 * an authored file. Whichever way a material gets its shader, the shader's defaults go in last and
 * only fill gaps. Keyword bits have a meaning only for the shader that assigned them, so
 * `SetShader` clears them.
 */
#include "engine/graphics/material.hpp"

#include <fmt/format.h>

#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

const RegisterAssets<Material> registration;

/// One material for each shader, shared by whoever asks for that shader's default.
struct DefaultMaterials : StringMap<std::shared_ptr<Material>> {};

/// A material as its file writes it.
struct AuthoredMaterial {
    static void Describe(Fields<AuthoredMaterial>& fields) {
        fields.Add("shader", &AuthoredMaterial::shader).Add("properties", &AuthoredMaterial::properties);
        fields.Add("keywords", &AuthoredMaterial::keywords).Add("queue", &AuthoredMaterial::queue);
    }

    std::shared_ptr<Shader> shader;
    PropertyBlock properties;
    std::vector<Value> keywords;
    std::optional<int> queue;
};

}  // namespace

Material::Material(std::shared_ptr<Shader> given) {
    SetShader(std::move(given));
}

void Material::SetShader(std::shared_ptr<Shader> value) {
    if (!value) throw std::invalid_argument("a material needs a shader");
    shader = std::move(value);
    keywordBits = 0;
    queue = shader->Queue();
    // Only missing properties are added, so values set under the old shader survive the change.
    FillFrom(shader->Defaults());
}

std::shared_ptr<Material> Material::Create(std::string_view shaderPath) {
    auto found = Shader::Find(shaderPath);
    return found ? std::make_shared<Material>(std::move(found)) : nullptr;
}

const std::shared_ptr<Material>& Material::Default(std::string_view shaderPath) {
    auto& materials = Global<DefaultMaterials>();
    auto entry = materials.find(shaderPath);
    // The entry stays null when the shader isn't found, so the next call tries again.
    if (entry == materials.end()) entry = materials.emplace(shaderPath, nullptr).first;
    if (!entry->second) entry->second = Create(shaderPath);
    return entry->second;
}

void Material::Read(const Value& fields) {
    const auto authored = ValueAs<AuthoredMaterial>(fields);
    if (!authored.shader) fields.Fail("a material needs a shader");
    shader = authored.shader;
    queue = authored.queue.value_or(shader->Queue());
    // The authored values must go in before the defaults: `FillFrom` doesn't replace a property
    // that is already there.
    FillFrom(authored.properties);
    FillFrom(shader->Defaults());
    for (const Value& keyword : authored.keywords) {
        // `SetKeyword` passes over an undeclared keyword in silence, so asking for it right
        // afterwards is what reveals a misspelt name.
        SetKeyword(keyword.Text(), true);
        if (!IsKeywordEnabled(keyword.Text())) keyword.Fail(fmt::format("the shader has no '{}'", keyword.Text()));
    }
}

void Material::SetKeyword(ShaderId keyword, bool enabled) {
    // A bit of 0 leaves `keywordBits` as it was in both cases.
    const unsigned bit = shader ? shader->KeywordBit(keyword) : 0;
    keywordBits = enabled ? keywordBits | bit : keywordBits & ~bit;
}

}  // namespace engine
