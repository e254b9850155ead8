/*
 * Redraws opaque objects with a single override material. Create publishes the feature as the
 * shared instance and gives its pass the same material that the trigger methods write to, so new
 * values reach the next draw without another call.
 */
#include "render/scan_line/scaning_line_render.hpp"

#include "engine/graphics/render_context.hpp"
#include "engine/resources/asset_type.hpp"

namespace torvane {
namespace {

const engine::RegisterAssets<ScaningLineRender> registration;

constexpr std::array Tags = {engine::PassTag::Forward};
constexpr int UnscannedLayer = 1;

}  // namespace

ScaningLineRender::~ScaningLineRender() {
    // If a newer feature has taken the pointer, destroying an older one must not clear it.
    if (instance == this) instance = nullptr;
}

void ScaningLineRender::Create() {
    instance = this;
    // The pass keeps its own pointer, so replacing mat later takes effect only after Create runs
    // again.
    pass.material = mat;
}

void ScaningLineRender::AddRenderPasses(engine::RenderContext& context) {
    context.Enqueue(pass);
}

void ScaningLineRender::TriggerShot(engine::Vec3 value) {
    if (mat) mat->SetVector("_Pos", engine::Vec4(value, 0));
}

void ScaningLineRender::TriggerScan(float value) {
    if (mat) mat->SetFloat("_Destnation", value);
}

void ScaningLineRender::ScaningLineRenderPass::Execute(engine::RenderContext& context) {
    if (!material) return;
    context.DrawRenderers({.tags = Tags,
                           .queues = engine::QueueRange::Opaque(),
                           .layers = engine::LayerMask::AllBut(UnscannedLayer),
                           .overrideMaterial = material.get()});
}

}  // namespace torvane
