/*
 * Sorts the assets of a packing into the built-in store or a bundle group by the address patterns
 * of bundles.yaml, then turns references between assets into dependencies between groups. The
 * settings are read first, then each asset gets its home, and the references are followed through
 * those homes. Empty groups go after that, and closing the dependencies comes last.
 */
#include "pack/bundle_plan.hpp"

#include <fmt/format.h>

#include "engine/scene/field_codecs.hpp"

namespace pack {
namespace {

/// 0 when the pattern doesn't match; the higher, the more particular the match.
std::size_t MatchStrength(std::string_view pattern, std::string_view address) {
    // An exact match must beat a wildcard on the same text: for "ui/a", the pattern "ui/a" gives 4
    // + 2 = 6 and "ui/a*" gives 5. A lone "*" still gives 1, so it serves as a fallback.
    if (!pattern.ends_with('*')) return pattern == address ? pattern.size() + 2 : 0;
    return address.starts_with(pattern.substr(0, pattern.size() - 1)) ? pattern.size() : 0;
}

Group& HomeOf(const engine::AssetRecord& asset, const std::vector<Group*>& candidates) {
    Group* best = nullptr;
    std::size_t bestStrength = 0;
    for (Group* group : candidates) {
        for (const std::string& pattern : group->addresses) {
            // A tie stays with the earlier candidate, and the built-in store is the first of them.
            if (const std::size_t strength = MatchStrength(pattern, asset.address); strength > bestStrength) {
                bestStrength = strength;
                best = group;
            }
        }
    }
    if (!best) asset.fields.Fail(fmt::format("no group of bundles.yaml takes '{}'", asset.address));
    return *best;
}

void CloseDependencies(std::vector<Group>& groups) {
    // The group passed through must be the outer loop; one pass then finds chains of any length.
    // The set is copied because merge takes elements out of its source.
    for (const Group& via : groups) {
        for (Group& group : groups) {
            if (group.dependencies.contains(via.name)) group.dependencies.merge(std::set(via.dependencies));
        }
    }
    // Groups that refer to each other, or within themselves, would otherwise list themselves.
    for (Group& group : groups) group.dependencies.erase(group.name);
}

}  // namespace

void Group::Describe(engine::Fields<Group>& fields) {
    fields.Add("needed", &Group::needed).Add("addresses", &Group::addresses);
}

BundlePlan PlanBundles(const Packing& packing, const References& references) {
    const auto source = packing.FindSource("bundles.yaml");
    if (!source) throw engine::ContentError({}, "the content has no bundles.yaml");
    const engine::Value settings = source->ReadYaml();

    BundlePlan plan;
    plan.builtIn.name = "builtin";
    engine::ReadValue(plan.builtIn.addresses, settings.At("builtIn"));
    for (const auto& [name, fields] : settings.At("groups").Members()) {
        if (name != engine::ToLower(name) || !(name.ends_with("_assets") || name.ends_with("_scenes"))) {
            fields.Fail("a group's name is in lower case and ends in _assets or _scenes");
        }
        plan.groups.emplace_back(engine::ValueAs<Group>(fields)).name = name;
    }

    // These pointers hold only while plan.groups neither grows nor shifts, so they are taken once
    // it is filled.
    std::vector<Group*> candidates = {&plan.builtIn};
    for (Group& group : plan.groups) candidates.push_back(&group);
    std::map<std::string, Group*> homes;
    for (const auto& [key, asset] : packing.Assets()) {
        homes[key] = &HomeOf(asset, candidates);
        homes[key]->assets.push_back(asset);
    }

    for (const auto& [key, targets] : references) {
        Group& home = *homes.at(key);
        for (const std::string& target : targets) {
            const auto other = homes.find(target);
            // References to something that is no asset are passed over.
            if (other == homes.end() || other->second == &plan.builtIn) continue;
            if (&home == &plan.builtIn) {
                packing.FindAsset(key)->fields.Fail(fmt::format("a built-in asset can't use '{}' of the bundle {}",
                                                                packing.FindAsset(target)->address,
                                                                other->second->name));
            }
            home.dependencies.insert(other->second->name);
        }
    }
    // This moves groups, which leaves the pointers in homes stale, so it has to follow the loop
    // above.
    std::erase_if(plan.groups, [](const Group& group) { return group.assets.empty(); });
    CloseDependencies(plan.groups);
    return plan;
}

}  // namespace pack
