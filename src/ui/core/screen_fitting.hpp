#pragma once

#include "engine/scene/component.hpp"

namespace torvane {

/// Sizes the world's camera so that the screen shows as much of the world's width as the reference screen does.
class CameraResize final : public engine::Component {
public:
    static void Describe(engine::Fields<CameraResize>& fields);

    void Resize() const;

private:
    void OnStart() override;

    float normalCamSize = 10;
    engine::Vec2 referenceScreen{1080, 1920};
    engine::Vec2 minMaxSize{1, 100};
};

/// Has the scaler on its object match the height on a screen that is wider than the reference, and else the width.
class CanvasScalerMatch final : public engine::Component {
public:
    void SetScale() const;

private:
    void OnObjectCreated() override;
};

}  // namespace torvane
