#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/shader.hpp"

namespace engine {

/// A shader with values for its properties. Renderers share it, so a change shows on all of them.
class Material final : public Asset, public PropertyBlock {
public:
    static constexpr std::string_view Extension = ".material";

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);
    /// A new material of the shader at that path; null when there is none.
    static std::shared_ptr<Material> Create(std::string_view shaderPath);
    /// The one material of that shader that is shared by whoever has none of its own; null without such a shader.
    static const std::shared_ptr<Material>& Default(std::string_view shaderPath);

    /// `shader`, and if wanted `properties`, `keywords` and `queue`.
    void Read(const Value& authored);

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    /// Its values stay; its keywords and its queue, which belong to the old shader, don't.
    void SetShader(std::shared_ptr<Shader> value);
    int Queue() const { return queue; }

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureId); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureId, std::move(texture)); }

    /// A keyword that the shader doesn't declare stays off.
    void SetKeyword(ShaderId keyword, bool enabled);
    bool IsKeywordEnabled(ShaderId keyword) const { return shader && (keywordBits & shader->KeywordBit(keyword)) != 0; }
    unsigned KeywordBits() const { return keywordBits; }

private:
    std::shared_ptr<Shader> shader;
    int queue = RenderQueue::Geometry;
    unsigned keywordBits = 0;
};

}  // namespace engine
