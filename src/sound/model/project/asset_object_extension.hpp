#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/asset.hpp"

namespace OVLibrarySound {

/// What the authoring tool does to a project asset when it is made or changed. The running game stores no asset, so
/// a new one lives in memory only, and a change is marked nowhere.
namespace AssetObjectExtension {

/// A new asset, set up by its `Init()`. `path` is where the authoring tool would store it.
template <class T>
std::shared_ptr<T> CreateInstance(std::string_view /*path*/) {
    auto asset = std::make_shared<T>();
    asset->Init();
    return asset;
}

/// The authoring tool's mark that the asset has changed, or with `isJustTag` only its tag.
inline void OnDataChange(const engine::Asset& /*asset*/, bool /*isJustTag*/) {}
/// The same mark, and a save.
inline void OnDataChangeAndSave(const engine::Asset& /*asset*/) {}

}  // namespace AssetObjectExtension

}  // namespace OVLibrarySound
