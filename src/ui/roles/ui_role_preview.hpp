#pragma once

#include "engine/canvas/raw_image.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/motion/animator.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// A little studio, far from every scene, that films a role's model for an image on the screen.
class UIRolePreview final : public GameBehaviour {
public:
    static void Describe(engine::Fields<UIRolePreview>& fields);

    void InitData(std::string_view modelName, engine::RawImage& image);
    void RefreshRoleModel(std::string_view modelName);
    /// Frees the texture and destroys the studio.
    void ReleaseSelf();

private:
    engine::Ref<engine::SceneObject> petPos;
    engine::Ref<engine::Camera> petCam;
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::Animator> animatorController;
};

}  // namespace torvane
