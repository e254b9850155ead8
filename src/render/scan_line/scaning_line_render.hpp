#pragma once

#include <memory>

#include "engine/core/global.hpp"
#include "engine/graphics/render_feature.hpp"

namespace torvane {

/// Draws the opaque objects once more with a material that paints a band round a point.
class ScaningLineRender final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<ScaningLineRender>& fields) { fields.Add("mat", &ScaningLineRender::mat); }

    /// The one created last, which callers trigger; null once that has gone.
    static inline ScaningLineRender* instance = nullptr;

    ~ScaningLineRender() override;

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

    /// Where the band starts from, and how far it has got. Both stay until they are set again.
    void TriggerShot(engine::Vec3 value);
    void TriggerScan(float value);

    std::shared_ptr<engine::Material> mat;

private:
    class ScaningLineRenderPass final : public engine::RenderPass {
    public:
        ScaningLineRenderPass() : RenderPass(engine::PassOrder::AfterTransparents) {}
        void Execute(engine::RenderContext& context) override;

        std::shared_ptr<engine::Material> material;
    };

    ScaningLineRenderPass pass;
    [[maybe_unused]] static inline const bool instanceReset = engine::ResetsWithGlobals(instance);
};

}  // namespace torvane
