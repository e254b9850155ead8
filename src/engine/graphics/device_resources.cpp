/*
 * Creates the GPU side of textures, meshes and buffers when they are first used, and refreshes it
 * when their contents have changed. Binding a texture goes through `Prepare`, which either
 * allocates and resolves a render texture or uploads a picture's stale rows. Each `GpuObject`
 * turns empty when its context goes, so the same checks that create an object the first time
 * create it again in a new context. Much of this works on whatever is currently bound, so the
 * order of the GL calls matters.
 */
#include <bit>
#include <cstddef>

#include <epoxy/gl.h>

#include "engine/graphics/device.hpp"

namespace engine {
namespace {

/// Textures are made and changed on a unit of their own, so that this can happen while a draw's are being bound.
constexpr GLenum WorkingUnit = GL_TEXTURE15;
/// A picture goes to the device this many rows at a time, so that a sheet's pixels are never all in memory twice:
/// the software renderer keeps its own copy.
constexpr int BandRows = 64;

// Leaves the new texture bound on the working unit, so that `SetSampling` can follow at once.
// `glTexStorage2D` fixes size, format and levels for good; changing them takes a new texture.
void NewTexture(GpuObject& object, const std::shared_ptr<void>& context, GLenum format, Vec2i size, int levels) {
    GLuint name;
    glGenTextures(1, &name);
    object.Adopt(
        name, [](GLuint old) { glDeleteTextures(1, &old); }, context);
    glActiveTexture(WorkingUnit);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
}

void NewBuffer(GpuObject& object, const std::shared_ptr<void>& context) {
    GLuint name;
    glGenBuffers(1, &name);
    object.Adopt(
        name, [](GLuint old) { glDeleteBuffers(1, &old); }, context);
}

GLenum ColorFormat(TextureFormat format, bool floatTargets) {
    switch (format) {
        case TextureFormat::Hdr: return floatTargets ? GL_RGBA16F : GL_RGBA8;
        case TextureFormat::HalfPair: return GL_RG16F;
        case TextureFormat::Integer: return GL_R32I;
        default: return GL_RGBA8;
    }
}

// Rounds to the nearest: 100 at alpha 129 is 50.6, and (12900 + 127) / 255 gives 51.
void MultiplyAlphaIn(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
}

// The order must match the locations in `VertexInputs`. Colors are normalized, so 255 arrives as
// 1.0; the `bone` bytes aren't, so 7 arrives as 7.0. The vertex array and the vertex buffer must
// be bound already, as the first records the second with each attribute.
void DescribeVertex() {
    GLuint index = 0;
    const auto next = [&index](int count, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
        glVertexAttribPointer(index++, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    next(3, GL_FLOAT, false, offsetof(Vertex, position));
    next(2, GL_FLOAT, false, offsetof(Vertex, uv));
    next(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    next(3, GL_FLOAT, false, offsetof(Vertex, normal));
    next(4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone));
}

template <class T>
void Fill(GLenum binding, const std::vector<T>& items, GLenum usage) {
    glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

// Creates the surfaces on first use and clears them, since new storage has undefined contents.
// Later calls return at once.
void GraphicsDevice::Allocate(const RenderTexture& texture) {
    if (texture.color.texture || texture.depth.texture) return;
    const TextureDescription& description = texture.description;
    const RenderTarget target = RenderTarget::Of(&texture);
    if (target.color) {
        AllocateSurface(texture.color, description, ColorFormat(description.format, capabilities.floatTargets));
    }
    if (target.depth) AllocateSurface(texture.depth, description, GL_DEPTH24_STENCIL8);

    // This may be in the middle of binding either framebuffer.
    GLint before = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &before);
    // A clear obeys the scissor test and the write masks, so what an earlier draw set would leave
    // parts untouched.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glDepthMask(true);
    for (const bool multisampled : {false, true}) {
        if (multisampled && description.samples <= 1) break;
        Attach(GL_DRAW_FRAMEBUFFER, transferDestination, target, multisampled);
        // GL leaves the result undefined when an integer target is cleared with floats.
        if (description.format == TextureFormat::Integer) {
            glClearBufferiv(GL_COLOR, 0, std::array<GLint, 4>{}.data());
        } else {
            glClearBufferfv(GL_COLOR, 0, std::array<GLfloat, 4>{}.data());
        }
        glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, before);
}

void GraphicsDevice::AllocateSurface(Surface& surface, const TextureDescription& description, unsigned format) {
    NewTexture(surface.texture, context, format, description.size, 1);
    // GL can't interpolate integer texels: with a linear filter such a texture is incomplete.
    const bool exact = format == GL_R32I || format == GL_DEPTH24_STENCIL8;
    SetSampling(exact ? TextureFilter::Point : description.filter, TextureWrap::Clamp, false);
    surface.unresolved = false;
    if (description.samples <= 1) return;

    GLuint name;
    glGenRenderbuffers(1, &name);
    surface.multisampled.Adopt(
        name, [](GLuint old) { glDeleteRenderbuffers(1, &old); }, context);
    // With several samples, drawing goes to this renderbuffer, and the texture holds the resolved
    // picture. Asking for 8 samples where the device has 4 gives 4.
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(description.samples, capabilities.mostSamples), format,
                                     description.size.x, description.size.y);
}

// Brings the texture up to date and returns its GL name. This may change the active unit and what
// is bound on the working one.
unsigned GraphicsDevice::Prepare(const Texture& texture) {
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        const bool depth = drawn->description.format == TextureFormat::Depth;
        Allocate(*drawn);
        Resolve(*drawn, depth);
        return (depth ? drawn->depth : drawn->color).texture.Name();
    }
    // `white` must not be empty itself, or this would never end.
    if (texture.Width() == 0 || texture.Height() == 0) return Prepare(white);
    if (!texture.gpu || texture.staleRows.x != texture.staleRows.y) Upload(texture);
    return texture.gpu.Name();
}

void GraphicsDevice::Upload(const Texture& texture) {
    const bool mipmaps = texture.filter == TextureFilter::Trilinear;
    // Emptied here, so that the next `Prepare` doesn't send the same rows again.
    Vec2i rows = std::exchange(texture.staleRows, Vec2i(0));
    if (!texture.gpu) {
        rows = {0, texture.Height()};
        const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
        // One level for each halving down to a single pixel: a longest side of 256 needs 9.
        NewTexture(texture.gpu, context, GL_RGBA8, texture.Size(), mipmaps ? std::bit_width(longestSide) : 1);
        SetSampling(texture.filter, texture.wrap, mipmaps);
    }
    glActiveTexture(WorkingUnit);
    glBindTexture(GL_TEXTURE_2D, texture.gpu.Name());
    const auto send = [](Bitmap& band, int firstRow) {
        MultiplyAlphaIn(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, band.Size().x, band.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.Pixels().data());
    };
    if (!texture.png.empty()) {
        Bitmap::ReadPngBands(texture.png, BandRows, send);
    } else {
        // Rows 100 to 250 go as bands at 100, 164 and 228, the last with 22 rows. `band` is a
        // copy, so multiplying the alpha in leaves the texture's own pixels as they were.
        for (int first = rows.x; first < rows.y; first += BandRows) {
            Bitmap band = texture.pixels.Cut({0, first}, {texture.Width(), std::min(BandRows, rows.y - first)});
            send(band, first);
        }
    }
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GraphicsDevice::SetSampling(TextureFilter filter, TextureWrap wrap, bool mipmaps) {
    const GLint smoothing = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : smoothing);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GraphicsDevice::BindTexture(const Texture* texture, int unit) {
    // Comes before the unit is chosen, because an upload switches to the working unit.
    const GLuint name = Prepare(texture ? *texture : white);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

void GraphicsDevice::Bind(const Mesh& mesh) {
    const bool isNew = !mesh.vertexArray;
    if (isNew) {
        GLuint name;
        glGenVertexArrays(1, &name);
        mesh.vertexArray.Adopt(
            name, [](GLuint old) { glDeleteVertexArrays(1, &old); }, context);
        NewBuffer(mesh.vertexBuffer, context);
        NewBuffer(mesh.indexBuffer, context);
    }
    // Bound before the buffers, because the vertex array remembers the index buffer that is bound
    // while it is current.
    glBindVertexArray(mesh.vertexArray.Name());
    // The exchange comes first so that `stale` is cleared for a new mesh too. A mesh that is
    // filled a second time is taken for one that keeps changing, hence the other usage.
    if (!std::exchange(mesh.stale, false) && !isNew) return;

    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer.Name());
    Fill(GL_ARRAY_BUFFER, mesh.geometry.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.geometry.indices, usage);
    if (isNew) DescribeVertex();
}

void GraphicsDevice::Bind(const ComputeBuffer& buffer, int unit) {
    const bool isNew = !buffer.gpu;
    if (isNew) NewBuffer(buffer.gpu, context);
    // Also sets the general binding that `glBufferData` works on, so it has to come first. Each
    // element takes 4 bytes: a count of 100 makes 400.
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, unit, buffer.gpu.Name());
    if (isNew) glBufferData(GL_SHADER_STORAGE_BUFFER, GLsizeiptr{buffer.count} * 4, nullptr, GL_DYNAMIC_COPY);
}

}  // namespace engine
