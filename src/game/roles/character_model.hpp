#pragma once

#include <unordered_map>

#include "framework/persistence/persistent_file.hpp"
#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"
#include "game/common/table_row.hpp"
#include "game/roles/character_full_attribute.hpp"
#include "gamedata/tables/card_tables.hpp"

namespace torvane {

/// The roles that the player owns, the battle line-up and the player's own actor, which is the castle. Roles are only
/// ever added. A change of an attribute record's level or star reaches the saved record, the health and the attack.
class CharacterModel final : public SaveDataModel<CharacterCollectionT> {
public:
    using Attributes = std::shared_ptr<CharacterFullAttribute>;

    static constexpr int PlayerID = 100;

    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_CHARACTER); }
    void LoadData() override;
    void SetNewData() override;
    void FromBytes(engine::ByteSpan bytes) override;
    /// No bytes while no role is owned.
    engine::Bytes ToBytes() override;

    /// Both by role id, in the order in which the roles were won.
    const tsl::ordered_map<int, std::shared_ptr<CharacterDataT>>& ModelDic() const { return _modelDic; }
    const tsl::ordered_map<int, Attributes>& ModelFullDic() const { return _modelFullDic; }
    const tsl::ordered_map<int, Attributes>& GetAllCharacterFull() const { return _modelFullDic; }
    const Attributes& ActorData() const { return _actorFullData; }
    const std::vector<int>& BattleList() const { return Data().BattleData; }

    /// False when it is owned already. Saves nothing.
    bool UnlockCharacter(int id);
    /// Null, with a log line, for a role that isn't owned.
    Attributes GetOneCharacterFull(int id) const;
    /// Throws for a role that isn't owned.
    CharacterFullAttribute& Owned(int id) const;
    /// The roles of that job, or with `reverse` of the other jobs; by level and then quality, the highest first.
    std::vector<Attributes> GetCharacterListFullByJob(int jobId, bool reverse = false, int excludeRoleId = 0) const;

    /// Null, with an error, for a role that isn't owned.
    Attributes ConstructFullAttribute(int id);
    /// For any card, without work skills and tied to no record.
    static Attributes ConstructFullAttributeWithLevel(int id, int level, int starLv);
    static void HpAtkCalculate(CharacterFullAttribute& role);
    static void FillAttackData(CharacterFullAttribute& role, const CardInfoTemplate& card);

    /// The role's income factor, from its card, its level and its star.
    /// Both from the factors of an owned role, as its last level and star change left them.
    float CheckIncomeUpgrade(const CharacterFullAttribute& role) const;
    float CheckIncomeUpgradeWithoutStar(const CharacterFullAttribute& role) const;
    /// Take up the owned role's new level or star in its income.
    void UpdateLevelEarning(CharacterFullAttribute& role);
    void UpdateGradeEarning(CharacterFullAttribute& role);

    static WorkSkills GetWorkSkillDataByRole(int roleId, int roleLv);
    /// `lvs` are the role levels at which the skill reaches its levels 1, 2, 3...
    static WorkSkillInfo GetWorkSkillInfo(int roleLv, int skillId, std::span<const std::string> lvs);
    /// The sum of the additions of those two types that apply to the room.
    static float GetWorkSkillValue(int roomId, int roomJobType, const WorkSkills& workSkill, int skillById,
                                   int skillByType);
    float GetSkillIncomeAdditionByRoom(int roomId, int roomJobType, int roleId) const;
    float GetSkillEffectAdditionByRoom(int roomId, int roomJobType, int roleId) const;
    float GetSkillDiscountAdditionByRoom(int roomId, int roomJobType, int roleId) const;
    /// In percent, to two decimals.
    float GetSkillEffectAdditionByRoomFormat(int roomId, int roomJobType, int roleId) const;

private:
    void OnInit() override;
    void Validate(const CharacterCollectionT& record) const override;

    /// Builds the attributes of the record's roles and actor.
    /// `fromFile` is false for a new collection, which has no actor yet as a matter of course.
    void TakeUpRecord();
    void LoadDefaultActorData(const std::shared_ptr<CharacterDataT>& dataT);
    void LoadDefaultBattleList();
    void WriteChangesTo(CharacterFullAttribute& role, const std::shared_ptr<CharacterDataT>& data);

    /// Where the archive writes the role file.
    engine::Ref<Velmora::IPersistentFile> _fileUtility;
    tsl::ordered_map<int, std::shared_ptr<CharacterDataT>> _modelDic;
    tsl::ordered_map<int, Attributes> _modelFullDic;
    /// Taken when the model initialises; the start has made sure of them before the model is loaded.
    ConfigTable<CardInfoTemplate>* _cardInfoTemplate = nullptr;
    ConfigTable<CardLevelTemplate>* _cardLevelTemplate = nullptr;
    ConfigTable<CardGradeTemplate>* _cardGradeTemplate = nullptr;
    /// The card's, the level's and the star's share of each owned role's income.
    std::unordered_map<int, float> _cardBaseRatio;
    std::unordered_map<int, float> _cardLevelRatio;
    std::unordered_map<int, float> _cardGradeRatio;
    Attributes _actorFullData;
};

}  // namespace torvane
