/*
 * Adds this object's light maps to the engine's shared list when it starts, and points its
 * renderers at them. With no renderers or no maps it leaves the list as it is.
 */
#include "ui/core/light_mapping.hpp"

#include "engine/core/log.hpp"
#include "engine/graphics/light.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<LightMapping> registration;

void LogCount() {
    engine::LogInfo(fmt::format("ThisScene LightMapCount {}", engine::LightMapSets().size()));
}

}  // namespace

void LightMapping::RenderInfo::Describe(engine::Fields<RenderInfo>& fields) {
    fields.Add("render", &RenderInfo::render).Add("lightMapIndex", &RenderInfo::lightMapIndex);
    fields.Add("lightOffset", &RenderInfo::lightOffset);
}

void LightMapping::Describe(engine::Fields<LightMapping>& fields) {
    fields.Add("renderInfo", &LightMapping::renderInfo).Add("lightMaps", &LightMapping::lightMaps);
}

void LightMapping::OnStart() {
    if (renderInfo.empty() || lightMaps.empty()) return;
    std::vector<engine::LightMapSet>& sets = engine::LightMapSets();
    LogCount();
    for (const auto& [color, direction] : sets) {
        engine::LogInfo((direction ? " Dir: " + direction->Name() + "    " : "") +
                        (color ? " Color:" + color->Name() : ""));
    }
    // The size is taken before the maps are added, as it is the index of the first new one. With 2
    // sets present, a `lightMapIndex` of 1 becomes 3, the second map added below.
    ApplyRenderInfo(static_cast<int>(sets.size()));
    for (const auto& texture : lightMaps) sets.push_back({texture});
    LogCount();
}

void LightMapping::ApplyRenderInfo(int offsetIndex) const {
    // Indices in `renderInfo` count from this component's own first map; each entry needs its
    // `render` set.
    for (const RenderInfo& info : renderInfo) {
        info.render->lightMapIndex = offsetIndex + info.lightMapIndex;
        info.render->lightMapScaleOffset = info.lightOffset;
    }
}

}  // namespace torvane
