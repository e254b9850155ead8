#pragma once

#include <functional>
#include <string_view>

#include "assets/settings/error_code.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/text.hpp"

namespace torvane {

/// The screen of the start-up scene and of the loading scene: a bar that follows `LoadingSceneModel`, and a notice for
/// when the loading can't go on.
class LoadingPanel final : public engine::Component {
public:
    static void Describe(engine::Fields<LoadingPanel>& fields);

    /// On the loading screen that is up, if any. With an action there is a button for it, which closes the notice.
    static void ShowNotice(std::string_view text, std::string_view actionKey = {}, std::function<void()> action = {});
    static void ShowFailure(ORVIK::Addressable::EErrorCode errorCode, std::function<void()> retry);

    void UpdateProgress(float valueP) { slider->SetValue(valueP); }
    void SetSliderFill(float /*endValue*/, float /*duration*/) {}

private:
    void OnUpdate() override;
    void OnClickAction();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SceneObject> notice;
    engine::Ref<engine::Text> noticeText;
    engine::Ref<engine::SceneObject> btnAction;
    std::function<void()> action;
};

}  // namespace torvane
