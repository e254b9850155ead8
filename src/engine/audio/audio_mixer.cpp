/*
 * Builds a mixer's flat list of groups from its authored tree, and converts decibels to gain.
 */
#include "engine/audio/audio_mixer.hpp"

#include <cmath>

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

constexpr float SilentDecibels = -96;

const RegisterAssets<AudioMixer> registration;

}  // namespace

float DecibelsToGain(float decibels) {
    // 0 dB gives 1 and -20 dB gives 0.1; the cut-off makes quiet levels truly silent.
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    // If a name occurs twice, the group added first is found.
    const auto found = std::ranges::find(groups, name, &Asset::Name);
    return found == groups.end() ? nullptr : *found;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent) {
    auto group = groups.emplace_back(std::make_shared<AudioMixerGroup>());
    group->SetName(std::move(name));
    group->parent = std::move(parent);
    return group;
}

void AudioMixer::ReadGroup(const Value& authored, std::shared_ptr<const AudioMixerGroup> parent) {
    const auto group = AddGroup(authored.At("name").Text(), std::move(parent));
    group->volume = MemberOr(authored, "volume", 0.0f);
    if (const Value* children = authored.Find("children")) {
        // The group is in the list before its children, which hold it as their parent; it keeps no
        // pointers to them.
        for (const Value& child : children->Items()) ReadGroup(child, group);
    }
}

}  // namespace engine
