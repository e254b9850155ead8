/*
 * Offers the camera's colour and the depth of chosen layers to shaders under configurable names.
 * `Create` builds the passes that the switches ask for, and the later steps go by which passes
 * exist, not by the switches. The passes that work on the camera's picture get it in
 * `SetupRenderPasses`.
 */
#include "render/grab/grab_pass.hpp"

#include "engine/resources/asset_type.hpp"

namespace ORP {
namespace {
const engine::RegisterAssets<GrabPass> registration;
}

void GrabPass::Describe(engine::Fields<GrabPass>& fields) {
    using Self = GrabPass;
    fields.Add("enableGrabDepthTexture", &Self::enableGrabDepthTexture).Add("grabDepthTiming", &Self::_grabDepthTiming);
    fields.Add("grabbedDepthTextureName", &Self::_grabbedDepthTextureName).Add("layerMask", &Self::layerMask);
    fields.Add("otherTags", &Self::otherTags).Add("enableGrabColorTexture", &Self::enableGrabColorTexture);
    fields.Add("clearColorTexture", &Self::_clearColorTexture).Add("renderScale", &Self::_renderScale);
    fields.Add("grabColorTiming", &Self::_grabColorTiming);
    fields.Add("grabbedColorTextureName", &Self::_grabbedColorTextureName);
}

void GrabPass::Create() {
    if (enableGrabColorTexture) {
        _grabColorTexturePass.emplace(_grabColorTiming, _grabbedColorTextureName, _renderScale);
        // Depends on the colour grab: with that off, `_clearColorTexture` has no effect.
        if (_clearColorTexture) _clearColorTexturePass.emplace(GrabTiming::BeforeRendering);
        // Takes the same name as the grab, so that it wipes the very texture the grab filled, once
        // rendering is over.
        _clearGrabbedColorTexturePass.emplace(GrabTiming::AfterRendering, _grabbedColorTextureName);
    }
    if (enableGrabDepthTexture) {
        _grabDepthTexturePass.emplace(_grabDepthTiming, _grabbedDepthTextureName, otherTags, layerMask);
    }
}

void GrabPass::AddRenderPasses(engine::RenderContext& context) {
    if (_grabColorTexturePass) context.Enqueue(*_grabColorTexturePass);
    if (_clearColorTexturePass) context.Enqueue(*_clearColorTexturePass);
    if (_clearGrabbedColorTexturePass) context.Enqueue(*_clearGrabbedColorTexturePass);
    if (_grabDepthTexturePass) {
        // Must precede `Configure`, which asks for a texture by the description stored here.
        _grabDepthTexturePass->BeforeEnqueue(context.TargetDescription());
        context.Enqueue(*_grabDepthTexturePass);
    }
}

void GrabPass::SetupRenderPasses(engine::RenderContext& context) {
    if (_grabColorTexturePass) _grabColorTexturePass->BeforeEnqueue(context.CameraTarget());
    // The depth grab isn't given the camera's target, as it draws its objects anew instead of
    // copying.
    if (_clearColorTexturePass) _clearColorTexturePass->BeforeEnqueue(context.CameraTarget());
}

}  // namespace ORP
