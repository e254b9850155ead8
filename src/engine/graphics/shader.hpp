#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/properties.hpp"

namespace engine {

/// Materials are drawn in the order of these numbers. Up to `LastOpaque` they count as opaque.
namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// What a shader's pass is for. A camera draws the first three by itself; the others are drawn on request.
namespace PassTag {
inline constexpr ShaderId Forward = "Forward";
inline constexpr ShaderId ForwardOnly = "ForwardOnly";
inline constexpr ShaderId Unlit = "Unlit";
inline constexpr ShaderId LegacyForward = "LegacyForward";
inline constexpr ShaderId DepthOnly = "DepthOnly";
}  // namespace PassTag

/// `Alpha` takes a colour that has its alpha multiplied in.
enum class Blend { Off, Alpha, Add, Multiply, Max };
enum class Cull { Back, Front, Off };
enum class Compare { Less, LessEqual, Equal, Always };

/// Whether a pass writes depth and how it compares with what is there.
struct DepthState {
    bool write = true;
    Compare test = Compare::LessEqual;
};

/// `Mark` writes the reference wherever it draws, and `Match` draws only where it finds it.
enum class StencilUse { Off, Mark, Match };

struct ShaderPass {
    static void Describe(Fields<ShaderPass>& fields);

    std::string tag = "Unlit";
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    Compare depthTest = Compare::LessEqual;
    bool colorWrite = true;
    /// The reference is the property "_StencilRef".
    StencilUse stencil = StencilUse::Off;
};

/// A linked program and the uniforms that it asks for.
struct GpuProgram {
    /// A uniform of the linked program, with the property that feeds it.
    struct Uniform {
        ShaderId id;
        int location;
        unsigned type;
        int count;
        /// Of a sampler, an image or a buffer.
        int unit;
    };

    /// The pass or the kernel, and a bit for each keyword.
    std::pair<int, unsigned> variant;
    GpuObject object;
    bool linked = false;
    std::vector<Uniform> uniforms;
};

/// GLSL with one or more passes (see docs/rendering.md). A pass is compiled when it is first drawn with a set of
/// keywords.
class Shader final : public Asset {
public:
    static constexpr std::string_view Extension = ".shader";

    static void Describe(Fields<Shader>& fields);
    /// By its path; null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view path);

    void OnLoaded(ByteSpan payload) override;

    int Queue() const { return queue; }
    std::span<const ShaderPass> Passes() const { return passes; }
    bool PassHasTag(int pass, ShaderId tag) const { return tags[static_cast<std::size_t>(pass)] == tag; }
    std::span<const std::string> Keywords() const { return keywords; }
    const PropertyBlock& Defaults() const { return defaults; }
    /// 0 for one that it doesn't declare.
    unsigned KeywordBit(ShaderId keyword) const;

private:
    friend class GraphicsDevice;

    int queue = RenderQueue::Geometry;
    std::vector<ShaderPass> passes{1};
    std::vector<std::string> keywords;
    PropertyBlock defaults;
    std::vector<ShaderId> tags;
    std::vector<ShaderId> keywordIds;
    std::string source;
    mutable std::list<GpuProgram> programs;
};

/// GLSL with one or more named compute kernels.
class ComputeShader final : public Asset {
public:
    static constexpr std::string_view Extension = ".compute";

    static void Describe(Fields<ComputeShader>& fields) { fields.Add("kernels", &ComputeShader::kernels); }

    void OnLoaded(ByteSpan payload) override { source = AsText(payload); }

    std::optional<int> FindKernel(std::string_view name) const;

private:
    friend class GraphicsDevice;

    std::vector<std::string> kernels;
    std::string source;
    mutable std::list<GpuProgram> programs;
};

}  // namespace engine
