/*
 * Lists the stored fields of the game-sync nodes, picks each node's icon by its kind and makes
 * clones that count as new game syncs. Each node class inherits the fields of its base before
 * adding its own, so a field added to the common base reaches states, switches and parameters
 * alike. The icon methods share one lookup and log an error when it comes back empty. Cloning
 * first gives the copy a new id, after which a class resets what the copy must not take over. The
 * search for the transition between two states is here too.
 */
#include "sound/model/syncs/game_sync_elements.hpp"

#include "sound/model/authoring/icon_utils.hpp"
#include "sound/model/syncs/game_syncs_asset.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void GameSyncsTreeElement::Describe(engine::Fields<GameSyncsTreeElement>& fields) {
    fields.Inherit<TreeElement>();
    fields.Add("elementType", &GameSyncsTreeElement::ElementType).Add("uniqueID", &GameSyncsTreeElement::_uniqueID);
}

// Draws a fresh id for a node made in code; the default constructor leaves the id empty.
GameSyncsTreeElement::GameSyncsTreeElement(std::string name, int depth, GameSyncsElementType type)
    : TreeElement(std::move(name), depth), ElementType(type), _uniqueID(IDHelper::CreateUniqueID()) {}

// Callers pass their own icons for a group and a unit, as those differ between states, switches
// and parameters; the root and folder icons are common to all.
std::string_view GameSyncsTreeElement::IconOfKind(std::string_view ofGroup, std::string_view ofUnit) const {
    switch (ElementType) {
        case GameSyncsElementType::Root: return IconUtils::Root_Icon;
        case GameSyncsElementType::VirtualFolder: return IconUtils::VirtualFolder_Icon;
        case GameSyncsElementType::Group: return ofGroup;
        case GameSyncsElementType::MinUnit: return ofUnit;
    }
    // Reached when ElementType holds a number outside the enum.
    return "";
}

void TransitionData::Describe(engine::Fields<TransitionData>& fields) {
    fields.Add("fromName", &TransitionData::fromName)
        .Add("time", &TransitionData::time)
        .Add("toName", &TransitionData::toName)
        .Add("bidirectional", &TransitionData::bidirectional);
}

// The two back pointers are left out, because `StateElement::TransitionData` fills them in at run
// time.
void StateGroupTransition::Describe(engine::Fields<StateGroupTransition>& fields) {
    fields.Add("defaultTransitionTime", &StateGroupTransition::defaultTransitionTime)
        .Add("transitionList", &StateGroupTransition::transitionList);
}

// The first match in list order wins, even a reversed one. With a bidirectional A to B of 2 s
// listed before a plain B to A of 1 s, asking for B to A gives the 2 s entry. The pointer leads
// into `transitionList`, so it holds only until that list changes.
const TransitionData* StateGroupTransition::GetTargetTransitionData(std::string_view from, std::string_view to) const {
    for (const TransitionData& entry : transitionList) {
        if (entry.fromName == from && entry.toName == to) return &entry;
        if (entry.bidirectional && entry.fromName == to && entry.toName == from) return &entry;
    }
    return nullptr;
}

void StateElement::Describe(engine::Fields<StateElement>& fields) {
    fields.Inherit<GameSyncsTreeElement>().Add("stateGroupTransition", &StateElement::stateGroupTransition);
}

std::string_view StateElement::GetIconName() const {
    const std::string_view icon = IconOfKind(IconUtils::StateGroupIcon, IconUtils::StateIcon);
    if (icon.empty()) SoundLog::LogError(fmt::format("StatesElement {}的StateType类型错误", m_Name), LogTag::SystemLog);
    return icon;
}

void SwitchUseGameParameterData::Describe(engine::Fields<SwitchUseGameParameterData>& fields) {
    fields.Add("switchGuid", &SwitchUseGameParameterData::switchGuid)
        .Add("valueArea", &SwitchUseGameParameterData::valueArea);
}

void SwitchElement::Describe(engine::Fields<SwitchElement>& fields) {
    fields.Inherit<GameSyncsTreeElement>();
    fields.Add("useGameParameter", &SwitchElement::useGameParameter)
        .Add("selectGameParameter", &SwitchElement::selectGameParameter)
        .Add("useGameParameterData", &SwitchElement::useGameParameterData);
}

std::string_view SwitchElement::GetIconName() const {
    const std::string_view icon = IconOfKind(IconUtils::SwitchGroupIcon, IconUtils::SwitchUnitIcon);
    if (icon.empty())
        SoundLog::LogError(fmt::format("SwitchElement {}的SwitchType类型错误", m_Name), LogTag::SystemLog);
    return icon;
}

std::shared_ptr<TreeElement> SwitchElement::Clone() const {
    const auto copy = CloneWithNewId(*this);
    if (ElementType != GameSyncsElementType::Group) {
        copy->useGameParameter = false;
        copy->selectGameParameter.clear();
        copy->useGameParameterData.clear();
    }
    return copy;
}

void GameParameterElement::Describe(engine::Fields<GameParameterElement>& fields) {
    fields.Inherit<GameSyncsTreeElement>().Add("xAxis", &GameParameterElement::xAxis);
}

std::string_view GameParameterElement::GetIconName() const {
    // No icon is given for a unit, so a game parameter marked as `MinUnit` is reported just like
    // an unknown kind.
    const std::string_view icon = IconOfKind(IconUtils::RTPCs_Icon, "");
    if (icon.empty())
        SoundLog::LogError(fmt::format("GameParameterElement {}的GameParameterType类型错误", m_Name),
                           LogTag::SystemLog);
    return icon;
}

std::shared_ptr<TreeElement> GameParameterElement::Clone() const {
    const auto copy = CloneWithNewId(*this);
    // The axis is held by a shared pointer, so the clone needs an object of its own; otherwise a
    // new range or value on one would show up on the other.
    copy->xAxis = std::make_shared<RTPCXAxis>();
    return copy;
}

StateGroupTransition& StateElement::TransitionData() {
    // Written on every call, since several copies of a group can share one transitions object.
    stateGroupTransition->_stateElement = this;
    if (!stateGroupTransition->_gameSyncsAsset) stateGroupTransition->_gameSyncsAsset = &GameSyncsAsset::Instance();
    return *stateGroupTransition;
}

}  // namespace OVLibrarySound
