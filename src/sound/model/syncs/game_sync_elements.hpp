#pragma once

#include "sound/model/syncs/rtpc_axis.hpp"
#include "sound/model/tree/tree_element.hpp"

namespace OVLibrarySound {

/// A `Group` is a state group, a switch group or a game parameter; a `MinUnit` is a state or a switch.
enum class GameSyncsElementType { Root, VirtualFolder, Group, MinUnit };

/// A node of the game-syncs tree: the root, a folder, a group or one of its states or switches.
class GameSyncsTreeElement : public TreeElement {
public:
    static void Describe(engine::Fields<GameSyncsTreeElement>& fields);

    GameSyncsTreeElement() = default;
    GameSyncsTreeElement(std::string name, int depth, GameSyncsElementType type);

    const std::string& UniqueID() const { return _uniqueID; }
    void SetUniqueID(std::string id) { _uniqueID = std::move(id); }

    std::shared_ptr<TreeElement> Clone() const override { return CloneWithNewId(*this); }

    GameSyncsElementType ElementType = GameSyncsElementType::Root;

protected:
    /// Empty for a kind that has none.
    std::string_view IconOfKind(std::string_view ofGroup, std::string_view ofUnit) const;

    /// A clone is a new game sync, with an id of its own.
    template <class T>
    std::shared_ptr<T> CloneWithNewId(const T& original) const {
        auto copy = CloneOf(original);
        copy->SetUniqueID(IDHelper::CreateUniqueID());
        return copy;
    }

private:
    std::string _uniqueID;
};

class StateElement;
class GameSyncsAsset;

/// How long a state group takes to go from one state to another, by their names; "None" is no state.
struct TransitionData {
    static void Describe(engine::Fields<TransitionData>& fields);

    TransitionData() = default;
    TransitionData(std::string from, float seconds, std::string to)
        : fromName(std::move(from)), time(seconds), toName(std::move(to)) {}

    std::string fromName;
    float time = 0;
    std::string toName;
    bool bidirectional = false;
};

/// The fades between the states of one group.
/// Held through a pointer so that a copy of a state group made in the authoring tool edits the same transitions.
struct StateGroupTransition : SharedRecord {
    static void Describe(engine::Fields<StateGroupTransition>& fields);

    const TransitionData* GetTargetTransitionData(std::string_view from, std::string_view to) const;

    /// For new entries in the authoring tool. A change without an entry takes no time.
    float defaultTransitionTime = 1;
    std::vector<TransitionData> transitionList;
    /// Whose transitions these are, as last fetched through `StateElement::TransitionData`.
    const StateElement* _stateElement = nullptr;
    const GameSyncsAsset* _gameSyncsAsset = nullptr;
};

class StateElement final : public GameSyncsTreeElement {
public:
    static void Describe(engine::Fields<StateElement>& fields);
    using GameSyncsTreeElement::GameSyncsTreeElement;

    std::string_view GetIconName() const;
    std::shared_ptr<TreeElement> Clone() const override { return CloneWithNewId(*this); }
    StateGroupTransition& TransitionData();

    std::shared_ptr<StateGroupTransition> stateGroupTransition = std::make_shared<StateGroupTransition>();
};

/// The values of a game parameter that select a switch.
struct SwitchUseGameParameterData {
    static void Describe(engine::Fields<SwitchUseGameParameterData>& fields);

    SwitchUseGameParameterData() = default;
    SwitchUseGameParameterData(std::string switchId, std::vector<engine::Vec2> ranges)
        : switchGuid(std::move(switchId)), valueArea(std::move(ranges)) {}

    std::string switchGuid;
    /// Each from its x up to but not including its y.
    std::vector<engine::Vec2> valueArea;
};

class SwitchElement final : public GameSyncsTreeElement {
public:
    static void Describe(engine::Fields<SwitchElement>& fields);
    using GameSyncsTreeElement::GameSyncsTreeElement;

    std::string_view GetIconName() const;
    /// Only a group's clone takes the parameter that chooses its switch.
    std::shared_ptr<TreeElement> Clone() const override;
    const std::vector<SwitchUseGameParameterData>& UseGameParameterData() const { return useGameParameterData; }

    /// The group's switch follows that parameter, and can't be set by name.
    bool useGameParameter = false;
    std::string selectGameParameter;
    std::vector<SwitchUseGameParameterData> useGameParameterData;
};

class GameParameterElement final : public GameSyncsTreeElement {
public:
    static void Describe(engine::Fields<GameParameterElement>& fields);
    using GameSyncsTreeElement::GameSyncsTreeElement;

    std::string_view GetIconName() const;
    const std::string& Name() const { return m_Name; }
    bool IsSame(std::string_view id) const { return UniqueID() == id; }
    /// The clone's axis has the defaults.
    std::shared_ptr<TreeElement> Clone() const override;

    std::shared_ptr<RTPCXAxis> xAxis = std::make_shared<RTPCXAxis>();
};

}  // namespace OVLibrarySound
