#pragma once

#include "engine/motion/animator.hpp"
#include "engine/motion/tweens.hpp"

namespace torvane {

/// For trying things out on a model in a test scene: its clips, a scale shake, and a circle against the rectangle that
/// lies ahead of it. Its operations are declared as handlers, for buttons.
class SceneTest final : public engine::Component {
public:
    /// Tried out against a circle. The corners are kept level with the ground; the edges are inside.
    struct Rectangle {
        Rectangle(engine::Vec3 corner1, engine::Vec3 corner2, engine::Vec3 corner3, engine::Vec3 corner4);

        bool IsPointInside(engine::Vec3 point) const;

        engine::Vec3 p1;
        engine::Vec3 p2;
        engine::Vec3 p3;
        engine::Vec3 p4;
        float lengthSquared;
        float widthSquared;
    };

    static void Describe(engine::Fields<SceneTest>& fields);

    void ButtonClick();
    void DieClick();
    void HitClick();
    void LogOnNavMesh();
    void ShakeScale();
    /// Moves `P` to the fifteenth unit cell of the object's mesh, by the mesh's own bounds.
    void MeshBounds();

private:
    void OnStart() override { animator = Owner().GetComponent<engine::Animator>(); }
    void OnUpdate() override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> P;

    engine::Tween scaleTween;
    float duringTime = 0.2f;
    float scaleFactor = 0.1f;
    int vibrato = 3;
    float randomness = 0;
    bool fadeOut = false;

    engine::Ref<engine::SceneObject> circlePoint;
    float circleRadius = 0.5f;
    float rectWidth = 1;
    float rectLength = 2;
    std::array<engine::Vec3, 4> squPoint;
};

}  // namespace torvane
