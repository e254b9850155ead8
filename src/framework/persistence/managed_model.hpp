#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "framework/core/members.hpp"
#include "framework/persistence/object_bytes.hpp"

namespace OVLibraryGameData {

/// The content of one file of the archive.
struct SaveInfo {
    /// Without an extension.
    std::string name;
    engine::Bytes bytes;
};

/// A model that the archive writes as one file. While it has no record, or gives no bytes, its old file stays.
class IManagedModel : public Velmora::AbstractModel {
public:
    virtual engine::Bytes ToBytes() = 0;
    virtual std::string GetModelName() const = 0;
    /// The record; null when there is none.
    virtual const void* GetSerializer() const = 0;
};

/// The folder that the archive writes in.
engine::Path ArchiveFolder();

/// A model that the archive writes as several files.
class IManagedCollectionDataModel : public Velmora::AbstractModel {
public:
    /// All of its files when no keys are given.
    virtual std::vector<SaveInfo> ToBytes(std::optional<std::span<const std::string>> keys) = 0;
};

/// Holds a record of type `T`. Unless that is `Encodable`, a subclass supplies the encoding.
template <class T>
class ManagedModel : public IManagedModel {
public:
    /// A plain value (a number, an enumerator, a flat record of them) equal to its default counts as no record.
    const void* GetSerializer() const override {
        if constexpr (std::is_trivially_copyable_v<T> && std::equality_comparable<T>) {
            if (serializer && *serializer == T()) return nullptr;
        }
        return serializer.get();
    }

    virtual void FromBytes([[maybe_unused]] engine::ByteSpan bytes) {
        if constexpr (Velmora::Encodable<T>) {
            serializer = bytes.empty() ? nullptr : std::make_shared<T>(Velmora::DecodeObject<T>(bytes));
        } else {
            ThrowNoEncoding();
        }
    }

    engine::Bytes ToBytes() override {
        if constexpr (Velmora::Encodable<T>) {
            return serializer ? Velmora::EncodeObject(*serializer) : engine::Bytes();
        } else {
            ThrowNoEncoding();
        }
    }

    virtual std::string GetFileName() const { return GetModelName() + ".dat"; }
    virtual engine::Path GetParentPath() const { return ArchiveFolder(); }
    virtual engine::Path GetSavePath() const { return GetParentPath() += GetFileName(); }

protected:
    void OnReset() override { serializer.reset(); }

    std::shared_ptr<T> serializer;

private:
    [[noreturn]] void ThrowNoEncoding() const { throw std::logic_error(GetModelName() + " has no encoding"); }
};

}  // namespace OVLibraryGameData
