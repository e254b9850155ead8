#include "engine/graphics/sun_shadow.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.hpp"
#include "engine/graphics/command_list.hpp"
#include "engine/graphics/texture_pool.hpp"

namespace engine {
namespace {

constexpr ShaderId ShadowMapId = "_ShadowMap";
constexpr ShaderId WorldToShadowId = "_WorldToShadow";
enum ShadowPass { CastPass, BlurAcrossPass, BlurAlongPass };

constexpr double SecondsToRest = 0.3;
/// After so long without a picture there is no telling what moves, and no hurry either.
constexpr double SecondsToForget = 1;
constexpr int MostTimesDrawnAnew = 2;
/// Ground, roads and kerbs stay below this height, and don't widen the map.
constexpr float KerbHeight = 0.35f;
/// The sine of the lowest sun whose shadows are still of a bearable length.
constexpr float LowestSun = 0.2f;
constexpr float SmallestTexel = 0.04f;
constexpr float Margin = 1;

}  // namespace

void SunShadow::Hide() {
    GlobalProperties().Remove(ShadowMapId);
}

void SunShadow::Show(Vec3 sunDirection, const ShadowSettings& wanted, std::span<const DrawItem> items) {
    if (!Device().Capabilities().floatTargets) return;
    const double now = Time::UnscaledNow();
    const bool afresh = !shownAt || now - *shownAt > SecondsToForget || sunDirection != direction || wanted != settings;
    shownAt = now;
    direction = sunDirection;
    settings = wanted;
    if (Follow(items, afresh) || afresh) DrawMap();
    if (!map) return;

    GlobalProperties().SetTexture(ShadowMapId, map);
    GlobalProperties().SetMatrix(WorldToShadowId, worldToMap);
    GlobalProperties().SetFloat("_ShadowTexel", texelSize);
}

bool SunShadow::Follow(std::span<const DrawItem> items, bool afresh) {
    const double now = Time::UnscaledNow();
    for (Caster& caster : casters) caster.item = nullptr;
    for (const DrawItem& item : items) {
        if (item.shadow != Shadow::Cast || !settings.layers.Has(item.layer)) continue;
        auto caster = std::ranges::find_if(
            casters, [&](const Caster& known) { return known.source.Get() == item.source && known.mesh == item.mesh; });
        if (caster == casters.end()) caster = casters.insert(caster, {item.source, &item, item.mesh, item.matrix, now});
        caster->item = &item;
        if (std::exchange(caster->matrix, item.matrix) != item.matrix) caster->movedAt = now;
        if (afresh && !caster->wandered) caster->drawnAt = item.matrix;
    }

    bool changed = false;
    for (Caster& caster : casters) changed |= caster.item ? Reconsider(caster) : caster.drawnAt.has_value();
    std::erase_if(casters, [](const Caster& caster) { return !caster.item; });
    return changed;
}

bool SunShadow::Reconsider(Caster& caster) {
    if (caster.wandered || caster.drawnAt == caster.matrix) return false;
    const float reach = glm::length(caster.item->bounds->Size()) / 2;
    if (caster.drawnAt && glm::distance((*caster.drawnAt)[3], caster.matrix[3]) > reach) {
        caster.wandered = true;
        caster.drawnAt.reset();
        return true;
    }
    if (Time::UnscaledNow() - caster.movedAt < SecondsToRest) return false;
    if (caster.drawnAt && caster.timesDrawnAnew >= MostTimesDrawnAnew) return false;
    if (caster.drawnAt) ++caster.timesDrawnAnew;
    caster.drawnAt = caster.matrix;
    return true;
}

Mat4 SunShadow::ToGround() const {
    const float fall = std::max(-direction.y, LowestSun);
    return {{1, 0, 0, 0}, {direction.x / fall, direction.z / fall, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
}

std::optional<Bounds> SunShadow::ShadedRegion() const {
    std::optional<Bounds> region;
    float lowest = 0;
    for (const Caster& caster : casters) {
        if (!caster.drawnAt) continue;
        const Mat4 toGround = ToGround() * *caster.drawnAt;
        for (const Vertex& vertex : caster.mesh->GetGeometry().vertices) {
            const Vec3 place = *caster.drawnAt * Vec4(vertex.position, 1);
            lowest = std::min(lowest, place.y);
            if (place.y < KerbHeight) continue;
            const Vec3 shadow = toGround * Vec4(vertex.position, 1);
            const Bounds fromFootToTip = Bounds{shadow, shadow}.United({{place.x, place.z, 0}, {place.x, place.z, 0}});
            region = region.value_or(fromFootToTip).United(fromFootToTip);
        }
    }
    if (!region) return region;
    if (settings.area) region = Bounds{{settings.area->Min(), 0}, {settings.area->Max(), region->max.z}};
    region->min.z = lowest;
    return Bounds{region->min - Vec3(Margin, Margin, 0), region->max + Margin};
}

void SunShadow::DrawMap() {
    const auto& material = Material::Default("Hidden/SunShadow");
    const auto region = ShadedRegion();
    if (!material || !region) return map.reset();

    const Vec3 extent = glm::max(region->Size(), Margin);
    texelSize = std::max(std::sqrt(extent.x * extent.y) / std::clamp(settings.resolution, 16, 2048), SmallestTexel);
    const Vec2i size = glm::min(Vec2(extent) / texelSize, 4096.0f);
    // Heights are kept from halfway up the casters, where 16-bit floats are finest. Something far below the ground
    // would otherwise take the precision from what stands on it.
    const Vec3 middle(region->min.x, region->min.y, region->max.z / 2);
    worldToMap = glm::translate(glm::scale(Mat4(1), 1.0f / Vec3(Vec2(extent), 1)), -middle) * ToGround();
    GlobalProperties().SetMatrix(WorldToShadowId, worldToMap);

    CommandList commands("SunShadow");
    Reallocate(map, {.size = size, .format = TextureFormat::HalfPair});
    // The half-blurred map is needed only while the map is made, which is seldom: the pool lets it go a few pictures
    // later. The casting keeps the highest height by blending, so it needs no depth.
    const auto scratch = PooledTextures().Take({.size = size, .format = TextureFormat::HalfPair});
    commands.SetRenderTarget({map.get()});
    commands.Clear(Color(region->min.z - middle.z, 0, 0, 0), false);
    for (const Caster& caster : casters) {
        if (caster.drawnAt)
            Device().Draw({caster.mesh, caster.mesh->Whole(), material.get(), *caster.drawnAt}, CastPass);
    }
    commands.Blit(*map, scratch.get(), *material, BlurAcrossPass);
    commands.Blit(*scratch, map.get(), *material, BlurAlongPass);
}

}  // namespace engine
