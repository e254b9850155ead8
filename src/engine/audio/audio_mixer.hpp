#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.hpp"

namespace engine {

/// 0 at -96 dB and below.
float DecibelsToGain(float decibels);

/// A bus that sources play into, and that plays into its parent.
class AudioMixerGroup final : public Asset {
public:
    /// In decibels, with those of the groups above it.
    float TotalVolume() const { return volume + (parent ? parent->TotalVolume() : 0); }

    /// In decibels.
    float volume = 0;
    std::shared_ptr<const AudioMixerGroup> parent;
};

/// A tree of groups, which are its sub-assets. It is authored as its top group: `{name, volume, children}`.
class AudioMixer final : public Asset {
public:
    static constexpr std::string_view Extension = ".mixer";

    void Read(const Value& authored) { ReadGroup(authored, nullptr); }
    std::vector<std::shared_ptr<Asset>> SubAssets() const override { return {groups.begin(), groups.end()}; }

    /// Null when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent);

private:
    void ReadGroup(const Value& authored, std::shared_ptr<const AudioMixerGroup> parent);

    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
};

}  // namespace engine
