#include "render/grab/grab_pass.hpp"

#include "engine/resources/asset_type.hpp"

namespace ORP {
namespace {
const engine::RegisterAssets<GrabPass> registration;
}

void GrabPass::Describe(engine::Fields<GrabPass>& fields) {
    using Self = GrabPass;
    fields.Add("enableGrabDepthTexture", &Self::enableGrabDepthTexture).Add("grabDepthTiming", &Self::grabDepthTiming);
    fields.Add("grabbedDepthTextureName", &Self::grabbedDepthTextureName).Add("layerMask", &Self::layerMask);
    fields.Add("otherTags", &Self::otherTags).Add("enableGrabColorTexture", &Self::enableGrabColorTexture);
    fields.Add("clearColorTexture", &Self::clearColorTexture).Add("renderScale", &Self::renderScale);
    fields.Add("grabColorTiming", &Self::grabColorTiming);
    fields.Add("grabbedColorTextureName", &Self::grabbedColorTextureName);
}

void GrabPass::Create() {
    if (enableGrabColorTexture) {
        grabColorTexturePass.emplace(grabColorTiming, grabbedColorTextureName, renderScale);
        if (clearColorTexture) clearColorTexturePass.emplace(GrabTiming::BeforeRendering);
        clearGrabbedColorTexturePass.emplace(GrabTiming::AfterRendering, grabbedColorTextureName);
    }
    if (enableGrabDepthTexture) {
        grabDepthTexturePass.emplace(grabDepthTiming, grabbedDepthTextureName, otherTags, layerMask);
    }
}

void GrabPass::AddRenderPasses(engine::RenderContext& context) {
    if (grabColorTexturePass) context.Enqueue(*grabColorTexturePass);
    if (clearColorTexturePass) context.Enqueue(*clearColorTexturePass);
    if (clearGrabbedColorTexturePass) context.Enqueue(*clearGrabbedColorTexturePass);
    if (grabDepthTexturePass) {
        grabDepthTexturePass->BeforeEnqueue(context.TargetDescription());
        context.Enqueue(*grabDepthTexturePass);
    }
}

void GrabPass::SetupRenderPasses(engine::RenderContext& context) {
    if (grabColorTexturePass) grabColorTexturePass->BeforeEnqueue(context.CameraTarget());
    if (clearColorTexturePass) clearColorTexturePass->BeforeEnqueue(context.CameraTarget());
}

}  // namespace ORP
