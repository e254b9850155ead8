#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.hpp"
#include "engine/core/value.hpp"

namespace engine {

/// Shared data that came from the packer or was made at run time: a template, a mesh, a sheet, a setting. Whoever uses
/// one holds a `shared_ptr`. A subclass lists its authored fields in `Describe`, as a component does.
class Asset {
public:
    virtual ~Asset() = default;

    /// The last piece of its address, in the original case.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// Runs after the fields have been read, with the binary data that the packer stored beside them. The bytes don't
    /// outlive the call. Must work without a graphics or audio device, since the packer loads every asset to check it.
    virtual void OnLoaded(ByteSpan /*payload*/) {}

    /// The assets inside this one, such as the sprites of a sheet. Content names one as "address#name".
    virtual std::vector<std::shared_ptr<Asset>> SubAssets() const { return {}; }

private:
    std::string name;
};

/// Finds the assets that authored data refers to.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// Null when there is none.
    virtual std::shared_ptr<Asset> Resolve(std::string_view reference) = 0;
};

/// The resolver over everything that is loaded: the built-in store and the open bundles.
AssetResolver& LoadedAssets();

}  // namespace engine
