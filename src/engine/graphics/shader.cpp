/*
 * Loads shaders and answers lookups by path, keyword and kernel name, with passes and keywords
 * turned into ids once at loading so that drawing compares no strings.
 */
#include "engine/graphics/shader.hpp"

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {
const RegisterAssets<Shader, ComputeShader> registration;
}

void ShaderPass::Describe(Fields<ShaderPass>& fields) {
    fields.Add("tag", &ShaderPass::tag).Add("blend", &ShaderPass::blend).Add("cull", &ShaderPass::cull);
    fields.Add("depthWrite", &ShaderPass::depthWrite).Add("depthTest", &ShaderPass::depthTest);
    fields.Add("colorWrite", &ShaderPass::colorWrite).Add("stencil", &ShaderPass::stencil);
}

void Shader::Describe(Fields<Shader>& fields) {
    fields.Add("queue", &Shader::queue).Add("passes", &Shader::passes).Add("keywords", &Shader::keywords);
    fields.Add("properties", &Shader::defaults);
}

std::shared_ptr<Shader> Shader::Find(std::string_view path) {
    return std::dynamic_pointer_cast<Shader>(LoadedAssets().Resolve(path));
}

void Shader::OnLoaded(ByteSpan payload) {
    // Each keyword takes one bit of an unsigned, so 32 bits hold 32 keywords; a shift beyond that
    // would be undefined.
    if (keywords.size() > std::numeric_limits<unsigned>::digits) throw FormatError("too many keywords");
    source = AsText(payload);
    // Kept in the order of `passes`, because PassHasTag uses the pass's index here.
    for (const ShaderPass& pass : passes) tags.emplace_back(pass.tag);
    keywordIds.assign(keywords.begin(), keywords.end());
}

unsigned Shader::KeywordBit(ShaderId keyword) const {
    const auto found = std::ranges::find(keywordIds, keyword);
    // The position gives the bit: the first keyword is 1 and the third is 4, so reordering the
    // keywords changes their bits.
    return found == keywordIds.end() ? 0 : 1u << (found - keywordIds.begin());
}

std::optional<int> ComputeShader::FindKernel(std::string_view name) const {
    const auto found = std::ranges::find(kernels, name);
    if (found == kernels.end()) return std::nullopt;
    return static_cast<int>(found - kernels.begin());
}

}  // namespace engine
