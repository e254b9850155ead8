/*
 * Compiles shaders on demand into GPU programs and feeds their uniforms. `ProgramOf` finds or
 * links the variant for a pass and its keywords, and `Link` has `ListUniforms` record what a
 * linked program asks for. That list drives the rest: `SetItemUniform` supplies what the draw item
 * holds, `SetUniform` sends a value found elsewhere, and `Fingerprint` walks the list to turn a
 * draw into words that can be compared. `Fingerprint` must look values up in the order that
 * drawing does, or draws that differ could get equal words.
 */
#include <cstring>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/graphics/device.hpp"

namespace engine {
namespace {

// The names under which a shader asks for what the draw item holds. `SetItemUniform` and
// `Fingerprint` both test them, so a name added to one belongs in the other too.
constexpr ShaderId ObjectToWorldId = "_ObjectToWorld";
constexpr ShaderId BonesId = "_Bones";
constexpr ShaderId LightMapId = "_LightMap";
constexpr ShaderId LightMapScaleOffsetId = "_LightMapScaleOffset";

/// In the order of `Vertex`.
constexpr std::string_view VertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aExtra;
)";

/// One shader stage's source, before it is compiled.
struct Stage {
    GLenum kind;
    std::string source;
};

// Finds the program for a pass or kernel and its keyword bits, or adds an empty one for the caller
// to link. In a list, references handed out earlier stay valid as more are added.
GpuProgram& Variant(std::list<GpuProgram>& programs, std::pair<int, unsigned> variant) {
    const auto found = std::ranges::find(programs, variant, &GpuProgram::variant);
    return found != programs.end() ? *found : programs.emplace_back(GpuProgram{variant});
}

// Asks a linked program for its uniforms and storage blocks, and gives each sampler a texture unit
// that it keeps from then on. The program is left in use, since `glUniform1i` writes to the
// current one.
std::vector<GpuProgram::Uniform> ListUniforms(GLuint program) {
    std::vector<GpuProgram::Uniform> uniforms;
    std::array<char, 128> name;
    GLint count = 0;
    glUseProgram(program);
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0, nextUnit = 0; i < count; ++i) {
        GpuProgram::Uniform& uniform = uniforms.emplace_back();
        glGetActiveUniform(program, i, name.size(), nullptr, &uniform.count, &uniform.type, name.data());
        const std::string_view text = name.data();
        // An array is reported as `_Bones[0]` and kept as `_Bones`, the name its value is looked
        // up by; without a bracket, `find` gives `npos` and the whole name stays.
        uniform.id = text.substr(0, text.find('['));
        uniform.location = glGetUniformLocation(program, name.data());
        // An image's unit is read from the program, while samplers are numbered here: the first
        // gets unit 0, the second unit 1.
        if (uniform.type == GL_INT_IMAGE_2D) glGetUniformiv(program, uniform.location, &uniform.unit);
        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_INT_SAMPLER_2D) {
            glUniform1i(uniform.location, uniform.unit = nextUnit++);
        }
    }
    glGetProgramInterfaceiv(program, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
    for (int i = 0; i < count; ++i) {
        constexpr GLenum Binding = GL_BUFFER_BINDING;
        GLint unit = 0;
        glGetProgramResourceName(program, GL_SHADER_STORAGE_BLOCK, i, name.size(), nullptr, name.data());
        glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, i, 1, &Binding, 1, nullptr, &unit);
        uniforms.push_back({name.data(), -1, GL_SHADER_STORAGE_BLOCK, 1, unit});
    }
    return uniforms;
}

// Compiles and links the stages into `program`. The object is adopted before anything can fail, so
// a shader that doesn't compile is logged once and then found with `linked` false, not compiled
// again at each draw.
void Link(GpuProgram& program, std::initializer_list<Stage> stages, const Asset& asset, std::weak_ptr<void> context) {
    const GLuint name = glCreateProgram();
    program.object.Adopt(
        name, [](GLuint old) { glDeleteProgram(old); }, std::move(context));
    std::string complaints;
    std::array<char, 2048> text{};
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.kind);
        const char* source = stage.source.c_str();
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        // Kept until the link has been tried: a stage that fails to compile makes the link fail
        // too, so one check covers both.
        complaints += text.data();
        glAttachShader(name, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    program.linked = linked != 0;
    if (program.linked) {
        program.uniforms = ListUniforms(name);
    } else {
        glGetProgramInfoLog(name, text.size(), nullptr, text.data());
        LogError(fmt::format("The shader {} doesn't compile: {}{}", asset.Name(), complaints, text.data()));
    }
}

// Null when there is no value, when it holds another type and when the pointer that it holds is
// empty. The result doesn't own the object.
template <class T>
const T* Pointee(const PropertyValue* value) {
    const auto* held = std::get_if<std::shared_ptr<T>>(value);
    return held ? held->get() : nullptr;
}

}  // namespace

