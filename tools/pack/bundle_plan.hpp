#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/fields.hpp"
#include "pack/importer.hpp"

namespace pack {

/// By the lower-case address of an asset, the lower-case addresses that it refers to.
using References = std::map<std::string, std::set<std::string>>;

enum class Needed { BeforeCode, BeforeGame, OnDemand };

/// One bundle, or the built-in store.
struct Group {
    static void Describe(engine::Fields<Group>& fields);

    std::string name;
    Needed needed = Needed::BeforeGame;
    /// An address, or the start of one followed by "*".
    std::vector<std::string> addresses;

    std::vector<engine::AssetRecord> assets;
    /// The groups that it reaches, directly or not. The built-in store is always there and is never listed.
    std::set<std::string> dependencies;
};

/// Where each asset goes: into the built-in store, or into one of the groups of bundles.
struct BundlePlan {
    Group builtIn;
    /// Those that got any assets.
    std::vector<Group> groups;
};

/// Gives each asset to the group of bundles.yaml whose matching pattern is the longest.
BundlePlan PlanBundles(const Packing& packing, const References& references);

}  // namespace pack
