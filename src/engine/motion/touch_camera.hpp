#pragma once

#include <optional>

#include "engine/graphics/camera.hpp"
#include "engine/motion/curve.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/input.hpp"

namespace engine {

/// Lets the player pan the orthographic camera on its object over the ground (y = 0), and zoom it with two fingers or
/// the wheel. It glides on after a flick.
class TouchCamera final : public Component {
public:
    static void Describe(Fields<TouchCamera>& fields);

    /// The camera's orthographic size.
    float Zoom() const;
    void SetZoom(float size);
    /// The point of the ground that lies in line with this one, as the camera sees them.
    Vec3 GroundBehind(Vec3 point) const;
    /// The point of the ground in the middle of the view.
    Vec3 Center() const { return GroundBehind(GetTransform().Position()); }
    /// The nearest point of the ground that the player could pan to.
    Vec3 WithinBounds(Vec3 ground) const;
    /// Moves there and stays, whatever the bounds.
    void SetCenter(Vec3 ground);

    /// Off, the player can neither pan nor zoom. The notices below still come.
    bool dragEnabled = true;
    /// Lets a drag that begins on a UI element pan too.
    bool dragFromUi = false;

    /// The position, whether it was a double tap, and whether it was a long one.
    Listeners<Vec2, bool, bool> clicked;
    /// The position, and whether the finger had rested long before.
    Listeners<Vec2, bool> dragStarted;

private:
    /// A finger on the screen, and whether it began over the interface.
    struct Touch {
        double since;
        bool overUi;
        bool dragging = false;
    };

    void OnUpdate() override;
    void OnDisabled() override { touch.reset(); }
    void Follow(const Pointer& pointer);
    void Pinch(const Pointer& first, const Pointer& second);
    bool MayMove() const { return dragEnabled && (!touch->overUi || dragFromUi); }
    Vec3 GroundSpan(Vec2 pixels) const;
    void Pan(Vec3 by);
    void ZoomBy(float factor);

    /// Where the middle of the view may go, in the ground's x and z.
    Rect bounds{-50, -50, 100, 100};
    Vec2 zoomRange{5, 30};

    std::optional<Touch> touch;
    std::optional<double> lastTapTime;
    Vec3 velocity{0};
};

/// Flies the touch camera on its object to a target. A drag by the player ends the flight.
class CameraFocus final : public Component {
public:
    static void Describe(Fields<CameraFocus>& fields) {
        fields.Add("duration", &CameraFocus::duration).Add("curve", &CameraFocus::curve).Add("aim", &CameraFocus::aim);
    }

    /// The target ends up at the aim. A flight that zooms out ends within the bounds, or the wider view would show
    /// the void past the edge; a closer one may look at what stands at the edge.
    void FocusOn(Vec3 target, float zoom);
    /// The point of the ground at the aim now, which a flight that only zooms keeps where it is.
    Vec3 Focus() const;

private:
    void OnObjectCreated() override;
    /// From the middle of the view to the aim, on the ground, at that zoom.
    Vec3 AimOffset(float zoom) const;

    float duration = 0.5f;
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    /// How far above the middle of the view a target ends up, as a share of half the view's height: a screen over
    /// the lower half leaves the upper half to it.
    float aim = 0;
    Tween flight;
};

}  // namespace engine
