#pragma once

#include "assets/catalogue/main_manifest.hpp"
#include "pack/bundle_plan.hpp"

namespace pack {

/// Builds the catalogue of the bundles that go into the package.
class ManifestBuilder {
public:
    /// Enters the group, whose file has these bytes, and all its assets. Gives the file's name.
    std::string Add(const Group& group, engine::ByteSpan bundle);
    /// The manifest's file, with the resource version that the asset library's settings name.
    engine::Bytes Finish();

private:
    std::unique_ptr<VirtualTree::BundleFileTree> tree = std::make_unique<VirtualTree::BundleFileTree>();
};

}  // namespace pack
