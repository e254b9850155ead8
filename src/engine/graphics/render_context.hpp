#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/graphics/blob_shadows.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/joined_draws.hpp"
#include "engine/graphics/render_feature.hpp"

namespace engine {

inline constexpr ShaderId CameraDepthTextureId = "_CameraDepthTexture";

/// Both ends are included.
struct QueueRange {
    static constexpr QueueRange Opaque() { return {.last = RenderQueue::LastOpaque}; }
    static constexpr QueueRange Transparent() { return {.first = RenderQueue::LastOpaque + 1}; }

    int first = std::numeric_limits<int>::min();
    int last = std::numeric_limits<int>::max();
};

/// All three go by sorting order and queue first. `Opaque` then goes from near to far, `Transparent` from far to near.
enum class SortOrder { Opaque, OpaqueUnsorted, Transparent };

/// Which of a camera's visible things to draw, and how.
struct DrawSettings {
    /// Of each thing's shader, the first pass with each of these tags is drawn, in this order.
    std::span<const ShaderId> tags;
    SortOrder sortOrder = SortOrder::Opaque;
    QueueRange queues;
    LayerMask layers = LayerMask::All();
    /// Draws each thing that has one of the tags once, with this in place of its own material.
    const Material* overrideMaterial = nullptr;
    int overridePass = 0;
    StateOverride state;
};

/// The making of one camera's picture, as its features and passes see it. One is kept and used again for every camera,
/// so that a frame allocates nothing.
class RenderContext {
public:
    /// Null is the window.
    void Render(Camera& camera, const std::shared_ptr<RenderTexture>& destination);

    const Camera& GetCamera() const { return *camera; }
    const TextureDescription& TargetDescription() const { return description; }
    bool RequiresDepthTexture() const { return camera->renderer && camera->renderer->depthTexture; }
    /// The order for a pass that redraws objects on top of the picture.
    SortOrder RedrawOrder() const;

    void Enqueue(RenderPass& pass);
    /// Those enqueued so far, in the order in which they will run.
    std::span<RenderPass* const> Passes() const { return passes; }

    /// Colour and depth in one. Always a texture for a camera that has features.
    const std::shared_ptr<RenderTexture>& CameraTarget() const { return target; }

    /// A pooled texture that shaders see under that name, until it is released or the camera has finished.
    RenderTexture& GetTemporary(ShaderId id, const TextureDescription& wanted);
    /// Throws `std::logic_error` when there is none of that name.
    const std::shared_ptr<RenderTexture>& Temporary(ShaderId id) const;
    void ReleaseTemporary(ShaderId id);

    void DrawRenderers(const DrawSettings& settings);

private:
    class OpaquePass final : public RenderPass {
    public:
        OpaquePass() : RenderPass(PassOrder::BeforeOpaques + 1) {}
        void Execute(RenderContext& context) override;
    };

    class TransparentPass final : public RenderPass {
    public:
        TransparentPass() : RenderPass(PassOrder::AfterTransparents - 1) {}
        void Execute(RenderContext& context) override;
    };

    /// What a camera's still things looked like, and what that depended on. While neither they nor the view change,
    /// the opaque pass starts from a copy of the picture instead of drawing them again: on a software renderer a street
    /// of many layers costs far more to draw than to copy. It is kept for the last camera that had it.
    struct StillPicture {
        std::vector<std::uint64_t> key;
        /// The last frame's, which must come again before the picture is kept.
        std::vector<std::uint64_t> lastKey;
        std::unique_ptr<RenderTexture> picture;
    };

    /// Those of the visible things that the settings pick, in their order.
    void Select(const DrawSettings& settings);
    void Draw(const DrawItem& item, const DrawSettings& settings);
    void DrawOpaques(const DrawSettings& settings);
    /// What the still ones among the selected things depend on, in `stillKey`; false if they can't be kept.
    bool KeyStillOnes(const DrawSettings& settings);
    void Gather();
    void SetCameraProperties() const;
    void ChoosePasses();
    void BeginTarget(const std::shared_ptr<RenderTexture>& destination);
    void RunPasses();
    void FinishTarget(const RenderTexture* destination);

    Camera* camera = nullptr;
    TextureDescription description;
    std::shared_ptr<RenderTexture> target;
    bool keepsDepth = false;
    OpaquePass opaques;
    TransparentPass transparents;
    std::vector<RenderPass*> passes;
    std::vector<std::pair<ShaderId, std::shared_ptr<RenderTexture>>> temporaries;
    BlobShadows blobs;
    JoinedDraws joins;
    std::vector<DrawItem> submitted;
    std::vector<DrawItem> visible;
    std::vector<const DrawItem*> sorted;
    StillPicture still;
    std::vector<std::uint64_t> stillKey;
};

}  // namespace engine
