#pragma once

#include <memory>
#include <span>

#include "engine/graphics/render_texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer_mask.hpp"

namespace engine {

class RendererAsset;

/// What a camera wipes before it draws. One that keeps the colour is an overlay on the cameras before it.
enum class CameraClear { Color, Depth, Nothing };
/// Some render features serve only some kinds.
enum class CameraKind { Game, SceneView, Preview, Reflection };

/// Draws what lies along its object's forward axis, to the screen or into a texture. Screen points are in its target's
/// pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);
    /// The enabled ones, in the order of enabling.
    static std::span<Camera* const> All();
    /// The first enabled camera that is marked `main`; null when there is none.
    static Camera* Main();

    Vec2i PixelSize() const;
    float Aspect() const;

    Mat4 WorldToCamera() const;
    Mat4 CameraToWorld() const;
    Mat4 Projection() const;
    /// Half the width and height of what it sees at that distance.
    Vec2 HalfViewAt(float distance) const;
    float DistanceTo(Vec3 world) const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    bool orthographic = true;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// From the bottom to the top of a perspective view.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 200;
    /// Cameras draw from the lowest to the highest, those with a target texture first.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clear = CameraClear::Color;
    Color background = Colors::Black;
    CameraKind kind = CameraKind::Game;
    bool main = false;
    /// Its anti-aliasing and render features; without one it has neither.
    std::shared_ptr<RendererAsset> renderer;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
