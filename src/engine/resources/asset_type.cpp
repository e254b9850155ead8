/*
 * Maps the names of asset classes to their `AssetType`, filled by static `RegisterAssets` objects
 * and read through `FindAssetType`.
 */
#include "engine/resources/asset_type.hpp"

#include "engine/scene/object_template.hpp"

namespace engine {
namespace {

// Function-local, since registrations in other source files may run before this file's own statics
// are initialised.
StringMap<const AssetType*>& Registry() {
    static StringMap<const AssetType*> types;
    return types;
}

const RegisterAssets<DataAsset, ObjectTemplate, SceneAsset> registration;

}  // namespace

void RegisterAssetType(const AssetType& type) {
    if (Registry().try_emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two asset classes are named " + type.name);
    }
}

const AssetType* FindAssetType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
