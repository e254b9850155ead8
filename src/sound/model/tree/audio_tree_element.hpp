#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "sound/model/tree/tree_element.hpp"

namespace OVLibrarySound {

enum class AudioTreeType { Root, Mixers, Containers };

/// A node of the tree that joins the mixer's groups and the containers under one hidden root.
class AudioTreeElement : public TreeElement {
public:
    static void Describe(engine::Fields<AudioTreeElement>& fields);

    explicit AudioTreeElement(std::string name = {}, int depth = 0, AudioTreeType type = AudioTreeType::Root)
        : TreeElement(std::move(name), depth), audioTreeType(type) {}

    std::shared_ptr<TreeElement> Clone() const override {
        auto copy = CloneOf(*this);
        copy->CanSelect = CanSelect;
        return copy;
    }
    /// The asset that the node stands for; only a container node has one.
    virtual std::shared_ptr<engine::Asset> GetReferenceObject() const { return nullptr; }
    /// Hooks of the authoring tool's tree views: a node is renamed through its list, and any may be dragged.
    virtual void Rename(std::string_view /*newName*/) {}
    virtual bool CanStartDrag() const { return true; }
    virtual bool CanDragEndSuccess(const TreeElement* /*parent*/) const { return true; }

    AudioTreeType audioTreeType;
    /// In the authoring tool.
    bool CanSelect = true;
};

enum class AudioMixerType { Root, Mixer, GroupMaster, Group };

/// Stands for the project mixer's group of its name.
class MixerTreeElement final : public AudioTreeElement {
public:
    static void Describe(engine::Fields<MixerTreeElement>& fields);

    explicit MixerTreeElement(std::string name = {}, int depth = 0, AudioMixerType type = AudioMixerType::Root)
        : AudioTreeElement(std::move(name), depth, AudioTreeType::Mixers), audioMixerType(type) {}

    std::shared_ptr<engine::AudioMixerGroup> audioMixer() const;
    bool MixerIsNull() const { return !m_AudioGroup; }
    void RefreshFullPath() const;
    /// The copy can be selected, whatever its original.
    std::shared_ptr<TreeElement> Clone() const override { return CloneOf(*this); }

    AudioMixerType audioMixerType;

private:
    mutable std::string fullPath;
    mutable std::shared_ptr<engine::AudioMixerGroup> m_AudioGroup;
};

}  // namespace OVLibrarySound
