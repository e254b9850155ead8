#pragma once

#include "engine/canvas/ui_rect.hpp"
#include "engine/graphics/camera.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// A widget that stays over an object of the world while the camera moves and zooms. It recycles itself when that
/// object is gone.
class FollowUIBase : public GameBehaviour {
public:
    static void Describe(engine::Fields<FollowUIBase>& fields);

    bool IsInit() const { return isInit; }
    /// Stops following; the widget stays where it is.
    virtual void Recycle();

protected:
    void OnStart() override;
    /// Catches up with the camera's zoom.
    virtual void SetScale();
    /// In every frame in which it follows.
    virtual void UpdateRefresh() {}

    void Follow(engine::SceneObject& target);
    /// Moves the content to where it belongs at the present zoom, and gives the factor by which the world has grown.
    float PlaceOffset();
    /// Puts the content back as it was authored, until the next zoom is applied.
    void ForgetScale();

    /// The world's; that of the camera controller unless one is authored.
    engine::Ref<engine::Camera> Camera;
    /// Holds all that is seen; the child "Offset" unless one is authored.
    engine::Ref<engine::UiRect> Offset;
    /// The zoom that was applied last, or -1.
    float Scale = -1;
    /// False parks the widget far off the screen.
    bool Enable = true;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::SceneObject> MFollowObject;
    bool isInit = false;
    /// Where the content was authored, with z 0.
    engine::Vec3 BaseOffset{0};
    /// The zoom at which the content has its authored place and size.
    float baseScale = 28;
    /// Where a widget waits, far off the screen.
    static constexpr engine::Vec3 _enablePos{10000};
    /// Where the followed object stood on the screen this frame.
    engine::Vec3 _tempPos{0};
};

}  // namespace torvane
