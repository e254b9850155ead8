/*
 * Builds a renderer asset from authored values: its plain fields are read first, then each map
 * under `features` becomes a feature that is created and kept in the listed order.
 */
#include "engine/graphics/render_feature.hpp"

#include <fmt/format.h>

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

const RegisterAssets<RendererAsset> registration;

std::shared_ptr<RenderFeature> ReadFeature(Value settings) {
    const Value typeName = settings.At("type");
    // Taken out so that the feature's own reader sees nothing but its settings.
    settings.Take("type");
    const AssetType* type = FindAssetType(typeName.Text());
    // An unknown name and the name of an asset that isn't a feature both end up null here.
    auto feature = std::dynamic_pointer_cast<RenderFeature>(type ? type->create() : nullptr);
    if (!feature) typeName.Fail(fmt::format("there is no render feature called '{}'", typeName.Text()));
    feature->SetName(type->name);
    type->read(*feature, settings);
    return feature;
}

}  // namespace

void RendererAsset::Describe(Fields<RendererAsset>& fields) {
    fields.Add("smoothEdges", &RendererAsset::smoothEdges).Add("samples", &RendererAsset::samples);
    fields.Add("depthTexture", &RendererAsset::depthTexture);
}

void RendererAsset::Read(const Value& authored) {
    Value fields = authored;
    const Value listed = fields.Take("features").value_or(Value());
    ReadValue(*this, fields);
    for (const Value& settings : listed.Items()) {
        try {
            Add(ReadFeature(settings));
        } catch (const std::logic_error& error) {
            settings.Fail(error.what());
        }
    }
}

void RendererAsset::Add(std::shared_ptr<RenderFeature> feature) {
    // Create needs the settings already read, and if it throws, the feature isn't added.
    feature->Create();
    features.push_back(std::move(feature));
}

}  // namespace engine
