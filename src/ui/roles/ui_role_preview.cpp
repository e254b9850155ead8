/*
 * Films a role's model with a camera of its own and shows the result in an image on the screen.
 * `InitData` comes first: it moves the studio away, joins camera and image through one render
 * texture, and loads the first model. After that `RefreshRoleModel` can swap models while the
 * texture stays in place, and `ReleaseSelf` ends the studio's life.
 */
#include "ui/roles/ui_role_preview.hpp"

#include "engine/canvas/ui_rect.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/motion/animator.hpp"
#include "engine/scene/destruction.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"

namespace torvane {
namespace {

constexpr engine::Vec3 FarAway{9999};
constexpr int DepthBits = 16;

const engine::RegisterComponents<UIRolePreview> registration;

}  // namespace

void UIRolePreview::Describe(engine::Fields<UIRolePreview>& fields) {
    fields.Add("petPos", &UIRolePreview::petPos).Add("petCam", &UIRolePreview::petCam);
}

void UIRolePreview::InitData(std::string_view modelName, engine::RawImage& image) {
    GetTransform().SetPosition(FarAway);
    // The texture has half the image's size on each side, so an image of 600 by 800 is filmed at
    // 300 by 400, a quarter of the pixels.
    rt = std::make_shared<engine::RenderTexture>(engine::Vec2i(image.Owner().Require<engine::UiRect>().Size()) / 2,
                                                 DepthBits);
    rt->SetName("PetRenderTexture");
    petCam->targetTexture = rt;
    image.SetTexture(rt);
    RefreshRoleModel(modelName);
}

void UIRolePreview::RefreshRoleModel(std::string_view modelName) {
    // The old model goes at once, before the next is loaded under the same parent, so the two are
    // never filmed together.
    if (_model) engine::DestroyImmediate(*_model);
    _model = GameUtil::LoadTemplate(fmt::format("{}{}", GG::AssetPath::CharacterPath, modelName), petPos.Get());
    // With no model loaded, the studio stays empty and the steps below, which all need one, are
    // skipped.
    if (!_model) return;
    // The studio has a layer of its own, and with it its own light.
    _model->Search(engine::Inactive::Include, [this](engine::SceneObject& part) {
        part.SetLayer(petPos->Layer());
        return false;
    });
    animatorController = _model->GetComponentInChildren<engine::Animator>();
    if (animatorController) animatorController->Play("UIPreview");
    if (auto* skin = _model->GetComponentInChildren<engine::SkinnedMeshRenderer>()) skin->shadow = engine::Shadow::Off;
}

void UIRolePreview::ReleaseSelf() {
    // `rt` is still null if `InitData` has not run, and then only the object is destroyed.
    if (rt) rt->Release();
    engine::Destroy(Owner());
}

}  // namespace torvane
