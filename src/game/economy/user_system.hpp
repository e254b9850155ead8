#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/bindable_property.hpp"
#include "framework/core/members.hpp"
#include "game/common/giant_num.hpp"

namespace torvane {

class UserModel;

/// An entry of the bag. One that is used up stays, with a count of 0.
struct ItemDataS {
    int Id = 0;
    /// A `GG::ItemType`.
    int Types = 0;
    /// Its place in the user record's list.
    int Index = 0;
    Velmora::BindableProperty<int> Count;
    int Quality = 0;
};

/// The player's balances, which screens follow as they change.
struct UserDataS {
    Velmora::BindableProperty<GiantNum> Money;
    /// The metal.
    Velmora::BindableProperty<GiantNum> Material;
    Velmora::BindableProperty<std::int64_t> Gem;
    std::map<int, std::shared_ptr<ItemDataS>> ItemsDic;
};

/// The player's three currencies and the bag. Every gain and payment goes through here, reaches the user record at
/// once, and is reported to the tasks. A payment that the balance doesn't cover changes nothing and gives false.
class UserSystem final : public Velmora::AbstractSystem {
public:
    void InitUserData();
    /// For screens to bind to. Throws before `InitUserData`.
    UserDataS& UserData() const;

    GiantNum GetMoney() const { return UserData().Money.Value(); }
    bool IsMoneyEnough(GiantNum costNum) const { return GetMoney() >= costNum; }
    void AddMoney(GiantNum addNum);
    bool CostMoney(GiantNum costNum);
    void ClearMoney() { UserData().Money.Value({}); }

    GiantNum GetMetal() const { return UserData().Material.Value(); }
    bool IsMetalEnough(GiantNum costNum) const { return GetMetal() >= costNum; }
    void AddMetal(GiantNum addNum);
    bool CostMetal(GiantNum costNum);

    std::int64_t GetGem() const { return UserData().Gem.Value(); }
    bool IsGemEnough(int costNum) const { return GetGem() >= costNum; }
    void AddGem(int addNum);
    bool CostGem(int costNum);

    void AddItem(int key, int num);
    /// What the player holds of a `GG::ItemType`, or of every type for 0, by id.
    std::vector<std::shared_ptr<ItemDataS>> GetItemsByType(int itemType) const;

    int GetGameDataVersion() const;
    void SetGameDataVersion(int version);

private:
    void OnInit() override;

    void AddBagEntry(std::size_t index);

    engine::Ref<UserModel> _userModel;
    std::unique_ptr<UserDataS> userData;
};

}  // namespace torvane
