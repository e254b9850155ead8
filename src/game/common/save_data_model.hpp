#pragma once

#include <algorithm>
#include <set>

#include "framework/persistence/managed_model.hpp"
#include "game/common/save_manager.hpp"
#include "gamedata/records/records.hpp"

namespace torvane {

/// Copies a save file that the game can't use to a folder beside the archive ("game-damaged"), and says so on standard
/// error. False when no copy could be written, and then the file must stay.
bool SetDamagedSaveAside(std::string_view fileName, engine::ByteSpan content, std::string_view reason);

/// For `Validate`: throws `FormatError` with the reason unless the condition holds.
void RequireInSave(bool condition, std::string_view reason);
void RequireAmountInSave(std::string_view text);

/// A saved model of the game. The systems write every change through to its record, so that is always fit to be saved.
template <SaveRecord T>
class SaveDataModel : public OVLibraryGameData::ManagedModel<T> {
public:
    /// Throws before the model has been loaded.
    T& Data() const {
        if (!this->serializer) throw std::logic_error(this->GetModelName() + " has not been loaded");
        return *this->serializer;
    }
    void SetData(std::shared_ptr<T> record) { this->serializer = std::move(record); }

    bool HasData() const { return engine::FileExists(LoadPath()); }
    /// At the end of the frame.
    void SaveData() { SaveManager::Instance().Save(*this); }
    virtual void SetNewData() = 0;

    /// A damaged file is set aside, and costs this model's progress only.
    virtual void LoadData() {
        if (!HasData()) return SetNewData();
        const engine::Path file = LoadPath();
        const engine::Bytes bytes = ORVIK::IO::ReadAllBytes(file);
        try {
            FromBytes(bytes);
        } catch (const engine::FormatError& damage) {
            const bool copied = SetDamagedSaveAside(this->GetFileName(), bytes, damage.what());
            SetNewData();
            DropDamagedFile(file, copied);
        }
    }

    /// Throws `FormatError`, and then nothing has changed.
    void FromBytes(engine::ByteSpan bytes) override {
        auto record = DeserializeFromBinary<T>(bytes);
        Validate(*record);
        SetData(std::move(record));
    }

    engine::Bytes ToBytes() override { return SerializeToBinary(Data()); }

protected:
    void OnInit() override {}

    /// Refuses a well-formed record that holds what the game can't use.
    virtual void Validate(const T& record) const = 0;
    /// Without a copy elsewhere the file stays, until a save of the model replaces it.
    virtual void DropDamagedFile(const engine::Path& file, bool copied) {
        if (copied) ORVIK::IO::ThrowIfFailed(engine::Files().Remove(file), file);
    }

private:
    engine::Path LoadPath() const {
        return OVLibraryGameData::ArchiveManager::Instance()->GetLoadPath(this->GetModelName());
    }
};

/// Whether no two entries of a record's list have the same `Id`.
template <class Entry>
bool HasUniqueIds(const std::vector<std::shared_ptr<Entry>>& entries) {
    std::set<decltype(Entry::Id)> seen;
    return std::ranges::all_of(entries, [&](const auto& entry) { return seen.insert(entry->Id).second; });
}

/// Null when the list has no entry with that `Id`.
template <class Entry>
std::shared_ptr<Entry> FindById(const std::vector<std::shared_ptr<Entry>>& entries, int id) {
    const auto found = std::ranges::find(entries, id, &Entry::Id);
    return found == entries.end() ? nullptr : *found;
}

}  // namespace torvane
