/*
 * Holds the work of the grab and clear passes. The two grabs share a cycle: `Configure` gets a
 * temporary texture, `Execute` fills it and `Cleanup` gives it back. The colour grab copies the
 * camera's picture, while the depth grab draws the chosen layers again. The clears own no texture
 * and wipe one that exists already.
 */
#include "render/grab/grab_passes.hpp"

#include <fmt/format.h>

namespace ORP {
namespace {

constexpr int kDepthBufferBits = 32;

void Wipe(std::string_view listName, const engine::RenderTexture& texture) {
    engine::CommandList commands(listName);
    commands.SetRenderTarget(texture);
    commands.Clear(engine::Colors::Clear, true);
}

}  // namespace

int OrderOf(GrabTiming grabTiming) {
    switch (grabTiming) {
        case GrabTiming::BeforeRendering: return engine::PassOrder::BeforeRendering;
        case GrabTiming::BeforeOpaques: return engine::PassOrder::BeforeOpaques;
        case GrabTiming::AfterOpaques: return engine::PassOrder::AfterOpaques;
        case GrabTiming::AfterTransparents: return engine::PassOrder::AfterTransparents;
        case GrabTiming::AfterSkybox: return engine::PassOrder::AfterSkybox;
        case GrabTiming::AfterRendering: return engine::PassOrder::AfterRendering;
    }
    // Reached only by a number that matches no enumerator, such as one cast from bad data. Without
    // a `default` above, compilers can warn when a new timing has no case.
    throw std::out_of_range(fmt::format("grabTiming is out of range: {}", static_cast<int>(grabTiming)));
}

// Works on its own copy, so the caller's description stays as it was. A 1920 by 1080 target at a
// scale of 0.5 gives 960 by 540.
engine::TextureDescription Scaled(engine::TextureDescription description, float scale) {
    description.size = {engine::ToInt(description.size.x * scale), engine::ToInt(description.size.y * scale)};
    description.filter = engine::TextureFilter::Point;
    return description;
}

void GrabColorTexturePass::Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    context.GetTemporary(_grabbedTextureHandle, Scaled(cameraTarget, _renderScale));
}

void GrabColorTexturePass::Execute(engine::RenderContext& context) {
    // The camera's target is held weakly. If it has gone, nothing is copied.
    if (const auto source = _cameraColorTarget.lock()) {
        engine::CommandList("GrabColorTexturePass").Blit(source.get(), context.Temporary(_grabbedTextureHandle).get());
    }
}

void GrabColorTexturePass::Cleanup(engine::RenderContext& context, engine::CommandList*) {
    context.ReleaseTemporary(_grabbedTextureHandle);
}

// The handle is built from the member `_grabbedTextureName`, since `name` has been moved from by
// then. Members are initialised in the order of their declaration, so the name must stay declared
// before the handle.
GrabDepthTexturePass::GrabDepthTexturePass(GrabTiming timing, std::string name, std::span<const std::string> otherTags,
                                           engine::LayerMask layerMask)
    : RenderPass(OrderOf(timing)),
      _grabbedTextureName(std::move(name)),
      _grabbedTextureHandle(_grabbedTextureName),
      _layerMask(layerMask) {
    for (const std::string& tag : otherTags) {
        if (!tag.empty()) tags.emplace_back(tag);
    }
}

void GrabDepthTexturePass::BeforeEnqueue(const engine::TextureDescription& baseDescriptor) {
    // Marks the texture as one to release: `Cleanup` goes by this handle.
    depthAttachmentHandle = _grabbedTextureHandle;
    // Only the size comes from the camera, and no scale is applied, unlike in the colour grab.
    descriptor = {.size = baseDescriptor.size,
                  .format = engine::TextureFormat::Depth,
                  .depthBits = kDepthBufferBits,
                  .filter = engine::TextureFilter::Point};
}

void GrabDepthTexturePass::Configure(engine::RenderContext& context, const engine::TextureDescription&) {
    context.GetTemporary(_grabbedTextureHandle, descriptor);
}

void GrabDepthTexturePass::Execute(engine::RenderContext& context) {
    engine::CommandList commands(_grabbedTextureName);
    commands.SetRenderTarget(*context.Temporary(_grabbedTextureHandle));
    // The texture has no colour to clear, so only depth is wiped, which removes whatever the
    // temporary texture held before.
    commands.Clear(std::nullopt, true);
    // With `Less`, a nearer surface replaces a farther one, so the result doesn't hang on the
    // order in which the objects are drawn.
    context.DrawRenderers(
        {.tags = tags, .layers = _layerMask, .state = {.depth = engine::DepthState{true, engine::Compare::Less}}});
}

void GrabDepthTexturePass::Cleanup(engine::RenderContext& context, engine::CommandList* cmd) {
    if (!cmd) throw std::invalid_argument("cmd is null");
    // The exchange empties the handle as it is read, so a second `Cleanup` without a
    // `BeforeEnqueue` between them releases nothing.
    if (const auto held = std::exchange(depthAttachmentHandle, std::nullopt)) context.ReleaseTemporary(*held);
}

void ClearColorTexturePass::Execute(engine::RenderContext&) {
    if (const auto target = _cameraColorTarget.lock()) Wipe("ClearColorTexturePass", *target);
}

void ClearGrabbedColorTexturePass::Execute(engine::RenderContext& context) {
    // Here `_cameraColorTarget` is the handle of the grabbed texture, not the camera's own target,
    // so the texture must still be held when this runs.
    Wipe("ClearGrabbedColorTexturePass", *context.Temporary(_cameraColorTarget));
}

}  // namespace ORP
