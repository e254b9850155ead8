/*
 * Picks out the fighters that stand in a circle, a sector or a rectangle. The public selectors
 * build a test for their shape, and `Select` runs it over the units and then the buildings. The
 * sector has no test of its own: it narrows down what the circle found. None of them keeps
 * anything between calls.
 */
#include "battle/skills/skill_system.hpp"

namespace torvane {
namespace {

using engine::Vec3;

/// So that a rectangle also takes in whoever stands at its very start.
constexpr float RectSetback = 0.1f;
// Multiplying by this sets the height to 0 and leaves x and z alone.
constexpr Vec3 Flatten{1, 0, 1};

template <class Predicate>
SkillSystem::Selection Select(const EntityList& units, const EntityList& buildings, Predicate isInside) {
    EntityList selected;
    for (const EntityList* list : {&units, &buildings}) {
        std::ranges::copy_if(*list, std::back_inserter(selected),
                             [&](const auto& entity) { return isInside(*entity); });
    }
    // The flag comes first in the braces, and braces evaluate left to right, so the list is still
    // full when it is tested.
    return {!selected.empty(), std::move(selected)};
}

// Comparing the dot product with the squared edge saves a square root and a division. For an edge
// of length 4 the limit is 16: a point 3 along it gives 12 and is inside, one 5 along gives 20 and
// is outside.
bool LiesAlong(Vec3 offset, Vec3 edge, float edgeSquared) {
    const float along = glm::dot(offset, edge);
    return along >= 0 && along <= edgeSquared;
}

float LengthSquared(Vec3 edge) {
    return glm::dot(edge, edge);
}

}  // namespace

SkillSystem::Rectangle::Rectangle(const std::array<Vec3, 4>& corners)
    : _rectPoints{corners[0] * Flatten, corners[1] * Flatten, corners[2] * Flatten, corners[3] * Flatten},
      lengthSquared(LengthSquared(_rectPoints[1] - _rectPoints[0])),
      widthSquared(LengthSquared(_rectPoints[3] - _rectPoints[0])) {}

// Goes round from the near left corner: near right, far right, far left. The constructor relies on
// this, since it takes 0 to 1 and 0 to 3 as the two edges that meet in corner 0.
std::array<Vec3, 4> SkillSystem::Rectangle::CornersAhead(const engine::Transform& axis, Vec3 start, float width,
                                                         float length) {
    const Vec3 aside = axis.Right() * (width / 2);
    const Vec3 ahead = axis.Forward() * length;
    return {start - aside, start + aside, start + aside + ahead, start - aside + ahead};
}

// The point needn't be flattened: both edges have no height, so the dot products drop the point's
// own.
bool SkillSystem::Rectangle::IsPointInside(Vec3 point) const {
    const Vec3 offset = point - _rectPoints[0];
    return LiesAlong(offset, _rectPoints[1] - _rectPoints[0], lengthSquared) &&
           LiesAlong(offset, _rectPoints[3] - _rectPoints[0], widthSquared);
}

SkillSystem::Selection SkillSystem::CircleSelect(Vec3 centre, float radius, const EntityList& units,
                                                 const EntityList& buildings) {
    return Select(units, buildings, [&](const ThinkingEntity& entity) {
        const float allowance = entity.entityType == EntityType::Unit ? entity.radiusCollision : 0;
        // Height counts here, unlike in a rectangle.
        const Vec3 offset = entity.Position() - centre;
        return glm::dot(offset, offset) <= radius * radius + allowance;
    });
}

SkillSystem::Selection SkillSystem::SectorSelect(const engine::Transform& axis, Vec3 centre, float radius, float degree,
                                                 const EntityList& units, const EntityList& buildings) {
    auto [any, selected] = CircleSelect(centre, radius, units, buildings);
    if (!any) return {false, {}};
    // `degree` is the whole opening, so 90 keeps those within 45 degrees to either side of
    // forward.
    std::erase_if(selected, [&](const auto& entity) {
        return engine::AngleBetween(axis.Forward(), entity->Position() - centre) > degree / 2;
    });
    return {!selected.empty(), std::move(selected)};
}

SkillSystem::Selection SkillSystem::RectSelect(const engine::Transform& axis, Vec3 centre, float width, float length,
                                               const EntityList& units, const EntityList& buildings) {
    // Only the start moves, not the length: a length of 3 covers from 0.1 behind the centre to 2.9
    // ahead.
    const Rectangle area(Rectangle::CornersAhead(axis, centre - axis.Forward() * RectSetback, width, length));
    return Select(units, buildings,
                  [&](const ThinkingEntity& entity) { return area.IsPointInside(entity.Position()); });
}

}  // namespace torvane
