/*
 * Carries out draws, clears, copies and kernel runs through OpenGL, and tracks which pictures are
 * out of date. `SetTarget` picks the framebuffer that later `Clear` and `Draw` calls write to, so
 * it comes first. A multisampled texture holds its picture twice, as samples and as a plain
 * texture. Writing the samples sets `unresolved`, and `Resolve` brings the texture up to date
 * before its colour is copied or read back, or it is drawn into without samples. Copies use two
 * framebuffers of their own and bind the current target again afterwards.
 */
#include "engine/graphics/device.hpp"

#include <epoxy/gl.h>

#include "engine/core/global.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window.hpp"

namespace engine {
namespace {

constexpr ShaderId StencilReferenceId = "_StencilRef";
// A shader that declares these keywords has them set by what is drawn.
constexpr ShaderId SkinnedKeyword = "SKINNED";
constexpr ShaderId LightMapKeyword = "LIGHT_MAP";
constexpr ShaderId SunShadowKeyword = "SUN_SHADOW";
constexpr ShaderId ShadowMapId = "_ShadowMap";

int Limit(GLenum name) {
    GLint value = 0;
    // A context that doesn't know the name leaves the 0, so a missing feature reads as a limit of
    // zero.
    glGetIntegerv(name, &value);
    return value;
}

GraphicsCapabilities QueryCapabilities(bool embedded) {
    const auto has = [embedded](const char* extension) { return !embedded || epoxy_has_gl_extension(extension); };
    return {
        .type = embedded ? DeviceType::OpenGLES3 : DeviceType::OpenGLCore,
        .computeShaders = Limit(GL_MAX_COMPUTE_WORK_GROUP_INVOCATIONS) >= 32 * 32 && has("GL_OES_shader_image_atomic"),
        .textureCopies = true,
        .depthTextures = true,
        .floatTargets = has("GL_EXT_color_buffer_float") && has("GL_OES_texture_float_linear"),
        .mostSamples = Limit(GL_MAX_SAMPLES),
    };
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    glBlendEquation(blend == Blend::Max ? GL_MAX : GL_FUNC_ADD);
    switch (blend) {
        // Expects colour already multiplied by alpha: half-clear white comes in as 0.5 in all four
        // channels and is added to half of what is there.
        case Blend::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        default: return glBlendFunc(GL_ONE, GL_ONE);
    }
}

void SetDepth(DepthState depth) {
    constexpr GLenum Tests[] = {GL_LESS, GL_LEQUAL, GL_EQUAL, GL_ALWAYS};
    // GL writes no depth while the test is off, so a pass that writes keeps it on even when it
    // compares with `Always`.
    Switch(GL_DEPTH_TEST, depth.write || depth.test != Compare::Always);
    glDepthFunc(Tests[static_cast<int>(depth.test)]);
    glDepthMask(depth.write);
}

void SetStencil(StencilUse use, int reference) {
    Switch(GL_STENCIL_TEST, use != StencilUse::Off);
    if (use == StencilUse::Off) return;
    glStencilFunc(use == StencilUse::Mark ? GL_ALWAYS : GL_EQUAL, reference, 0xFF);
    // A mark is written only where the depth test passes too; otherwise the stencil is compared
    // and left unchanged.
    glStencilOp(use == StencilUse::Mark ? GL_ZERO : GL_KEEP, GL_KEEP, use == StencilUse::Mark ? GL_REPLACE : GL_KEEP);
}

void SetScissor(const std::optional<Rect>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const auto pixel = [](Vec2 point) { return Vec2i(glm::clamp(glm::round(point), 0.0f, 32768.0f)); };
    const Vec2i from = pixel(area->Min());
    // An area wholly off the left edge clamps to an empty one, which draws nothing, and a reversed
    // one gives 0 where GL would reject a negative size. From -10 to 50.4 becomes 0 to 50.
    const Vec2i size = glm::max(pixel(area->Max()) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

Vec2i SizeOf(RenderTarget target) {
    return target.color ? target.color->Size() : target.depth ? target.depth->Size() : Screen().Size();
}

bool HasSamples(const RenderTexture* texture) {
    return texture && texture->Description().samples > 1;
}

}  // namespace

RenderTarget RenderTarget::Of(const RenderTexture* texture) {
    if (!texture) return {};
    const bool hasColor = texture->Description().format != TextureFormat::Depth;
    return {hasColor ? texture : nullptr, texture->HasDepth() ? texture : nullptr};
}

GraphicsDevice::GraphicsDevice() {
    if (!MainWindow().HasContext()) MainWindow().OpenOffscreen();
    embedded = !epoxy_is_desktop_gl();
    capabilities = QueryCapabilities(embedded);
    glDisable(GL_DITHER);
    for (GpuObject* framebuffer : {&drawing, &transferSource, &transferDestination}) {
        GLuint name;
        glGenFramebuffers(1, &name);
        framebuffer->Adopt(
            name, [](GLuint old) { glDeleteFramebuffers(1, &old); }, context);
    }
}

void GraphicsDevice::SetTarget(RenderTarget target) {
    // Samples are drawn only if both buffers have them; else a buffer that has them takes part as it is resolved.
    currentIsMultisampled = (!target.color || HasSamples(target.color)) && (!target.depth || HasSamples(target.depth));
    // Drawing goes into the plain texture from here on, so pending samples are brought down first;
    // resolved later, they would cover the new drawing. This precedes `Attach`, because a transfer
    // binds the old target again.
    if (target.color && !currentIsMultisampled) Resolve(*target.color, false);
    if (target.depth && !currentIsMultisampled) Resolve(*target.depth, true);
    Attach(GL_FRAMEBUFFER, drawing, target, currentIsMultisampled);
    current = target;
    // Whatever is a target may be drawn into.
    if (target.color) ++target.color->revision;
    if (target.depth) ++target.depth->revision;
    const Vec2i size = SizeOf(target);
    glViewport(0, 0, size.x, size.y);
}

void GraphicsDevice::Attach(unsigned binding, const GpuObject& framebuffer, RenderTarget target, bool multisampled) {
    if (target == RenderTarget{}) return glBindFramebuffer(binding, 0);
    if (target.color) Allocate(*target.color);
    if (target.depth) Allocate(*target.depth);

    glBindFramebuffer(binding, framebuffer.Name());
    const auto attach = [&](GLenum point, const Surface* surface) {
        if (surface && multisampled) {
            glFramebufferRenderbuffer(binding, point, GL_RENDERBUFFER, surface->multisampled.Name());
        } else {
            // The framebuffer is shared by successive targets, so an absent surface is attached as
            // 0 to detach the last one's.
            glFramebufferTexture2D(binding, point, GL_TEXTURE_2D, surface ? surface->texture.Name() : 0, 0);
        }
    };
    attach(GL_COLOR_ATTACHMENT0, target.color ? &target.color->color : nullptr);
    attach(GL_DEPTH_STENCIL_ATTACHMENT, target.depth ? &target.depth->depth : nullptr);
}

void GraphicsDevice::Clear(std::optional<Color> color, bool depth) {
    if (!color && !depth) return;
    // A clear obeys the scissor and write masks that the last draw left. `ApplyState` sets them
    // anew for the next draw, so they needn't be restored.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glDepthMask(true);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    if (color && current.color) current.color->color.unresolved = currentIsMultisampled;
    if (depth && current.depth) current.depth->depth.unresolved = currentIsMultisampled;
}

void GraphicsDevice::Draw(const DrawItem& item, int pass, const StateOverride& state) {
    const Shader& shader = *item.material->GetShader();
    if (pass < 0 || pass >= std::ssize(shader.Passes()) || item.range.count == 0) return;
    // Added as `size_t` so that the sum can't wrap. A first of 90 and a count of 12 in a mesh of
    // 100 make 102, and it throws.
    if (std::size_t{item.range.first} + item.range.count > item.mesh->Whole().count) {
        throw std::out_of_range("a draw reaches past the end of its mesh");
    }
    const GpuProgram& program = ProgramOf(shader, pass, KeywordsOf(item));
    if (!program.linked) return;

    glUseProgram(program.object.Name());
    for (const GpuProgram::Uniform& uniform : program.uniforms) {
        // The first that has a value wins: the item's overrides, the item itself, its material,
        // the globals. When none has, `SetUniform` gets null.
        const PropertyValue* value = item.overrides ? item.overrides->Find(uniform.id) : nullptr;
        if (!value && SetItemUniform(uniform, item)) continue;
        if (!value) value = item.material->Find(uniform.id);
        SetUniform(uniform, value ? value : GlobalProperties().Find(uniform.id));
    }
    ApplyState(shader.Passes()[pass], item, state);
    Bind(*item.mesh);
    // The range counts indices but GL wants bytes: a first of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.range.count), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
                   reinterpret_cast<const void*>(item.range.first * sizeof(std::uint32_t)));
    ++drawCalls;
    if (current.color) current.color->color.unresolved = currentIsMultisampled;
    if (current.depth) current.depth->depth.unresolved = currentIsMultisampled;
}

unsigned GraphicsDevice::KeywordsOf(const DrawItem& item) const {
    const Shader& shader = *item.material->GetShader();
    unsigned keywords = item.material->KeywordBits();
    if (!item.bones.empty()) keywords |= shader.KeywordBit(SkinnedKeyword);
    if (item.lightMap) keywords |= shader.KeywordBit(LightMapKeyword);
    // Hangs on the frame, not the item: setting a global shadow map changes the program variant of
    // draws whose shader declares the keyword.
    if (GlobalProperties().Find(ShadowMapId)) keywords |= shader.KeywordBit(SunShadowKeyword);
    return keywords;
}

void GraphicsDevice::ApplyState(const ShaderPass& pass, const DrawItem& item, const StateOverride& state) {
    SetBlend(pass.blend);
    SetDepth(state.depth.value_or(DepthState{pass.depthWrite, pass.depthTest}));
    // An override forces marking with its own value, whatever the pass says; otherwise the
    // reference comes from the material.
    SetStencil(state.stencilMark ? StencilUse::Mark : pass.stencil,
               state.stencilMark.value_or(ToInt(item.material->GetFloat(StencilReferenceId))));
    SetScissor(item.scissor);
    glColorMask(pass.colorWrite, pass.colorWrite, pass.colorWrite, pass.colorWrite);
    Switch(GL_CULL_FACE, pass.cull != Cull::Off);
    glCullFace(pass.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // A mirroring scale turns triangles over.
    glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
}

void GraphicsDevice::Dispatch(const ComputeShader& shader, int kernel, const PropertyBlock& properties, Vec2i groups) {
    const GpuProgram& program = ProgramOf(shader, kernel);
    if (!program.linked) return;
    glUseProgram(program.object.Name());
    for (const GpuProgram::Uniform& uniform : program.uniforms) {
        const PropertyValue* value = properties.Find(uniform.id);
        SetUniform(uniform, value ? value : GlobalProperties().Find(uniform.id));
    }
    glDispatchCompute(groups.x, groups.y, 1);
    // Lets the next kernel see what this one wrote to images and buffers. Other uses, such as
    // sampling the result as a texture, need `WaitForKernels`.
    glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_SHADER_STORAGE_BARRIER_BIT);
}

void GraphicsDevice::WaitForKernels() {
    // Orders the work on the device; unlike `Finish`, it doesn't wait for that work to end.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void GraphicsDevice::Transfer(RenderTarget from, bool fromSamples, RenderTarget to) {
    Attach(GL_READ_FRAMEBUFFER, transferSource, from, fromSamples);
    Attach(GL_DRAW_FRAMEBUFFER, transferDestination, to, false);
    glDisable(GL_SCISSOR_TEST);
    const Vec2i fromSize = SizeOf(from);
    const Vec2i toSize = SizeOf(to);
    // GL refuses to filter depth, and equal sizes need no filter, so those copy pixel for pixel.
    const bool smooth =
        !from.depth && fromSize != toSize && (!from.color || from.color->filter != TextureFilter::Point);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y,
                      from.depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, smooth ? GL_LINEAR : GL_NEAREST);
    // `GL_FRAMEBUFFER` binds both the read and the draw side, so drawing goes on into the current
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, current == RenderTarget{} ? 0 : drawing.Name());
}

