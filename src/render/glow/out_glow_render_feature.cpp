/*
 * Surrounds the objects on chosen layers with a blurred glow, worked out in textures of the
 * camera's picture. `Create` builds the pass with copies of the settings, so later changes wait
 * for another `Create`. For a frame the pass is enqueued and given the camera's colour,
 * `Configure` readies the textures and global shader values, and `Execute` draws. The silhouette
 * texture carries its content from one `Execute` to the next.
 */
#include "render/glow/out_glow_render_feature.hpp"

#include "engine/resources/asset_type.hpp"

namespace torvane {
namespace {

const engine::RegisterAssets<OutGlowRenderFeature> registration;

// The values 0 and 1 go to `Blit` as pass numbers, so their order must match the passes in the
// shader.
enum GlowPass { BlurPass, CompositePass };

}  // namespace

void OutGlowSetting::Describe(engine::Fields<OutGlowSetting>& fields) {
    fields.Add("downSampler", &OutGlowSetting::downSampler).Add("width", &OutGlowSetting::width);
    fields.Add("strength", &OutGlowSetting::strength);
}

void RenderFeatureSetting::Describe(engine::Fields<RenderFeatureSetting>& fields) {
    using Self = RenderFeatureSetting;
    fields.Add("shader", &Self::shader).Add("layer", &Self::layer).Add("sortOrder", &Self::sortOrder);
    fields.Add("passOrder", &Self::passOrder).Add("passTags", &Self::passTags);
}

// Needs a shader for its material, which `Create` checks before building the pass.
OutGlowRenderPass::OutGlowRenderPass(const OutGlowSetting& glowSetting, const RenderFeatureSetting& setting)
    : RenderPass(setting.passOrder),
      glowSetting(glowSetting),
      setting(setting),
      material(setting.shader),
      tags(setting.passTags.begin(), setting.passTags.end()) {}

void OutGlowRenderPass::Dispose() {
    for (const auto& texture : {attachment, outlineAttachment1, target}) {
        // The textures are null if `Configure` has never run.
        if (texture) texture->Release();
    }
}

void OutGlowRenderPass::Configure(engine::RenderContext&, const engine::TextureDescription& cameraTarget) {
    engine::TextureDescription description = cameraTarget;
    description.depthBits = 0;
    description.filter = engine::TextureFilter::Point;
    engine::Reallocate(target, description);
    // `target` is made before this line because it keeps the scene at full size. The other two
    // shrink: 1920 by 1080 with a `downSampler` of 2 gives 960 by 540. The `max` keeps a setting
    // of 0 from dividing by zero.
    description.size /= std::max(glowSetting.downSampler, 1);
    engine::Reallocate(attachment, description);
    engine::Reallocate(outlineAttachment1, description);
    // For whoever looks at a frame's textures.
    target->SetName("Target");
    attachment->SetName("Attachment");
    outlineAttachment1->SetName("OutlineAttachment1");

    engine::PropertyBlock& globals = engine::GlobalProperties();
    globals.SetFloat("_GlowStrength", glowSetting.strength);
    globals.SetFloat("_GlowWidth", glowSetting.width);
    // Set at every `Configure`, as `Reallocate` may have put new textures in place.
    globals.SetTexture("_SourceTex", attachment);
    globals.SetTexture("_GlowTex", outlineAttachment1);
}

void OutGlowRenderPass::Execute(engine::RenderContext& context) {
    const engine::CameraKind kind = context.GetCamera().kind;
    const auto cameraColor = curColorAttachment.lock();
    // The camera's colour is held weakly, so it may be gone by now. Cameras other than game and
    // scene view get no glow.
    if (!cameraColor || (kind != engine::CameraKind::Game && kind != engine::CameraKind::SceneView)) return;
    {
        engine::CommandList commands("SetRenderTarget");
        commands.Blit(cameraColor.get(), target.get());
        // Must come before the clear: `attachment` still holds the silhouettes drawn last time,
        // and these are what gets blurred below.
        commands.Blit(attachment.get(), outlineAttachment1.get());
        commands.SetRenderTarget(*attachment);
        commands.ClearColor(engine::Colors::Clear);
    }
    context.DrawRenderers({tags, setting.sortOrder, engine::QueueRange::Opaque(), setting.layer});
    {
        // The scene has been saved, so the camera's own colour can hold what is between the two blurs.
        engine::CommandList commands("Blur");
        // A texture can't be read and written in one draw, so the blur goes to the camera's colour
        // and back, ending in `outlineAttachment1`, which the shader reads as `_GlowTex`.
        commands.Blit(*outlineAttachment1, cameraColor.get(), material, BlurPass);
        commands.Blit(*cameraColor, outlineAttachment1.get(), material, BlurPass);
    }
    // Starts from the saved scene, since the camera's colour now holds a half-finished blur, which
    // this draw replaces.
    engine::CommandList("Draw Glow").Blit(*target, context.CameraTarget().get(), material, CompositePass);
}

void OutGlowRenderFeature::Describe(engine::Fields<OutGlowRenderFeature>& fields) {
    fields.Add("GlowSetting", &OutGlowRenderFeature::GlowSetting).Add("setting", &OutGlowRenderFeature::setting);
}

OutGlowRenderFeature::~OutGlowRenderFeature() {
    if (pass) pass->Dispose();
}

void OutGlowRenderFeature::Create() {
    if (setting.shader) pass.emplace(GlowSetting, setting);
}

void OutGlowRenderFeature::AddRenderPasses(engine::RenderContext& context) {
    if (setting.shader && pass) context.Enqueue(*pass);
}

void OutGlowRenderFeature::SetupRenderPasses(engine::RenderContext& context) {
    if (setting.shader && pass) pass->SetRenderPass(context.CameraTarget());
}

}  // namespace torvane
