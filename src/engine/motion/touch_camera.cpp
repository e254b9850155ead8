/*
 * Turns fingers and the wheel into moves of an orthographic camera, and flies that camera to
 * targets. Each update hands the pointers to `Follow` or `Pinch`, which work on one shared
 * `touch`; only without pointers do the wheel and the glide have their turn. The player's moves go
 * through `Pan` and `ZoomBy`, which keep to the limits, while `CameraFocus` sets centre and zoom
 * directly.
 */
#include "engine/motion/touch_camera.hpp"

#include <cmath>

#include "engine/canvas/hit_test.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

/// As a share of the screen's width.
constexpr float DragThreshold = 0.02f;
constexpr double LongTapSeconds = 0.7;
constexpr double DoubleTapSeconds = 0.35;
constexpr float ZoomPerNotch = 0.9f;
/// The share of a glide's speed that is left after a second.
constexpr float GlideDecay = 0.004f;
constexpr float RestingSpeed = 0.05f;

const RegisterComponents<TouchCamera, CameraFocus> registration;

}  // namespace

void TouchCamera::Describe(Fields<TouchCamera>& fields) {
    fields.Add("bounds", &TouchCamera::bounds).Add("zoomRange", &TouchCamera::zoomRange);
}

float TouchCamera::Zoom() const {
    return Owner().Require<Camera>().orthographicSize;
}

void TouchCamera::SetZoom(float size) {
    Owner().Require<Camera>().orthographicSize = size;
}

Vec3 TouchCamera::GroundBehind(Vec3 point) const {
    const Vec3 forward = GetTransform().Forward();
    // Slides the point along the view until its height is 0: from a height of 10 with `forward.y`
    // at -0.5, that is 20 lengths of `forward`. A level view never meets the ground, so the point
    // comes back as it is.
    return forward.y == 0 ? point : point - forward * (point.y / forward.y);
}

void TouchCamera::SetCenter(Vec3 ground) {
    // A glide left running would carry the view off again.
    velocity = Vec3(0);
    GetTransform().SetPosition(GetTransform().Position() + ground - Center());
}

void TouchCamera::OnUpdate() {
    const auto pointers = Input().Pointers();
    if (!pointers.empty()) {
        // `Pinch` needs a `touch`, which only `Follow` creates, so two fingers that land together
        // go to `Follow` first.
        if (pointers.size() > 1 && touch) {
            Pinch(pointers[0], pointers[1]);
        } else {
            Follow(pointers[0]);
        }
        return;
    }
    touch.reset();
    if (dragEnabled && Input().Wheel() != 0 && !IsOverUi(Input().PointerPosition())) {
        ZoomBy(std::pow(ZoomPerNotch, Input().Wheel()));
    }
    if (dragEnabled && glm::length(velocity) > RestingSpeed) {
        Pan(velocity * Time::UnscaledDeltaTime());
        // The power of the frame's time makes the glide fade alike at any frame rate: after half a
        // second about 6% of the speed is left.
        velocity *= std::pow(GlideDecay, Time::UnscaledDeltaTime());
    }
}

void TouchCamera::Follow(const Pointer& pointer) {
    if (pointer.phase == PointerPhase::Began) {
        touch = {Time::UnscaledNow(), IsOverUi(pointer.position)};
        velocity = Vec3(0);
    }
    // After a disabling in mid-touch, the finger is ignored until it is pressed anew.
    if (!touch) return;

    const bool isLong = Time::UnscaledNow() - touch->since >= LongTapSeconds;
    const float travelled = glm::distance(pointer.position, pointer.pressPosition);
    if (!touch->dragging && travelled > DragThreshold * static_cast<float>(Screen().Width())) {
        touch->dragging = true;
        dragStarted.SendGuarded(pointer.pressPosition, isLong);
        // A handler may have disabled this component, which clears `touch`.
        if (!touch) return;
    }
    if (touch->dragging && MayMove()) {
        // The camera moves against the finger, so the ground seems to stick to it.
        const Vec3 step = -GroundSpan(pointer.delta);
        Pan(step);
        // Averages out uneven frames: from rest, a steady speed of 10 gives 4, then 6.4. A frame
        // without time has no speed.
        if (Time::UnscaledDeltaTime() > 0) velocity = Lerp(velocity, step / Time::UnscaledDeltaTime(), 0.4f);
    }
    if (pointer.phase == PointerPhase::Ended && !touch->dragging) {
        const bool isDouble = lastTapTime && Time::UnscaledNow() - *lastTapTime <= DoubleTapSeconds;
        // Set at each tap, so a quick third tap counts as double too.
        lastTapTime = Time::UnscaledNow();
        clicked.SendGuarded(pointer.position, isDouble, isLong);
    }
}

