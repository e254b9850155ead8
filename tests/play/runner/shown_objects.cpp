/*
 * Searches the loaded scenes afresh on each call and answers from what it finds, with nothing kept
 * between calls. Visibility comes first: the searches pass over inactive objects and then ask
 * IsShown about the rest. Touch is judged at a single point, the one CenterOf gives, by asking
 * which UI object lies on top there. A visitor ends a search by returning true, so the functions
 * that gather lists return false throughout. The pointers handed out are to the scenes' own
 * objects, and the caller owns none of them.
 */
#include "play/runner/shown_objects.hpp"

#include <fmt/format.h>

#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/canvas_group.hpp"
#include "engine/canvas/hit_test.hpp"
#include "engine/canvas/text.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scenes.hpp"

namespace play {
namespace {

using engine::SceneObject;

// Null means a world object to the callers: either no canvas lies above it or it has no rectangle
// of its own.
const engine::UiRect* RectOnCanvas(const SceneObject& object) {
    return engine::Canvas::RootOf(object) ? object.GetComponent<engine::UiRect>() : nullptr;
}

}  // namespace

bool Matches(const SceneObject& object, std::string_view name) {
    if (name.starts_with('@')) {
        const auto* button = object.GetComponent<engine::Button>();
        const auto isBound = [&](const engine::BoundEvent<>& event) {
            return std::ranges::count(event.Bindings(), name.substr(1), &engine::HandlerBinding::handler) > 0;
        };
        return button && (isBound(button->onClick) || isBound(button->onPress));
    }
    // "Card*" is cut to "Card" and matches "Card" as well as "Card 2"; a lone "*" leaves an empty
    // prefix, which every name starts with.
    return name.ends_with('*') ? object.Name().starts_with(name.substr(0, name.size() - 1)) : object.Name() == name;
}

namespace {

/// Without a `top` it searches every scene. A name without an index may be any match that the rest lies below.
SceneObject* FindBelow(SceneObject* top, std::span<const std::string_view> names) {
    // The recursion ends here: with no names left, the object that matched the last one is the
    // result.
    if (names.empty()) return top;
    std::string_view name = names.front();
    std::optional<int> index;
    // For "Card[1]" the bracket is at 4 and the size is 7, so one character from position 5 is
    // parsed and the name becomes "Card".
    if (const std::size_t bracket = name.rfind('['); name.ends_with(']') && bracket != std::string_view::npos) {
        index = engine::ParseNumber<int>(name.substr(bracket + 1, name.size() - bracket - 2));
        name = name.substr(0, bracket);
    }

    SceneObject* found = nullptr;
    const auto visit = [&](SceneObject& object) {
        // The object itself is passed over, so that in "Panel/Panel" the second name can't be
        // answered by the first one's match.
        if (&object == top || !Matches(object, name) || !IsShown(object)) return false;
        // Counts down over matches: with [1] the first match lowers the index to 0 and is skipped,
        // and the second goes through.
        if (index && (*index)-- > 0) return false;
        found = FindBelow(&object, names.subspan(1));
        // An index that was given is true here whatever number it holds, so the search stops at
        // the chosen match even if the rest isn't below it. Without one, a failed match lets the
        // search go on to the next.
        return found || index;
    };
    top ? top->Search(engine::Inactive::Skip, visit) : engine::Scenes().Search(engine::Inactive::Skip, visit);
    return found;
}

/// Whether a pointer at its centre would get to it, or to the object that takes that kind of event for it.
template <class Handler>
bool IsReachableBy(SceneObject& object) {
    const engine::Vec2 center = CenterOf(object);
    const engine::Vec2 screen = engine::Screen().Size();
    if (!engine::Rect{0, 0, screen.x, screen.y}.Contains(center)) return false;
    SceneObject* hit = engine::TopUiHitAt(center);
    // A world object counts as reachable when no UI lies over its centre. Other world objects in
    // front of it aren't looked at.
    if (!RectOnCanvas(object)) return !hit;
    if (!hit) return false;
    const SceneObject* taker = engine::FindHandler<Handler>(hit);
    // A hit on the object's own label counts, and so does a hit elsewhere that the same handler
    // takes. The null check keeps two objects without a handler from passing as equal.
    return hit->IsInside(object) || (taker && taker == engine::FindHandler<Handler>(&object));
}

template <class Handler>
std::vector<SceneObject*> ReachableObjects() {
    std::vector<SceneObject*> reachable;
    engine::Scenes().Search(engine::Inactive::Skip, [&](SceneObject& object) {
        if (object.GetComponent<Handler>() && IsShown(object) && IsReachableBy<Handler>(object)) {
            reachable.push_back(&object);
        }
        return false;
    });
    return reachable;
}

}  // namespace

bool IsShown(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const engine::UiRect* rect = RectOnCanvas(object);
    if (!rect) return true;
    const auto* group = object.GetComponentInParent<engine::CanvasGroup>();
    const engine::Rect area = engine::ScreenRectOf(*rect);
    const engine::Vec2 screen = engine::Screen().Size();
    // Touching an edge is enough: a rectangle whose right side is at x = 0 is shown, one that ends
    // at -1 isn't. Without a group nothing can have faded it.
    return (!group || group->CombinedAlpha() > 0) && area.Max().x >= 0 && area.Max().y >= 0 && area.x <= screen.x &&
           area.y <= screen.y;
}

SceneObject* FindShown(std::string_view path) {
    return FindBelow(nullptr, engine::Split(path, "/"));
}

std::optional<std::string> TextOf(SceneObject& object) {
    const auto* text = object.GetComponentInChildren<engine::Text>();
    return text ? std::optional(text->GetText()) : std::nullopt;
}

engine::Vec2 CenterOf(const SceneObject& object) {
    if (const engine::UiRect* rect = RectOnCanvas(object)) return engine::ScreenRectOf(*rect).Center();
    return engine::Ref(engine::Camera::Main())->WorldToScreenPoint(object.GetTransform().Position());
}

bool IsReachable(SceneObject& object) {
    return IsReachableBy<engine::ClickHandler>(object);
}

std::vector<SceneObject*> TappableObjects() {
    return ReachableObjects<engine::ClickHandler>();
}

std::vector<SceneObject*> DraggableObjects() {
    return ReachableObjects<engine::DragHandler>();
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> overflowing;
    engine::Scenes().Search(engine::Inactive::Skip, [&](SceneObject& object) {
        auto* text = object.GetComponent<engine::Text>();
        if (text && RectOnCanvas(object) && IsShown(object) && !text->Fits()) {
            overflowing.push_back(fmt::format("{} \"{}\"", object.FullPath(), text->GetText()));
        }
        return false;
    });
    return overflowing;
}

std::string DescribeScreen() {
    std::string lines;
    engine::Scenes().Search(engine::Inactive::Skip, [&](SceneObject& object) {
        const engine::UiRect* rect = RectOnCanvas(object);
        if (!rect || !IsShown(object)) return false;
        const engine::Rect area = engine::ScreenRectOf(*rect);
        const auto* text = object.GetComponent<engine::Text>();
        // Screen rectangles count y from the bottom, so the top is flipped: on a screen 720 high,
        // a rectangle from 600 to 700 is printed at 20.
        lines += fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", object.FullPath(), area.x,
                             static_cast<float>(engine::Screen().Height()) - area.Max().y, area.width, area.height,
                             text ? fmt::format(" \"{}\"", text->GetText()) : "");
        return false;
    });
    return lines;
}

}  // namespace play
