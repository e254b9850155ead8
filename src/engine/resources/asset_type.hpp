#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.hpp"
#include "engine/scene/asset.hpp"
#include "engine/scene/field_codecs.hpp"

namespace engine {

/// What the engine knows of an asset class. Making and reading are apart so that assets can refer to each other.
struct AssetType {
    const std::string& name;
    /// Ends the asset's path in a bundle: the class's `Extension`, or ".asset".
    std::string_view extension;
    std::shared_ptr<Asset> (*create)();
    /// Through the class's `Read(const Value&)` if it has one, else through its `Describe`.
    void (*read)(Asset& asset, const Value& fields);
};

template <class T>
const AssetType& AssetTypeOf() {
    static const AssetType type{
        TypeName<T>(),
        []() -> std::string_view {
            if constexpr (requires { T::Extension; }) {
                return T::Extension;
            } else {
                return ".asset";
            }
        }(),
        []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); },
        [](Asset& asset, const Value& fields) {
            if constexpr (requires(T & typed) { typed.Read(fields); }) {
                static_cast<T&>(asset).Read(fields);
            } else {
                FieldTableOf<T>().Read(&static_cast<T&>(asset), fields, {});
            }
        },
    };
    return type;
}

void RegisterAssetType(const AssetType& type);
const AssetType* FindAssetType(std::string_view name);

/// Makes asset classes loadable by their names. Define one in the class's source file:
///
///     const engine::RegisterAssets<Material> registration;
template <class... Types>
struct RegisterAssets {
    RegisterAssets() { (RegisterAssetType(AssetTypeOf<Types>()), ...); }
};

/// Bytes that the engine makes nothing of, such as a config table.
class DataAsset final : public Asset {
public:
    static constexpr std::string_view Extension = ".bytes";

    void OnLoaded(ByteSpan payload) override { bytes = ToBytes(payload); }
    ByteSpan Data() const { return bytes; }

private:
    Bytes bytes;
};

}  // namespace engine
