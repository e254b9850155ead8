#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/entities/entity_kinds.hpp"

namespace torvane {

class ThinkingEntity;

/// A way out of a state that the entity finds by itself.
struct StateChangeCondition {
    States NextStateType;
    bool (*Condition)(const ThinkingEntity&);
    /// For information: the place in the state's list alone decides.
    int Order;

    /// The tests that the tables are made of.
    static bool TagretIsCastle_Func(const ThinkingEntity& entity);
    /// Unlike `HasTarget`, a unit that has walked out of the alarm range counts as lost.
    static bool HasTarget_Func(const ThinkingEntity& entity);
    static bool HasNoTarget_Func(const ThinkingEntity& entity);
    static bool TargetInRange_Func(const ThinkingEntity& entity);
    static bool TargetOutRange_Func(const ThinkingEntity& entity);
    static bool TargetInATKRange_Func(const ThinkingEntity& entity);
    static bool TargetOutATKRange_Func(const ThinkingEntity& entity);
    static bool IsTargetAniState_Func(const ThinkingEntity& entity, std::string_view stateName, int layer);
};

/// What an entity of type `T` does in one state. A state holds nothing of any entity, so all of a kind share it.
template <class T>
class AbstructState {
public:
    virtual ~AbstructState() = default;

    virtual void Update(T& entity) const = 0;
    virtual void OnEnter(T& entity) const = 0;
    /// When the state is left.
    virtual void OnExist(T& entity) const = 0;
    /// The machine never calls it.
    virtual void OnFixedUpdate(T& /*entity*/) const {}

    void AddConditions(std::initializer_list<StateChangeCondition> added) {
        _conditions.insert(_conditions.end(), added);
    }

    /// Whether a condition holds; `nextState` is where the first that holds leads, or `None`.
    bool CheckStateChange(const T& entity, States& nextState) const {
        for (const StateChangeCondition& condition : _conditions) {
            if (condition.Condition(entity)) {
                nextState = condition.NextStateType;
                return true;
            }
        }
        nextState = States::None;
        return false;
    }

private:
    std::vector<StateChangeCondition> _conditions;
};

template <class T>
using StateTable = std::map<States, std::unique_ptr<AbstructState<T>>>;

class BuildingEntity;
class UnitEntity;

/// Steers the entity that owns it through the states of a shared table.
template <class T>
class StateMachine {
public:
    StateMachine(T& entity, const StateTable<T>& stateDic) : _entity(entity), _stateDic(stateDic) {}

    /// The tables of the two kinds, made on first use and shared from then on.
    static const StateTable<UnitEntity>& StateUnitDic();
    /// A building only idles, attacks, faints and dies.
    static const StateTable<BuildingEntity>& StateBuildDic();

    States CurrentStateType() const { return currentStateType; }

    /// At most one change by condition, and then the work of the state that it is in.
    void Update() {
        if (!CurrentState) return;
        if (States next = States::None; CurrentState->CheckStateChange(_entity, next)) ChangeState(next);
        CurrentState->Update(_entity);
    }

    /// Also into the present state, which begins again. Throws for a state that the table lacks.
    void ChangeState(States newState) {
        if (CurrentState) CurrentState->OnExist(_entity);
        CurrentState = _stateDic.at(newState).get();
        CurrentState->OnEnter(_entity);
        currentStateType = newState;
    }

    /// At the entity's death.
    void Clear() {}

private:
    T& _entity;
    const StateTable<T>& _stateDic;
    const AbstructState<T>* CurrentState = nullptr;
    States currentStateType = States::None;
};

}  // namespace torvane
