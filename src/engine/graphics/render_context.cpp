/*
 * Makes one camera's picture, from gathering its draw items to copying the result to the
 * destination. Render fixes the order: the target's description first, then the items and shader
 * globals, then the passes, which help decide whether the camera can draw straight into its
 * destination. `visible` holds the culled items and `sorted` points into it, so `visible` must
 * stay unchanged while passes draw. Still opaque things may come from a kept picture, and the
 * moving ones are then drawn over it.
 */
#include "engine/graphics/render_context.hpp"

#include <bit>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/graphics/frustum.hpp"
#include "engine/graphics/light.hpp"
#include "engine/graphics/texture_pool.hpp"

namespace engine {
namespace {

constexpr std::array CameraTags = {PassTag::Forward, PassTag::ForwardOnly, PassTag::Unlit};
/// Shaders' time starts again after this many seconds, while a float still tells frames apart.
constexpr double TimePeriod = 3600;

// A NaN distance counts as 0, because it would leave the sort without a consistent order. The
// item's address settles ties, which keeps items of one list in their list order. At distances 2
// and 5 the transparent keys are -2 and -5, so the farther one is drawn first.
auto SortKey(const DrawItem* item, SortOrder order) {
    const float along = order == SortOrder::OpaqueUnsorted || std::isnan(item->distance) ? 0 : item->distance;
    return std::tuple(item->sortingOrder, item->material->Queue(), order == SortOrder::Transparent ? -along : along,
                      item);
}

/// What casts the sun's true shadow stands still, by the engine's rules.
bool IsStill(const DrawItem& item) {
    // Of a renderer with several materials at most the first item is still, since
    // Renderer::SubmitWithMaterials turns the shadow off for the rest.
    return item.shadow == Shadow::Cast && item.bones.empty();
}

std::optional<int> FindPass(const Shader& shader, ShaderId tag) {
    for (int pass = 0; pass < std::ssize(shader.Passes()); ++pass) {
        if (shader.PassHasTag(pass, tag)) return pass;
    }
    return std::nullopt;
}

}  // namespace

void RenderContext::Render(Camera& toDraw, const std::shared_ptr<RenderTexture>& destination) {
    if (camera) throw std::logic_error("a camera can't be drawn in the middle of another");
    camera = &toDraw;
    // Runs on exceptions too, so the next camera starts without this one's passes, temporaries or
    // target.
    const ScopeExit finished([this] {
        while (!temporaries.empty()) ReleaseTemporary(temporaries.back().first);
        passes.clear();
        target.reset();
        camera = nullptr;
    });

    const int samples = camera->renderer ? camera->renderer->samples : 1;
    description = {.size = camera->PixelSize(),
                   .depthBits = 24,
                   .samples = std::clamp(samples, 1, Device().Capabilities().mostSamples)};
    Gather();
    SetCameraProperties();
    // Comes before BeginTarget, which needs `keepsDepth` to choose the target.
    ChoosePasses();
    BeginTarget(destination);
    RunPasses();
    if (target != destination) FinishTarget(destination.get());
}

void RenderContext::Gather() {
    submitted.clear();
    Drawable::All().ForEach([this](Drawable& drawable) { Guarded(&Drawable::Submit, drawable, *camera, submitted); });
    // Select and Draw dereference the material without a check.
    std::erase_if(submitted, [](const DrawItem& item) { return !item.mesh || !item.material; });
    // Lights get the whole list before culling and the layer mask, so things out of view still
    // reach them.
    Light::Apply(*camera, submitted);

    const Mat4 viewProjection = camera->Projection() * camera->WorldToCamera();
    visible.clear();
    for (const DrawItem& item : submitted) {
        if (camera->cullingMask.Has(item.layer)) AddVisibleParts(item, viewProjection, visible);
    }
    blobs.AddTo(visible);
}

void RenderContext::SetCameraProperties() const {
    const Mat4 viewProjection = camera->Projection() * camera->WorldToCamera();
    PropertyBlock& globals = GlobalProperties();
    globals.SetMatrix("_ViewProjection", viewProjection);
    globals.SetMatrix("_InverseViewProjection", glm::inverse(viewProjection));
    globals.SetVector("_ViewOrigin", Vec4(camera->GetTransform().Position(), 1));
    globals.SetVector("_ViewForward", Vec4(camera->GetTransform().Forward(), 0));
    globals.SetVector("_ScreenSize", Vec4(description.size, 1.0f / Vec2(description.size)));
    globals.SetFloat("_Time", static_cast<float>(std::fmod(Time::Now(), TimePeriod)));
}

void RenderContext::ChoosePasses() {
    if (camera->renderer) {
        for (const auto& feature : camera->renderer->Features())
            Guarded(&RenderFeature::AddRenderPasses, feature, *this);
    }
    keepsDepth = RequiresDepthTexture() || std::ranges::any_of(passes, &RenderPass::NeedsDepthTexture);
    // These two go in after the features' AddRenderPasses, so a pass enqueued there with an equal
    // order runs before the camera's own.
    Enqueue(opaques);
    Enqueue(transparents);
}

void RenderContext::Enqueue(RenderPass& pass) {
    // With orders 250, 251 and 499 in the list, a new 251 lands just before 499. The list keeps a
    // plain pointer, so the pass must outlive the render.
    passes.insert(std::ranges::upper_bound(passes, pass.order, {}, &RenderPass::order), &pass);
}

void RenderContext::BeginTarget(const std::shared_ptr<RenderTexture>& destination) {
    const RendererAsset* renderer = camera->renderer.get();
    // Drawing directly needs a destination with depth, a single sample, and no kept depth texture,
    // smoothing or features. Null, the window, counts as having depth.
    const bool direct = (!destination || destination->HasDepth()) && description.samples == 1 && !keepsDepth &&
                        (!renderer || (!renderer->smoothEdges && renderer->Features().empty()));
    target = direct ? destination : PooledTextures().Take(description);

    CommandList commands("Clear");
    // Cleared now, so a pass that reads it before the opaque pass fills it finds cleared depth
    // instead of leftovers.
    if (keepsDepth) {
        commands.SetRenderTarget(
            GetTemporary(CameraDepthTextureId, {.size = description.size, .format = TextureFormat::Depth}));
        commands.Clear(std::nullopt, true);
    }
    const bool keepsColor = camera->clear != CameraClear::Color;
    // FinishTarget later overwrites the destination with this texture, so what it already shows
    // must be brought over first.
    if (keepsColor && !direct) commands.Blit(destination.get(), target.get());
    // The alpha is multiplied in: red 1 at alpha 0.5 becomes 0.5, and WithAlpha puts the alpha
    // back to 0.5.
    const Color background = (camera->background * camera->background.a).WithAlpha(camera->background.a);
    commands.SetRenderTarget(RenderTarget::Of(target.get()));
    // Only a camera that clears nothing and draws directly keeps the depth already there; a pooled
    // target has its depth cleared in every case.
    commands.Clear(keepsColor ? std::nullopt : std::optional(background),
                   camera->clear != CameraClear::Nothing || !direct);
}

void RenderContext::RunPasses() {
    if (camera->renderer) {
        for (const auto& feature : camera->renderer->Features()) {
            Guarded(&RenderFeature::SetupRenderPasses, feature, *this);
        }
    }
    // Configuring is a loop of its own, so that a pass can use, while executing, a texture that a
    // later pass takes.
    for (RenderPass* pass : passes) Guarded(&RenderPass::Configure, pass, *this, description);
    for (RenderPass* pass : passes) {
        // Set again for each pass, as the one before may have left another target bound.
        Device().SetTarget(RenderTarget::Of(target.get()));
        Guarded(&RenderPass::Execute, pass, *this);
    }
    CommandList commands("Cleanup");
    for (RenderPass* pass : passes) Guarded(&RenderPass::Cleanup, pass, *this, &commands);
}

void RenderContext::FinishTarget(const RenderTexture* destination) {
    CommandList commands("Finish");
    const bool smooths = camera->renderer && camera->renderer->smoothEdges;
    if (const Material* smoothing = smooths ? Material::Default("Hidden/SmoothEdges").get() : nullptr) {
        commands.Blit(*target, destination, *smoothing, 0);
    } else {
        commands.Blit(target.get(), destination);
    }
}

SortOrder RenderContext::RedrawOrder() const {
    return camera->clear == CameraClear::Nothing ? SortOrder::Transparent : SortOrder::OpaqueUnsorted;
}

RenderTexture& RenderContext::GetTemporary(ShaderId id, const TextureDescription& wanted) {
    // Keeps one entry for each name; asking again for a name gives up the earlier texture.
    ReleaseTemporary(id);
    const auto& texture = temporaries.emplace_back(id, PooledTextures().Take(wanted)).second;
    GlobalProperties().SetTexture(id, texture);
    return *texture;
}

// The reference points into the `temporaries` list, so taking or releasing a temporary can
// invalidate it; copy the pointer to hold it longer.
const std::shared_ptr<RenderTexture>& RenderContext::Temporary(ShaderId id) const {
    for (const auto& [name, texture] : temporaries) {
        if (name == id) return texture;
    }
    throw std::logic_error("there is no temporary texture of that name");
}

void RenderContext::ReleaseTemporary(ShaderId id) {
    if (std::erase_if(temporaries, [id](const auto& held) { return held.first == id; })) GlobalProperties().Remove(id);
}

void RenderContext::DrawRenderers(const DrawSettings& settings) {
    Select(settings);
    joins.Join(sorted);
    for (const DrawItem* item : sorted) Draw(*item, settings);
}

void RenderContext::Select(const DrawSettings& settings) {
    sorted.clear();
    for (const DrawItem& item : visible) {
        const int queue = item.material->Queue();
        if (queue < settings.queues.first || queue > settings.queues.last || !settings.layers.Has(item.layer)) continue;
        sorted.push_back(&item);
    }
    std::ranges::sort(sorted, {}, [&](const DrawItem* item) { return SortKey(item, settings.sortOrder); });
}

void RenderContext::Draw(const DrawItem& item, const DrawSettings& settings) {
    for (const ShaderId tag : settings.tags) {
        const auto pass = FindPass(*item.material->GetShader(), tag);
        if (pass && settings.overrideMaterial) {
            DrawItem overridden = item;
            overridden.material = settings.overrideMaterial;
            Device().Draw(overridden, settings.overridePass, settings.state);
            break;
        }
        if (pass) Device().Draw(item, *pass, settings.state);
    }
}

void RenderContext::DrawOpaques(const DrawSettings& settings) {
    Select(settings);
    const bool keeps = KeyStillOnes(settings);
    const RenderTarget cameraTarget = RenderTarget::Of(target.get());
    // A key seen for the first time is only remembered in `lastKey`. If the next frame has it
    // again, the still things are drawn once more and copied to the picture, and from the third
    // frame on the picture replaces the drawing.
    if (keeps && still.picture && stillKey == still.key) {
        Device().CopyColor(still.picture.get(), target.get());
        Device().CopyDepth(*still.picture, *target);
        Device().SetTarget(cameraTarget);
    } else {
        // The still things go first, since the picture is taken before any moving thing is drawn.
        for (const DrawItem* item : sorted) {
            if (IsStill(*item)) Draw(*item, settings);
        }
        if (keeps && stillKey == still.lastKey) {
            if (!still.picture || still.picture->Description() != target->Description()) {
                still.picture = std::make_unique<RenderTexture>(target->Description());
            }
            Device().CopyColor(target.get(), still.picture.get());
            Device().CopyDepth(*target, *still.picture);
            Device().SetTarget(cameraTarget);
            still.key = stillKey;
        }
    }
    // Cameras without still things leave the picture to the one that has them.
    if (keeps) still.lastKey = stillKey;
    for (const DrawItem* item : sorted) {
        if (!IsStill(*item)) Draw(*item, settings);
    }
}

bool RenderContext::KeyStillOnes(const DrawSettings& settings) {
    stillKey.clear();
    // The picture replaces the target's whole colour and depth, and so must be the first thing in a cleared target.
    const bool fresh = target && target->HasDepth() && description.samples == 1 &&
                       camera->clear == CameraClear::Color && !passes.empty() && passes.front() == &opaques;
    if (!fresh) return false;
    for (const auto word : {reinterpret_cast<std::uintptr_t>(camera), std::uintptr_t(description.size.x),
                            std::uintptr_t(description.size.y)}) {
        stillKey.push_back(word);
    }
    const Vec4 background = camera->background.ToVec4();
    for (int i = 0; i < 4; ++i) stillKey.push_back(std::bit_cast<std::uint32_t>(background[i]));
    bool any = false;
    for (const DrawItem* item : sorted) {
        if (!IsStill(*item)) continue;
        for (const ShaderId tag : settings.tags) {
            const auto pass = FindPass(*item->material->GetShader(), tag);
            if (!pass) continue;
            // The picture keeps no stencil.
            if (item->material->GetShader()->Passes()[*pass].stencil != StencilUse::Off) return false;
            // One thing that can't be fingerprinted stops the picture for all of them this frame.
            if (!Device().Fingerprint(*item, *pass, stillKey)) return false;
            any = true;
        }
    }
    return any;
}

void RenderContext::OpaquePass::Execute(RenderContext& context) {
    context.DrawOpaques({.tags = CameraTags, .queues = QueueRange::Opaque()});
    // Copied once the opaque queues are drawn and before the transparent pass, whose shaders can
    // read it but whose things aren't in it.
    if (context.keepsDepth) Device().CopyDepth(*context.target, *context.Temporary(CameraDepthTextureId));
}

void RenderContext::TransparentPass::Execute(RenderContext& context) {
    context.DrawRenderers(
        {.tags = CameraTags, .sortOrder = SortOrder::Transparent, .queues = QueueRange::Transparent()});
}

}  // namespace engine