// Begins the source of each stage. OpenGL ES gives `isampler2D` and `iimage2D` no default
// precision, so shaders that use them need these lines there.
std::string GraphicsDevice::Preamble() const {
    return fmt::format("#version {}\n#define DEVICE_{}\nprecision highp float;\nprecision highp int;\n{}",
                       embedded ? "310 es\n#extension GL_OES_shader_image_atomic : enable" : "450 core",
                       ToUpper(EnumName(capabilities.type)),
                       "precision highp sampler2D;\nprecision highp isampler2D;\nprecision highp iimage2D;\n");
}

// Builds the variant on first use, and again once the context that it belonged to has gone, since
// `object` is then empty.
const GpuProgram& GraphicsDevice::ProgramOf(const Shader& shader, int pass, unsigned keywordBits) {
    GpuProgram& program = Variant(shader.programs, {pass, keywordBits});
    if (program.object) return program;

    std::string head = fmt::format("{}#define PASS {}\n#define MOST_BONES {}\n", Preamble(), pass, Mesh::MostBones);
    for (const std::string& keyword : shader.keywords) {
        if (keywordBits & shader.KeywordBit(keyword)) head += fmt::format("#define {}\n", keyword);
    }
    // One source serves both stages: `varying` becomes `out` here and `in` for the fragments.
    // `VertexInputs` begins with a line break, which is what ends the `#define` before it.
    const Stage vertex{GL_VERTEX_SHADER,
                       fmt::format("{}#define VERTEX\n#define varying out{}{}", head, VertexInputs, shader.source)};
    const Stage fragment{GL_FRAGMENT_SHADER,
                         fmt::format("{}#define varying in\nout vec4 result;\n{}", head, shader.source)};
    Link(program, {vertex, fragment}, shader, context);
    return program;
}

const GpuProgram& GraphicsDevice::ProgramOf(const ComputeShader& shader, int kernel) {
    GpuProgram& program = Variant(shader.programs, {kernel, 0});
    if (program.object) return program;
    const std::string& name = shader.kernels.at(static_cast<std::size_t>(kernel));
    // The kernel is a plain function that a generated `main` calls: for one named `Blur` the
    // source ends in `void main() { Blur(); }`.
    const Stage stage{GL_COMPUTE_SHADER,
                      fmt::format("{}{}\nvoid main() {{ {}(); }}\n", Preamble(), shader.source, name)};
    Link(program, {stage}, shader, context);
    return program;
}

// Links the variant if need be, so asking ahead of time also spares the first draw that work.
bool GraphicsDevice::Compiles(const Shader& shader, int pass, unsigned keywordBits) {
    return ProgramOf(shader, pass, keywordBits).linked;
}

// Sets the uniform from the item, or returns false when the value must come from elsewhere, as for
// an item without bones or a texture of its own. A null light map still counts as supplied and is
// bound as `white`.
bool GraphicsDevice::SetItemUniform(const GpuProgram::Uniform& uniform, const DrawItem& item) {
    if (uniform.id == ObjectToWorldId) {
        glUniformMatrix4fv(uniform.location, 1, false, &item.matrix[0].x);
    } else if (uniform.id == BonesId && !item.bones.empty()) {
        glUniformMatrix4fv(uniform.location, static_cast<GLsizei>(item.bones.size()), false, &item.bones[0][0].x);
    } else if (uniform.id == MainTextureId && item.texture) {
        BindTexture(item.texture, uniform.unit);
    } else if (uniform.id == LightMapId) {
        BindTexture(item.lightMap, uniform.unit);
    } else if (uniform.id == LightMapScaleOffsetId) {
        glUniform4fv(uniform.location, 1, &item.lightMapScaleOffset.x);
    } else {
        return false;
    }
    return true;
}

namespace {

// Copies a value's bytes into whole words and fills the last one up with zeros: the 64 bytes of a
// matrix make eight words, a 4-byte integer makes one.
template <class T>
void Append(std::vector<std::uint64_t>& words, const T& value) {
    static_assert(std::is_standard_layout_v<T>);
    for (std::size_t at = 0; at < sizeof value; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, reinterpret_cast<const std::byte*>(&value) + at, std::min(sizeof word, sizeof value - at));
        words.push_back(word);
    }
}

/// A texture, a mesh or a shader counts by its address, with its revision beside it where it has one.
template <class T>
void Append(std::vector<std::uint64_t>& words, const T* thing) {
    words.push_back(reinterpret_cast<std::uintptr_t>(thing));
}

/// False for an image that kernels write, which changes without a revision.
bool AppendTexture(std::vector<std::uint64_t>& words, const Texture* texture) {
    const auto* image = dynamic_cast<const RenderTexture*>(texture);
    if (image && image->Description().randomWrite) return false;
    Append(words, texture);
    Append(words, texture ? texture->Revision() : 0);
    return true;
}

