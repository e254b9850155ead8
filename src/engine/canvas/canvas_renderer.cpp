/*
 * Draws an outermost canvas as batches of quads from a single mesh. Submit brings size and layout
 * up to date, and Gather lists what should be seen. Assemble rebuilds the mesh when that list
 * differs from the one last built, or when the glyph atlas has a new generation. The draw items
 * are handed over in every call, rebuilt or not.
 */
#include "engine/canvas/canvas_renderer.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/glyph_atlas.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/canvas/rect_clip.hpp"
#include "engine/canvas/widget.hpp"
#include "engine/core/global.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

/// By `QuadBatcher::Paint`.
constexpr std::array<std::string_view, 3> Shaders{"UI/Default", "UI/Grey", "UI/Text"};
/// Enough for the glyph atlas to grow to its full size and then start afresh.
constexpr int MostAttempts = 4;

// Collects all that affects a graphic's appearance from outside it. Since Look is compared with
// the previous one, a change in anything put here leads to a new mesh.
QuadBatcher::Look LookOf(const UiEntry& entry, const Mat4& worldToScreen) {
    QuadBatcher::Look look{worldToScreen * entry.graphic->GetTransform().LocalToWorld(),
                           entry.group ? entry.group->CombinedAlpha() : 1, entry.graphic->IsGrey()};
    look.sortOrder = entry.sortOrder;
    if (entry.clip) look.clip = entry.clip->ScreenArea(worldToScreen);
    if (const Widget* widget = entry.widget.Get()) {
        look.grey |= widget->LooksDisabled();
        if (const float scale = widget->ShownScale(); scale != 1) {
            const Vec3 center = widget->GetTransform().TransformPoint({widget->GetRect().LocalRect().Center(), 0});
            Mat4 squeeze(scale);
            // Scales about the widget's centre c on the screen: a point p goes to p * scale + c *
            // (1 - scale). With c at 100 and a scale of 0.9, 100 stays at 100 and 200 goes to 190.
            squeeze[3] = Vec4(Vec3(worldToScreen * Vec4(center, 1)) * (1 - scale), 1);
            look.toScreen = squeeze * look.toScreen;
        }
    }
    return look;
}

}  // namespace

void CanvasRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    auto* canvas = Owner().GetComponent<Canvas>();
    // A canvas without a camera matches none and so submits nothing.
    if (!canvas || canvas->GetCamera() != &camera) return;
    // The order matters: the layout works within the size that Fit sets, and Gather reads the
    // matrices that result from both.
    canvas->Fit();
    FlushLayout();
    Gather(*canvas);
    if (wanted != assembled || atlasGeneration != Global<GlyphAtlas>().Generation()) Assemble();

    const Mat4 screenToWorld = canvas->ScreenToWorld();
    for (const auto& [kind, range] : batcher.Batches()) {
        // The vertices are in screen pixels already, so the matrix only has to carry them back
        // into the world, in front of the camera.
        items.push_back({.mesh = &mesh,
                         .range = range,
                         .material = Material::Default(Shaders[static_cast<std::size_t>(kind.paint)]).get(),
                         .matrix = screenToWorld,
                         .texture = kind.texture,
                         .scissor = kind.clip,
                         .layer = Owner().Layer(),
                         .sortingOrder = kind.sortOrder,
                         .distance = camera.DistanceTo(GetTransform().Position())});
    }
}

void CanvasRenderer::Gather(const Canvas& canvas) {
    const Mat4 worldToScreen = canvas.WorldToScreen();
    wanted.clear();
    for (const UiEntry& entry : UiOrder().Entries()) {
        // Graphics in a fully faded group get no quads, though UiOrder goes on listing them.
        if (entry.root.Get() != &canvas || (entry.group && entry.group->CombinedAlpha() <= 0)) continue;
        wanted.push_back({entry.graphic, entry.graphic->Revision(), LookOf(entry, worldToScreen)});
    }
}

void CanvasRenderer::Assemble() {
    const auto& atlas = Global<GlyphAtlas>();
    const Vec2 screen = Screen().Size();
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        // Asking for quads may change the atlas, which outdates quads added earlier in the same
        // pass, so the pass is repeated. If the last attempt fails too, this older number stays
        // behind and the next Submit assembles again.
        atlasGeneration = atlas.Generation();
        batcher.Begin(mesh.Edit(), {0, 0, screen.x, screen.y});
        for (const Shown& shown : wanted) batcher.Add(shown.graphic->Quads(atlasGeneration), shown.look);
        batcher.Finish();
        if (atlasGeneration == atlas.Generation()) break;
    }
    assembled = wanted;
}

}  // namespace engine
