/*
 * Holds the live balances and the bag, and mirrors them into the user record. InitUserData first
 * copies the record into bindable properties and then registers callbacks that write later changes
 * back, so the paying and gaining methods only set a property. A payment checks the balance before
 * it subtracts. Nothing here writes to disk; the record is saved elsewhere.
 */
#include "game/economy/user_system.hpp"

#include "game/common/saturate.hpp"
#include "game/economy/user_model.hpp"
#include "game/tasks/task_system.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

void UserSystem::OnInit() {
    _userModel = GetModel<UserModel>();
}

// Needs the model from OnInit. A second call replaces the whole object, so references taken
// earlier from UserData() end there.
void UserSystem::InitUserData() {
    const auto model = _userModel;
    const UserDataT& record = model->Data();
    userData = std::make_unique<UserDataS>();
    userData->Money.Value(GiantNum(record.Money));
    userData->Material.Value(GiantNum(record.Material));
    userData->Gem.Value(record.Gem);
    // AddBagEntry writes straight into userData, which therefore has to exist by now.
    for (std::size_t index = 0; index < record.ItemsData.size(); ++index) AddBagEntry(index);

    // Registered only after the loaded values are set, so loading doesn't write them back. Big
    // amounts are kept as text, gems as a plain number.
    userData->Money.Register([model](const GiantNum& money) { model->Data().Money = money.NumText(); });
    userData->Gem.Register([model](std::int64_t gems) { model->Data().Gem = gems; });
    userData->Material.Register([model](const GiantNum& metal) { model->Data().Material = metal.NumText(); });
}

UserDataS& UserSystem::UserData() const {
    if (!userData) throw std::logic_error("the user's data has not been initialised");
    return *userData;
}

void UserSystem::AddMoney(GiantNum addNum) {
    // The tasks hear of the gain before the balance changes; AddMetal does it the other way round.
    GetSystem<TaskSystem>()->TrySetActiveTask(GG::TaskType::GetMoney, addNum);
    UserData().Money.Value(GetMoney() + addNum);
}

bool UserSystem::CostMoney(GiantNum costNum) {
    // An exact balance is enough: with 50 held, a cost of 50 leaves 0.
    if (!IsMoneyEnough(costNum)) return false;
    UserData().Money.Value(GetMoney() - costNum);
    return true;
}

void UserSystem::AddMetal(GiantNum addNum) {
    UserData().Material.Value(GetMetal() + addNum);
    GetSystem<TaskSystem>()->TrySetActiveTask(GG::TaskType::GetMetal, addNum);
}

bool UserSystem::CostMetal(GiantNum costNum) {
    if (!IsMetalEnough(costNum)) return false;
    UserData().Material.Value(GetMetal() - costNum);
    GetSystem<TaskSystem>()->TrySetActiveTask(GG::TaskType::CostMetal, costNum);
    return true;
}

void UserSystem::AddGem(int addNum) {
    UserData().Gem.Value(SaturatingAdd(GetGem(), addNum));
}

bool UserSystem::CostGem(int costNum) {
    if (!IsGemEnough(costNum)) return false;
    // Widened to 64 bits before the minus sign, since negating the lowest int would overflow.
    UserData().Gem.Value(SaturatingAdd(GetGem(), -std::int64_t{costNum}));
    return true;
}

// An item already in the bag only changes its count, and the entry's callback carries that into
// the record. A new one gets a record element first and then an entry on top of it.
void UserSystem::AddItem(int key, int num) {
    if (const auto held = UserData().ItemsDic.find(key); held != UserData().ItemsDic.end()) {
        auto& count = held->second->Count;
        return count.Value(SaturatingAdd(count.Value(), num));
    }
    const auto row = FindRow<ItemTemplate>(key);
    auto& elements = _userModel->Data().ItemsData;
    ItemDataT& element = *elements.emplace_back(std::make_shared<ItemDataT>());
    element.Id = key;
    // An id without a table row is still kept, with the type Unknown.
    element.Types = row ? row->type : GG::ItemType::Unknown;
    element.Count = num;
    // The element must be filled in by now, because the entry copies its fields. With 3 elements
    // before, the new one has index 3.
    AddBagEntry(elements.size() - 1);
}

// The callback shares ownership of the element, so it stays valid when the list grows and moves
// its pointers. Should two elements have the same id, the later one takes the place in the
// dictionary.
void UserSystem::AddBagEntry(std::size_t index) {
    const std::shared_ptr<ItemDataT> element = _userModel->Data().ItemsData[index];
    const auto entry = std::make_shared<ItemDataS>();
    entry->Id = element->Id;
    entry->Types = element->Types;
    entry->Index = static_cast<int>(index);
    entry->Count.Value(element->Count);
    entry->Count.Register([element](int count) { element->Count = count; });
    userData->ItemsDic[entry->Id] = entry;
}

// The entries are shared, not copied, so a caller sees later changes of their counts.
std::vector<std::shared_ptr<ItemDataS>> UserSystem::GetItemsByType(int itemType) const {
    std::vector<std::shared_ptr<ItemDataS>> items;
    for (const auto& [id, item] : UserData().ItemsDic) {
        if (item->Count.Value() > 0 && (itemType == 0 || item->Types == itemType)) items.push_back(item);
    }
    return items;
}

// The version is read from and written to the record directly, so both methods work before
// InitUserData.
int UserSystem::GetGameDataVersion() const {
    return _userModel->Data().DataVersion;
}

void UserSystem::SetGameDataVersion(int version) {
    _userModel->Data().DataVersion = version;
}

}  // namespace torvane
