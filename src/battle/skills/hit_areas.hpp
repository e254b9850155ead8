#pragma once

#include <array>
#include <vector>

#include "battle/entities/thinking_entity.hpp"

namespace torvane {

using EntityList = std::vector<engine::Ref<ThinkingEntity>>;

/// The living fighters of one side, each list in the order of entry.
struct Army {
    const EntityList& units;
    const EntityList& buildings;
};

/// A rectangle on the ground, from its corners in order. Heights don't count, and the edges are inside.
class Rectangle {
public:
    explicit Rectangle(const std::array<engine::Vec3, 4>& corners);

    /// The corners of one that begins at `start` and runs along the axis's forward direction.
    static std::array<engine::Vec3, 4> CornersAhead(const engine::Transform& axis, engine::Vec3 start, float width,
                                                    float length);

    bool IsPointInside(engine::Vec3 point) const;
    /// Goes by the centre alone.
    bool IsCircleInside(engine::Vec3 centre, float /*radius*/) const { return IsPointInside(centre); }

private:
    /// Level with the ground.
    std::array<engine::Vec3, 4> _rectPoints;
    float lengthSquared;
    float widthSquared;
};

/// These give those of the army who stand in the area: the units, and then the buildings.
EntityList CircleSelect(engine::Vec3 centre, float radius, const Army& army);
EntityList SectorSelect(const engine::Transform& axis, engine::Vec3 centre, float radius, float degree,
                        const Army& army);
EntityList RectSelect(const engine::Transform& axis, engine::Vec3 centre, float width, float length, const Army& army);

}  // namespace torvane