// Puts the kind of value before the value, so that a vector and a texture can't be mistaken for
// each other. False where the contents can change unseen: a compute buffer, or an image that
// kernels write.
bool AppendValue(std::vector<std::uint64_t>& words, const PropertyValue* value) {
    Append(words, value ? value->index() : std::variant_npos);
    if (!value) return true;
    if (const auto* vector = std::get_if<Vec4>(value)) Append(words, *vector);
    if (const auto* matrix = std::get_if<Mat4>(value)) Append(words, *matrix);
    if (const auto* array = std::get_if<std::vector<Vec4>>(value)) {
        Append(words, array->size());
        for (const Vec4& vector : *array) Append(words, vector);
    }
    if (std::holds_alternative<std::shared_ptr<Texture>>(*value)) return AppendTexture(words, Pointee<Texture>(value));
    return !std::holds_alternative<std::shared_ptr<ComputeBuffer>>(*value);
}

}  // namespace

// Describes the draw by what its program will read. On false, `words` is only partly filled and
// means nothing. It may compile the shader, since the program's uniforms decide what is looked up.
bool GraphicsDevice::Fingerprint(const DrawItem& item, int pass, std::vector<std::uint64_t>& words) {
    const Shader& shader = *item.material->GetShader();
    const unsigned keywords = KeywordsOf(item);
    Append(words, &shader);
    Append(words, pass);
    Append(words, keywords);
    Append(words, item.mesh);
    Append(words, item.mesh->Revision());
    Append(words, item.range);
    Append(words, item.scissor.value_or(Rect{-1, -1, -1, -1}));
    const GpuProgram& program = ProgramOf(shader, pass, keywords);
    for (const GpuProgram::Uniform& uniform : program.uniforms) {
        Append(words, uniform.id);
        // As `Draw` takes them: the overrides, what the item supplies, the material, the global ones.
        const PropertyValue* value = item.overrides ? item.overrides->Find(uniform.id) : nullptr;
        if (!value) {
            if (uniform.id == ObjectToWorldId) {
                Append(words, item.matrix);
                continue;
            }
            // The bones themselves are not added, so a skinned item gets no fingerprint.
            if (uniform.id == BonesId && !item.bones.empty()) return false;
            if (uniform.id == MainTextureId && item.texture) {
                if (!AppendTexture(words, item.texture)) return false;
                continue;
            }
            if (uniform.id == LightMapId) {
                if (!AppendTexture(words, item.lightMap)) return false;
                continue;
            }
            if (uniform.id == LightMapScaleOffsetId) {
                Append(words, item.lightMapScaleOffset);
                continue;
            }
            value = item.material->Find(uniform.id);
        }
        if (!AppendValue(words, value ? value : GlobalProperties().Find(uniform.id))) return false;
    }
    return true;
}

// A number that is missing or of another kind is sent as zero, a matrix as the identity and a
// sampler's texture as `white`. An image has no such substitute: without one that kernels may
// write, this throws.
void GraphicsDevice::SetUniform(const GpuProgram::Uniform& uniform, const PropertyValue* value) {
    const auto* held = std::get_if<Vec4>(value);
    const Vec4 vector = held ? *held : Vec4(0);
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1f(uniform.location, vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &vector.x);
        case GL_INT: return glUniform1i(uniform.location, ToInt(vector.x));
        case GL_INT_VEC2: return glUniform2i(uniform.location, ToInt(vector.x), ToInt(vector.y));
        case GL_SAMPLER_2D:
        case GL_INT_SAMPLER_2D: return BindTexture(Pointee<Texture>(value), uniform.unit);
        case GL_FLOAT_VEC4: {
            if (uniform.count == 1) return glUniform4fv(uniform.location, 1, &vector.x);
            // What the given array lacks is zero, not whatever the last draw left there.
            const auto* given = std::get_if<std::vector<Vec4>>(value);
            // With a count of 5, three given vectors are followed by two zeros, and of eight only
            // the first five are copied.
            vectorArray.assign(uniform.count, Vec4(0));
            if (given) std::copy_n(given->begin(), std::min(given->size(), vectorArray.size()), vectorArray.begin());
            return glUniform4fv(uniform.location, uniform.count, &vectorArray[0].x);
        }
        case GL_FLOAT_MAT4: {
            const Mat4 matrix = std::get_if<Mat4>(value) ? std::get<Mat4>(*value) : Mat4(1);
            return glUniformMatrix4fv(uniform.location, 1, false, &matrix[0].x);
        }
        case GL_INT_IMAGE_2D: {
            const auto* image = dynamic_cast<const RenderTexture*>(Pointee<Texture>(value));
            if (!image || !image->description.randomWrite) throw std::logic_error("a kernel's image can't be written");
            return glBindImageTexture(uniform.unit, Prepare(*image), 0, false, 0, GL_READ_WRITE, GL_R32I);
        }
        case GL_SHADER_STORAGE_BLOCK:
            if (const auto* buffer = Pointee<ComputeBuffer>(value)) Bind(*buffer, uniform.unit);
    }
}

}  // namespace engine
