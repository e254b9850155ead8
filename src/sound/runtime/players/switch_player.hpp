#pragma once

#include "sound/model/containers/group_containers.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

/// One that continues outlasts its children, and waits for the next change until it is stopped.
class SwitchContainerPlayer final : public OtherContainerPlayer {
public:
    /// `changeState`: the group has changed since it started. Only one that continues selects again.
    void ChangePlayChildContainer(bool changeState);
    /// Null when the node's asset is no switch container.
    SwitchContainer* Container() const { return dynamic_cast<SwitchContainer*>(GetContainerBase()); }

private:
    void PlayOtherContainer() override;
    void CurPlayerAllChildrenOver(const ContainerNode& child) override;
    /// It plays its children once.
    bool IsContinuePlay(const ContainerBase& /*container*/) override { return false; }
    /// It stops counting them: those that fade out are not waited for.
    void StopAllChildren(const SubEventDataArg& arg, const SubSoundEvent* action) override;
    /// Keeps the playing child of that node across the selection.
    bool ContinuePlay(std::string_view id);
    static std::string SelectedUnit(const SwitchContainer& container);

    /// Playing children that a selection keeps.
    std::vector<PlayerPtr> _needRetainContainers;
};

}  // namespace OVLibrarySound