void TouchCamera::Pinch(const Pointer& first, const Pointer& second) {
    // Keeps the last finger's lifting from counting as a tap. No `dragStarted` is sent for a
    // pinch.
    touch->dragging = true;
    velocity = Vec3(0);
    const float span = glm::distance(first.position, second.position);
    const float formerSpan = glm::distance(first.position - first.delta, second.position - second.delta);
    // Fingers less than a pixel apart would give a wild factor or a division by 0.
    if (!MayMove() || span < 1 || formerSpan < 1) return;
    Pan(-GroundSpan((first.delta + second.delta) / 2.0f));
    // Fingers that go from 100 to 200 pixels apart halve the size, which brings the view closer.
    ZoomBy(formerSpan / span);
}

Vec3 TouchCamera::GroundSpan(Vec2 pixels) const {
    // The orthographic size is half the view's height: at a zoom of 10 on 1000 pixels, a pixel is
    // 0.02 units.
    const Vec2 units = pixels * (2 * Zoom() / static_cast<float>(Screen().Height()));
    return GroundBehind(GetTransform().Right() * units.x + GetTransform().Up() * units.y);
}

Vec3 TouchCamera::WithinBounds(Vec3 ground) const {
    const Vec2 inside = glm::clamp(Vec2(ground.x, ground.z), bounds.Min(), bounds.Max());
    return {inside.x, ground.y, inside.y};
}

void TouchCamera::Pan(Vec3 by) {
    // A flight may have ended outside the bounds; from there the view can only come back, and doesn't jump.
    const Vec2 from(Center().x, Center().z);
    // The limits stretch to take in `from`: with an edge at 50 and the view at 60, it can go back
    // but not past 60.
    const Vec2 to = glm::clamp(from + Vec2(by.x, by.z), glm::min(bounds.Min(), from), glm::max(bounds.Max(), from));
    GetTransform().SetPosition(GetTransform().Position() + Vec3(to.x - from.x, 0, to.y - from.y));
}

void TouchCamera::ZoomBy(float factor) {
    // Like `Pan`, it takes in the present zoom: at 40 with a range up to 30, the view can come
    // closer without a jump.
    SetZoom(std::clamp(Zoom() * factor, std::min(zoomRange.x, Zoom()), std::max(zoomRange.y, Zoom())));
}

void CameraFocus::OnObjectCreated() {
    TouchCamera& camera = Owner().Require<TouchCamera>();
    camera.dragStarted.Add(*this, [this, &camera] {
        // With dragging switched off the player can't move the view, so the flight goes on.
        if (camera.dragEnabled) flight.Kill();
    });
}

void CameraFocus::FocusOn(Vec3 target, float zoom) {
    const Ref camera = Owner().Require<TouchCamera>();
    // `to` is the middle of the view at the end, so the aim's offset at the final zoom is taken
    // off the target.
    Vec3 to = camera->GroundBehind(target) - AimOffset(zoom);
    if (zoom > camera->Zoom()) to = camera->WithinBounds(to);
    const auto fly = [this, camera, from = camera->Center(), to, fromZoom = camera->Zoom(), zoom](float time) {
        camera->SetCenter(glm::mix(from, to, curve.Evaluate(time)));
        camera->SetZoom(glm::mix(fromZoom, zoom, curve.Evaluate(time)));
    };
    const auto start = [] { return 0.0f; };
    // Two flights at once would both set the camera.
    flight.Kill();
    // The tween runs evenly from 0 to 1, because `curve` already shapes the motion.
    flight = Tween::To(*this, start, fly, 1.0f, duration).SetEase(Ease::Linear);
}

Vec3 CameraFocus::Focus() const {
    const TouchCamera& camera = Owner().Require<TouchCamera>();
    return camera.Center() + AimOffset(camera.Zoom());
}

Vec3 CameraFocus::AimOffset(float zoom) const {
    const TouchCamera& camera = Owner().Require<TouchCamera>();
    // At a zoom of 10, an aim of 0.5 is 5 units up the view, which are then carried along it to
    // the ground.
    return camera.GroundBehind(camera.GetTransform().Up() * (zoom * aim));
}

}  // namespace engine
