#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/curve.hpp"
#include "engine/scene/asset.hpp"

namespace ORVIK {

class AnimationCurveAsset final : public engine::Asset {
public:
    static void Describe(engine::Fields<AnimationCurveAsset>& fields) {
        fields.Add("curve", &AnimationCurveAsset::curve);
    }

    engine::Curve curve;
};

/// The named curves of the built-in store's folder "AnimationCurves".
namespace TweenCurveUtils {

/// The curves as last loaded; empty until the first read, and again after a reset of the globals.
extern std::vector<std::shared_ptr<AnimationCurveAsset>> _curveAssets;

const std::vector<std::shared_ptr<AnimationCurveAsset>>& CurveAssets();
/// These two give null when none has that name.
const AnimationCurveAsset* Get(std::string_view name);
const engine::Curve* GetCurve(std::string_view name);

}  // namespace TweenCurveUtils
}  // namespace ORVIK
