/*
 * Puts layout off to a phase of the frame. MarkLayoutDirty climbs through parents with running
 * groups to the outermost one and queues it; the queue then arranges from there down, all widths
 * before any heights. RebuildLayoutNow and FlushLayout do such work at once.
 */
#include "engine/canvas/layout.hpp"

#include "engine/canvas/layout_element.hpp"
#include "engine/canvas/layout_group.hpp"
#include "engine/canvas/size_fitter.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"

namespace engine {
namespace {

template <class T>
T* Running(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

void Arrange(const SceneObject& object, Axis axis) {
    LayoutGroup* group = Running<LayoutGroup>(object);
    const auto arrangeChildren = [&] {
        for (const SceneObject* child : object.Children()) Arrange(*child, axis);
    };
    // A group that takes its children as they are needs them fitted first.
    if (group && !group->ControlsSize(axis)) arrangeChildren();
    // The object takes its own size before its group divides the room inside.
    if (auto* fitter = Running<SizeFitter>(object)) fitter->Fit(axis);
    // The descent ends at an object without a group, so groups below it need entries of their own.
    if (!group) return;
    group->Arrange(axis);
    if (group->ControlsSize(axis)) arrangeChildren();
}

void Arrange(const SceneObject& object) {
    Arrange(object, AxisX);
    Arrange(object, AxisY);
}

/// The outermost groups and fitters that wait for the layout phase.
class LayoutQueue final : public Referable {
public:
    LayoutQueue() { App().Phase(FramePhase::Layout).Add({this, &LayoutQueue::Flush}); }

    void Add(const SceneObject& root) {
        const Ref<const SceneObject> entry(root);
        // The search begins at the entry being arranged, so a root that dirties itself meanwhile
        // isn't queued twice, while one already finished can be queued again.
        if (std::find(roots.begin() + next, roots.end(), entry) == roots.end()) roots.push_back(entry);
    }

    void Flush() {
        // Arranging resizes things, which may lengthen the list. The limit stops two fitters that feed each other.
        const std::ptrdiff_t limit = std::ssize(roots) * 16 + 1024;
        for (; next < std::min(std::ssize(roots), limit); ++next) {
            if (const SceneObject* root = roots[next].Get()) Arrange(*root);
        }
        // Starting from 3 roots, at most 3 * 16 + 1024 = 1072 are arranged; what is left beyond
        // that is dropped here.
        roots.clear();
        next = 0;
    }

private:
    std::vector<Ref<const SceneObject>> roots;
    std::ptrdiff_t next = 0;
};

}  // namespace

LayoutSizes MeasureObject(const SceneObject& object, Axis axis) {
    LayoutSource* source = Running<LayoutGroup>(object);
    for (Component* component : object.Components()) {
        // Without a running group, the first active source in component order counts.
        if (!source && component->IsActiveAndEnabled()) source = dynamic_cast<LayoutSource*>(component);
    }
    LayoutSizes sizes = source ? source->Measure(axis) : LayoutSizes{};
    if (const auto* element = Running<LayoutElement>(object)) element->Overrule(axis, sizes);
    // Comes after the overruling, which may raise the minimum alone: 80 over a preferred 50 makes
    // both 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void MarkLayoutDirty(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    const SceneObject* root = &object;
    while (root->Parent() && Running<LayoutGroup>(*root->Parent())) root = root->Parent();
    if (root != &object || Running<LayoutGroup>(object) || Running<SizeFitter>(object)) {
        Global<LayoutQueue>().Add(*root);
    }
}

void RebuildLayoutNow(SceneObject& object) {
    object.Search(Inactive::Skip, [&](const SceneObject& below) {
        // Objects under a running group are skipped, since arranging that group reaches them.
        if (&below == &object || !Running<LayoutGroup>(*below.Parent())) Arrange(below);
        return false;
    });
}

void FlushLayout() {
    Global<LayoutQueue>().Flush();
}

}  // namespace engine
