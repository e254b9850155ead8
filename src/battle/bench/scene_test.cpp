/*
 * Runs experiments on one object and reports them through the log and debug lines. The handlers
 * work on demand: they fire animator triggers, query the navigation agent, shake the scale or
 * place another object by the mesh's bounds. Separately, `OnUpdate` tests a circle against the
 * rectangle ahead of the object. It takes the corners from `SkillSystem`, finds the one nearest to
 * the circle, and checks the centre and three points on the rim with its own `Rectangle`.
 */
#include "battle/bench/scene_test.hpp"

#include "battle/field/battle_controller.hpp"
#include "battle/skills/skill_system.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/spatial/debug_lines.hpp"
#include "engine/spatial/nav_agent.hpp"

namespace torvane {
namespace {

using engine::FormatText;
using engine::LogInfo;
using engine::Vec3;

// Counted from 1, row by row.
constexpr int ProbedCell = 15;

const engine::RegisterComponents<SceneTest> registration;

std::string Printed(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

Vec3 Level(Vec3 point) {
    return {point.x, 0, point.z};
}

float SquaredLength(Vec3 edge) {
    return glm::dot(edge, edge);
}

}  // namespace

// The corners must be given in order around the shape, since the edges from `p1` to `p2` and from
// `p1` to `p4` are the ones measured. The test assumes that they meet at a right angle.
SceneTest::Rectangle::Rectangle(Vec3 corner1, Vec3 corner2, Vec3 corner3, Vec3 corner4)
    : p1(Level(corner1)),
      p2(Level(corner2)),
      p3(Level(corner3)),
      p4(Level(corner4)),
      lengthSquared(SquaredLength(p2 - p1)),
      widthSquared(SquaredLength(p4 - p1)) {}

bool SceneTest::Rectangle::IsPointInside(Vec3 point) const {
    // Projects the point on both edges without a square root, so the limits are squared lengths.
    // On an edge from 0 to 2, a point at 1 gives 2, within 0 to 4. The edges are level, so the
    // point's height has no effect.
    const float a = glm::dot(point - p1, p2 - p1);
    const float b = glm::dot(point - p1, p4 - p1);
    return a >= 0 && a <= lengthSquared && b >= 0 && b <= widthSquared;
}

void SceneTest::Describe(engine::Fields<SceneTest>& fields) {
    using Self = SceneTest;
    fields.Add("P", &Self::P).Add("duringTime", &Self::duringTime).Add("scaleFactor", &Self::scaleFactor);
    fields.Add("vibrato", &Self::vibrato).Add("randomness", &Self::randomness).Add("fadeOut", &Self::fadeOut);
    fields.Add("circlePoint", &Self::circlePoint).Add("circleRadius", &Self::circleRadius);
    fields.Add("rectWidth", &Self::rectWidth).Add("rectLength", &Self::rectLength);
    fields.Handler("ButtonClick", &Self::ButtonClick).Handler("DieClick", &Self::DieClick);
    fields.Handler("HitClick", &Self::HitClick).Handler("LogOnNavMesh", &Self::LogOnNavMesh);
    fields.Handler("ShakeScale", &Self::ShakeScale).Handler("MeshBounds", &Self::MeshBounds);
}

void SceneTest::ButtonClick() {
    // Uses the battle's own trigger, so the animator is tried with the same parameter as in a
    // fight.
    animator->SetTrigger(BattleController::AttackID);
}

void SceneTest::DieClick() {
    animator->SetTrigger(BattleController::DeadID);
}

void SceneTest::HitClick() {
    animator->SetTrigger(BattleController::GetHitID);
}

void SceneTest::LogOnNavMesh() {
    LogInfo(FormatText("isOnNavMesh {0}", Owner().Require<engine::NavAgent>().IsOnNavMesh()));
}

void SceneTest::ShakeScale() {
    scaleTween = engine::TweenShakeScale(Owner(), duringTime, {scaleFactor, vibrato, randomness, fadeOut});
    scaleTween.OnKill(
        [self = engine::Ref(this)] { LogInfo(FormatText("Scale isNull {0}", !self->scaleTween.IsPlaying())); });
}

void SceneTest::MeshBounds() {
    const auto& mesh = Owner().Require<engine::MeshRenderer>().mesh;
    if (!mesh) return engine::LogError(Owner().Name() + ": MeshBounds needs a mesh");
    const engine::Bounds& bounds = mesh->GetBounds();
    const Vec3 size = bounds.Size();
    // At least one column, so that a mesh narrower than a cell still has one.
    const int columns = std::max(engine::ToInt(size.x), 1);
    // Rounds up, so the column always falls between 1 and `columns`. With 4 columns, (15 + 3) / 4
    // gives row 4, and 15 - 3 * 4 gives column 3.
    const int rows = (ProbedCell + columns - 1) / columns;
    const int column = ProbedCell - (rows - 1) * columns;
    const Vec3 place(bounds.min.x + static_cast<float>(column) + 0.5f, 0,
                     bounds.max.z + 0.5f - static_cast<float>(rows));
    P->GetTransform().SetPosition(place);
    LogInfo(fmt::format(" Center{} Size {} Row {}  Column {} ", Printed(bounds.Center()), Printed(size), rows, column));
    LogInfo("    NewPos " + Printed(place));
}

void SceneTest::OnUpdate() {
    if (!circlePoint) return;
    const Vec3 position = GetTransform().Position();
    Vec3 centre = circlePoint->GetTransform().Position();
    // Brought to the object's height, so that a difference in height doesn't count in the
    // distances to the corners.
    centre.y = position.y;
    engine::DrawDebugCircle(centre, circleRadius, engine::Colors::Red);

    squPoint = SkillSystem::Rectangle::CornersAhead(GetTransform(), position, rectWidth, rectLength);
    const auto corner = [&](std::ptrdiff_t index) {
        // Wraps around the four corners, so `nearest + 3` is the one before the nearest: for 2, 5
        // % 4 gives 1.
        return squPoint[static_cast<std::size_t>(index) % squPoint.size()];
    };
    for (int i = 0; i < 4; ++i) engine::DrawDebugLine(corner(i), corner(i + 1));

    const auto distance = [&](Vec3 point) { return glm::distance(point, centre); };
    const auto nearest = std::ranges::min_element(squPoint, {}, distance) - squPoint.begin();
    engine::DrawDebugLine(corner(nearest), corner(nearest + 1), engine::Colors::Green);
    engine::DrawDebugLine(corner(nearest), corner(nearest + 3), engine::Colors::Green);

    const Rectangle area(squPoint[0], squPoint[1], squPoint[2], squPoint[3]);
    LogInfo(FormatText("CirclePos IsInSide {0}", area.IsPointInside(centre)));
    // The directions run along the two edges that leave the nearest corner, and from the centre to
    // that corner. They can show an overlap when the centre is outside. For a rectangle from (0,
    // 0) to (1, 2), a centre at (-0.3, 0.8) and a radius of 0.5, the step along the short edge
    // reaches (0.2, 0.8), which is inside.
    const std::pair<const char*, Vec3> probes[] = {{"CircleDirPos11", corner(nearest + 1) - corner(nearest)},
                                                   {"CircleDirPos2", corner(nearest + 3) - corner(nearest)},
                                                   {"CircleDirPos3", corner(nearest) - centre}};
    for (const auto& [name, direction] : probes) {
        const Vec3 point = centre + engine::Normalized(direction) * circleRadius;
        engine::DrawDebugLine(centre, point);
        LogInfo(name + FormatText(" IsInSide {0}", area.IsPointInside(point)));
    }
}

}  // namespace torvane
