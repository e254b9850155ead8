#pragma once

#include <memory>

#include "base/io/io_error.hpp"
#include "engine/core/global.hpp"
#include "engine/core/type_name.hpp"
#include "engine/resources/resources.hpp"

namespace ORVIK {

namespace detail {
/// Holds the one asset of type `T` for the process, so that resetting the globals lets it be read again.
template <class T>
struct AssetSlot {
    static std::shared_ptr<T>& Get() { return engine::Global<AssetSlot>()._instance; }

    /// The asset that the built-in store has under the name of the class, or else one with the defaults.
    static void LoadOrCreate() {
        Get() = engine::Resources().Load<T>(engine::TypeName<T>());
        if (!Get()) Get() = std::make_shared<T>();
    }

    std::shared_ptr<T> _instance;
};
}  // namespace detail

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void Initialize() = 0;
};

/// The base of an asset `T` that is loaded from the built-in store by the name of its class on first use. Where the
/// store has none, the defaults serve.
template <class T>
class RuntimeAssetSingleton : public engine::Asset, public ISingleton {
public:
    static T& Instance() {
        if (!Slot::Get()) LoadOrCreate();
        return *Slot::Get();
    }

    static void LoadOrCreate() {
        Slot::LoadOrCreate();
        Slot::Get()->Initialize();
    }

    /// Only prepares the file's folder: the packer is what writes assets. Throws `IO::IOError`.
    static void Save(const engine::Path& filePath) {
        if (!Slot::Get()) Slot::Get() = std::make_shared<T>();
        if (filePath.has_parent_path())
            IO::ThrowIfFailed(engine::Files().CreateFolders(filePath.parent_path()), filePath);
    }

    void Initialize() override {}

private:
    using Slot = detail::AssetSlot<T>;
};

class IInitialize {
public:
    virtual ~IInitialize() = default;
    virtual void OnCreatedRuntime() = 0;
};

/// Loads as a `RuntimeAssetSingleton` does, but is told of every read of `Instance`.
template <class T>
class BaseSettingAsset : public engine::Asset, public IInitialize {
public:
    static T& Instance() {
        if (!Slot::Get()) Slot::LoadOrCreate();
        Slot::Get()->OnCreatedRuntime();
        return *Slot::Get();
    }

    void OnCreatedRuntime() override {}

protected:
    static void SetInstance(std::shared_ptr<T> instance) { Slot::Get() = std::move(instance); }

private:
    using Slot = detail::AssetSlot<T>;
};

}  // namespace ORVIK
