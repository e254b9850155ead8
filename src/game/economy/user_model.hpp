/*
 * Ties the user record to its save name, start values and amount checks, and to the version that
 * marks data put in place of a damaged file.
 */
#pragma once

#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"

namespace torvane {

/// The saved currencies and bag.
class UserModel final : public SaveDataModel<UserDataT> {
public:
    static constexpr int CurrentDataVersion = 1;

    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_USER); }
    void SetNewData() override;

private:
    void Validate(const UserDataT& record) const override;
    void DropDamagedFile(const engine::Path& file, bool copied) override;
};

}  // namespace torvane
