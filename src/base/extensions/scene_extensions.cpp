#include "base/extensions/scene_extensions.hpp"

#include "engine/core/global.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/platform/screen.hpp"

namespace ORVIK::Extensions {
namespace {

using engine::Vec2;
using engine::Vec3;
using Target = engine::Ref<engine::SceneObject>;

constexpr float PressedScale = 0.8f;
constexpr float StepSeconds = 0.1f;

/// The animations of all the buttons that `OnUpClick` has made.
class ButtonTweens {
public:
    static void Add(const engine::Tween& tween) { Playing().push_back(tween); }

    static std::vector<engine::Tween>& Playing() {
        auto& tweens = engine::Global<ButtonTweens>().tweens;
        std::erase_if(tweens, std::not_fn(&engine::Tween::IsPlaying));
        return tweens;
    }

private:
    std::vector<engine::Tween> tweens;
};

}  // namespace

engine::SceneObject* FindByHierarchyPath(std::string_view path) {
    if (path.empty()) return nullptr;
    // Each part takes the first object of its name, and the walk ends where that one lacks the next part.
    const auto firstNamed = [](const engine::SceneObject& parent, std::string_view name) -> engine::SceneObject* {
        for (engine::SceneObject* child : parent.Children())
            if (child->Name() == name) return child;
        return nullptr;
    };
    engine::SceneObject* found = &engine::Scenes().Active().Holder();
    for (std::size_t begin = 0; found;) {
        const std::size_t slash = path.find('/', begin);
        found = firstNamed(*found, path.substr(begin, slash - begin));
        if (slash == std::string_view::npos) return found;
        begin = slash + 1;
    }
    return nullptr;
}

engine::Rect IntersectionWith(const engine::Rect& rect, const engine::Rect& other) {
    const Vec2 min = glm::max(rect.Min(), other.Min());
    const Vec2 size = glm::min(rect.Max(), other.Max()) - min;
    return {min.x, min.y, size.x, size.y};
}

int CountCornersVisibleFrom(const engine::UiRect& element, const engine::Camera& camera) {
    const Vec2 size = engine::Screen().Size();
    const engine::Rect screen{0, 0, size.x, size.y};
    const engine::Rect rect = element.LocalRect();
    int count = 0;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 world = element.GetTransform().TransformPoint(Vec3(rect.Min() + corner * rect.Size(), 0));
        count += screen.Contains(camera.WorldToScreenPoint(world));
    }
    return count;
}

void OnUpClick(engine::SceneObject& go, MODULE::EventTriggerListener::Callback onClick, bool doScale) {
    const auto press = [doScale](Target target, const engine::PointerEvent&) {
        if (!doScale) return;
        ButtonTweens::Add(engine::TweenScale(*target, Vec3(PressedScale), StepSeconds).SetEase(engine::Ease::InBack));
    };
    const auto release = [onClick = std::move(onClick)](Target target, const engine::PointerEvent& event) {
        const auto click = [=] {
            if (onClick && !onClick.Owner().IsExpired() && ButtonTweens::Playing().empty()) onClick(target, event);
        };
        const engine::Tween back = engine::TweenScale(*target, Vec3(1), StepSeconds);
        ButtonTweens::Add(back.SetDelay(StepSeconds).SetEase(engine::Ease::OutBack).OnComplete(click));
    };
    MODULE::EventTriggerListener::Get(go).SetCommonClick(press, release);
}

}  // namespace ORVIK::Extensions