void GraphicsDevice::Resolve(const RenderTexture& texture, bool depth) {
    // Clears the flag as it reads it, so a second call costs no transfer until new samples are
    // written.
    if (!std::exchange((depth ? texture.depth : texture.color).unresolved, false)) return;
    const RenderTarget surface = depth ? RenderTarget{nullptr, &texture} : RenderTarget{&texture, nullptr};
    Transfer(surface, true, surface);
}

void GraphicsDevice::CopyColor(const RenderTexture* from, const RenderTexture* to) {
    // A blit can't stretch samples, so the copy reads the resolved texture.
    if (from) Resolve(*from, false);
    Transfer({from}, false, {to});
    if (to) {
        // The copy went into the texture; an older pending resolve would overwrite it.
        to->color.unresolved = false;
        ++to->revision;
    }
}

void GraphicsDevice::CopyDepth(const RenderTexture& from, const RenderTexture& to) {
    // Reads the samples directly where there are any, which GL allows only between equal sizes.
    Transfer({nullptr, &from}, HasSamples(&from), {nullptr, &to});
    ++to.revision;
}

Bitmap GraphicsDevice::ReadPixels(const RenderTexture& texture) {
    if (texture.description.format != TextureFormat::Color) throw std::logic_error("only colours can be read back");
    Resolve(texture, false);
    Attach(GL_READ_FRAMEBUFFER, transferSource, {&texture}, false);
    Bitmap bitmap(texture.Size());
    // GL and `Bitmap` both start at the bottom row, and four-byte pixels leave no padding, so no
    // row needs moving.
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void GraphicsDevice::Finish() {
    glFinish();
}

void GraphicsDevice::BeginScope(std::string_view name) {
    // The length is passed because a `string_view` needn't end in a zero.
    if (!embedded) glPushDebugGroup(GL_DEBUG_SOURCE_APPLICATION, 0, static_cast<GLsizei>(name.size()), name.data());
}

void GraphicsDevice::EndScope() {
    if (!embedded) glPopDebugGroup();
}

GraphicsDevice& Device() {
    return Global<GraphicsDevice>();
}

}  // namespace engine
