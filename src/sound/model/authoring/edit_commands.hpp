#pragma once

#include "framework/core/command.hpp"
#include "sound/model/authoring/code_event_manager.hpp"
#include "sound/model/authoring/tool_support.hpp"
#include "sound/model/tree/container_tree_element.hpp"

namespace OVLibrarySound {

// Through these the authoring tool edits the project, and tells its windows.

class CreateContainerCommand final : public Velmora::AbstractCommand<> {
public:
    CreateContainerCommand(ContainerNode element, ContainerType containerType)
        : element(std::move(element)), containerType(containerType) {}

private:
    void OnExecute() override;

    /// The parent of the new container.
    ContainerNode element;
    ContainerType containerType;
};

class DeleteContainerCommand final : public Velmora::AbstractCommand<> {
public:
    explicit DeleteContainerCommand(NodeList<TreeElement> elements) : elements(std::move(elements)) {}

private:
    void OnExecute() override;

    NodeList<TreeElement> elements;
};

/// The container to rename and its new name.
struct RenameContainerArg {
    std::string containerGuid;
    std::string newName;
};

class RenameContainerCommand final : public Velmora::AbstractCommand<> {
public:
    RenameContainerCommand(std::string guid, std::string newName) : arg{std::move(guid), std::move(newName)} {}

private:
    void OnExecute() override { CodeEventManager::Instance().ExecuteCodeEvent(CodeEventType::RenameContainer, {arg}); }

    RenameContainerArg arg;
};

/// Gives a pasted sequence the play list of its original.
class CopyContainerPostProcessCommand final : public Velmora::AbstractCommand<> {
public:
    explicit CopyContainerPostProcessCommand(ContainerNode containerTreeElement)
        : containerTreeElement(std::move(containerTreeElement)) {}

private:
    void OnExecute() override;

    ContainerNode containerTreeElement;
};

class IRefreshCommand {
public:
    virtual ~IRefreshCommand() = default;
    virtual void Execute() = 0;
};

/// Refreshes the authoring tool's windows, which a running game doesn't have.
class RefreshAudioElementCommand final : public IRefreshCommand {
public:
    RefreshAudioElementCommand(std::string targetName, RefreshContainerBoxArgs args)
        : targetName(std::move(targetName)), args(std::move(args)) {}

    void Execute() override {}

private:
    std::string targetName;
    RefreshContainerBoxArgs args;
};

/// Follows a clip that the authoring tool renames, deletes or replaces into the containers that use it. A running game
/// is always playing and never changes its clips, so none of it applies there.
class RefreshAudioClipCommand final : public GetModelBase {
public:
    explicit RefreshAudioClipCommand(std::string_view /*audioPath*/ = {})
        : _containerAudioClipModel(MyGetModel<ContainerAudioClipModel>()) {}

    bool CanRefresh() const { return false; }
    void AudioRename() {}
    void AudioDelete() {}
    void ChangeAudio(std::string_view /*elementName*/, std::string_view /*preGuid*/, std::string_view /*nowGuid*/) {}
    void ChangeAudio(std::string_view /*preGuid*/, std::string_view /*nowGuid*/) {}
    void ChangeAudioInfo(std::string_view /*path*/) {}

private:
    std::string _audioGuid;
    engine::Ref<ContainerAudioClipModel> _containerAudioClipModel;
};

/// A command that only tells the tool's windows that something of a kind has changed.
template <CodeEventType Type>
class BroadcastCommand : public Velmora::AbstractCommand<> {
    void OnExecute() override { CodeEventManager::Instance().ExecuteCodeEvent(Type); }
};

class DeleteEventCommand final : public BroadcastCommand<CodeEventType::DeleteEvent> {};
class DropContainerCommand final : public BroadcastCommand<CodeEventType::RefreshAllMixerContainerMap> {};
class ParseContainerCommand final : public BroadcastCommand<CodeEventType::RefreshAllMixerContainerMap> {};
class RefreshAllContainerEventMapCommand final : public BroadcastCommand<CodeEventType::RefreshAllContainerEventMap> {};
class ParseEventCommand final : public BroadcastCommand<CodeEventType::RefreshAllContainerEventMap> {};

}  // namespace OVLibrarySound
