#pragma once

#include "battle/entities/entity_kinds.hpp"
#include "gamedata/tables/battle_tables.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// Carries a skill's damage past the moment of its use. It sits on a pooled effect object; the skill system announces
/// it by sending a `Ref` to it as an event, and the battlefield then advances it.
class Projectile : public GameBehaviour {
public:
    /// How long one stays in sight after its last hit.
    static constexpr float LingerSeconds = 1.1f;

    virtual void Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side);
    /// Hands its object back to the pool, `LingerSeconds` later. Each kind knows its pool.
    virtual void Recycle() {}
    /// A pooled projectile is set up anew by `Init`, so there is nothing to undo here.
    virtual void Reset() {}

    RowPtr<SkillTemplate> skillData;
    float damage = 0;
    /// Of the one who used the skill.
    Faction faction = Faction::None;

protected:
    engine::Vec3 _startPos{0};
    /// Of the flight, or the seconds since it was placed.
    float _progress = 0;
    /// Of a throw's flight, in seconds.
    float duringTIme = 0.8f;
};

/// Flies in a straight line to where its target stood.
class ProjectileThrow final : public Projectile {
public:
    /// An object with an animator flies for the length of its clip.
    void Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) override;
    void Recycle() override;
    /// One frame of the flight; it has arrived when this gives 1 or more.
    float Move();
    /// It leaves an effect where it lands, instead of hitting.
    bool HasEffect() const { return _hasEffect; }

    engine::Vec3 targetPos{0};

private:
    bool _hasEffect = false;
};

/// Stays where it was put, and hits at the times that the skill lists.
class ProjectileEffect final : public Projectile {
public:
    void Init(RowPtr<SkillTemplate> skill, float damagePerHit, Faction side) override;
    void Recycle() override;
    /// One frame of waiting; true when the next hit is due. Hits that fall into one frame come in the following ones.
    bool Trigger();
    bool IsOver() const { return _currentIndex >= _hitTime.size(); }

private:
    std::vector<float> _hitTime;
    std::size_t _currentIndex = 0;
};

}  // namespace torvane
