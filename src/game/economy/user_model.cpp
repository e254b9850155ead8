#include "game/economy/user_model.hpp"

namespace torvane {

void UserModel::SetNewData() {
    SetData(std::make_shared<UserDataT>());
    Data().Money = "50";
    Data().Material = "0";
}

void UserModel::Validate(const UserDataT& record) const {
    RequireAmountInSave(record.Money);
    RequireAmountInSave(record.Material);
}

/// The file is replaced rather than removed: its absence would read as a first run, which wipes the other files. So
/// would the new data's version, also while the damaged file has to stay.
void UserModel::DropDamagedFile(const engine::Path&, bool copied) {
    Data().DataVersion = CurrentDataVersion;
    if (copied) SaveManager::Instance().SaveImmediately({this});
}

}  // namespace torvane
