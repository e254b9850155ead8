#pragma once

#include <optional>

#include "base/io/io_error.hpp"
#include "framework/persistence/object_bytes.hpp"
#include "framework/persistence/prefs.hpp"

namespace Velmora {

/// Named data files in one folder, each with a temporary and a backup companion. An operation that answers false has
/// logged why, and undoes nothing.
class IPersistentFile : public IUtility {
public:
    static constexpr std::string_view TempSuffix = ".temp";
    static constexpr std::string_view BackupSuffix = ".bak";

    /// Nothing for a missing file. For one that can't be read, nothing and a call of `onError`.
    template <Encodable T>
    std::optional<T> Read(std::string_view fileName, const std::function<void(const std::exception&)>& onError = {},
                          const TypeBinder& binder = {}) const {
        const engine::Path file = GetFileFullPath(fileName);
        try {
            if (engine::FileExists(file)) return DecodeObject<T>(ORVIK::IO::ReadAllBytes(file), binder);
        } catch (const std::runtime_error& error) {
            engine::LogError(error.what());
            if (onError) onError(error);
        }
        return std::nullopt;
    }

    template <Encodable T>
    bool Save(std::string_view fileName, const T& object) {
        return WriteFile(GetFileFullPath(fileName), EncodeObject(object));
    }

    template <Encodable T>
    bool SaveTemp(std::string_view fileName, const T& object) {
        return WriteFile(GetTempPath(fileName), EncodeObject(object));
    }

    /// The regular file becomes the backup.
    virtual bool MoveTempAsRegular(std::string_view fileName) = 0;
    /// True also when there is no backup.
    virtual bool RecoverFromBackup(std::string_view fileName) = 0;
    virtual bool DeleteBackup(std::string_view fileName) = 0;
    /// Throws `IOError`. A missing file is no error.
    virtual void Delete(std::string_view fileName) = 0;

    virtual engine::Path GetWorkingDir() const = 0;
    virtual engine::Path GetFileFullPath(std::string_view fileName) const = 0;
    engine::Path GetTempPath(std::string_view fileName) const { return GetFileFullPath(fileName) += TempSuffix; }
    engine::Path GetBackupPath(std::string_view fileName) const { return GetFileFullPath(fileName) += BackupSuffix; }
    virtual void SetPathProvider(std::shared_ptr<IPathProvider> provider) = 0;

protected:
    virtual bool WriteFile(const engine::Path& file, engine::ByteSpan bytes) = 0;
};

/// The save files on disk, one `.dat` file a name in the folder that its path provider names. Registered as a utility.
class PersistentFile final : public IPersistentFile {
public:
    using Interfaces = Implements<IPersistentFile>;

    static constexpr std::string_view FILE_SUFFIX = ".dat";

    explicit PersistentFile(std::shared_ptr<IPathProvider> provider) : _pathProvider(std::move(provider)) {}

    bool MoveTempAsRegular(std::string_view fileName) override;
    bool RecoverFromBackup(std::string_view fileName) override;
    bool DeleteBackup(std::string_view fileName) override;
    void Delete(std::string_view fileName) override;

    engine::Path GetWorkingDir() const override { return _pathProvider->GetLoadPath(); }
    engine::Path GetFileFullPath(std::string_view fileName) const override {
        return GetWorkingDir() / fileName += FILE_SUFFIX;
    }
    void SetPathProvider(std::shared_ptr<IPathProvider> provider) override { _pathProvider = std::move(provider); }

private:
    bool WriteFile(const engine::Path& file, engine::ByteSpan bytes) override;

    std::shared_ptr<IPathProvider> _pathProvider;
};

}  // namespace Velmora
