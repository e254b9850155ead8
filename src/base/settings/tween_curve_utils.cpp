#include "base/settings/tween_curve_utils.hpp"

#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"

namespace ORVIK::TweenCurveUtils {

std::vector<std::shared_ptr<AnimationCurveAsset>> _curveAssets;

namespace {

const engine::RegisterAssets<AnimationCurveAsset> registration;
[[maybe_unused]] const bool curveAssetsReset = engine::ResetsWithGlobals(_curveAssets);

}  // namespace

const std::vector<std::shared_ptr<AnimationCurveAsset>>& CurveAssets() {
    if (_curveAssets.empty()) _curveAssets = engine::Resources().LoadAll<AnimationCurveAsset>("AnimationCurves");
    return _curveAssets;
}

const AnimationCurveAsset* Get(std::string_view name) {
    const auto& assets = CurveAssets();
    const auto found = std::ranges::find(assets, name, &engine::Asset::Name);
    return found == assets.end() ? nullptr : found->get();
}

const engine::Curve* GetCurve(std::string_view name) {
    const AnimationCurveAsset* asset = Get(name);
    return asset ? &asset->curve : nullptr;
}

}  // namespace ORVIK::TweenCurveUtils
