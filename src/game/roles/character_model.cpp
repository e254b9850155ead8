/*
 * Keeps the owned roles in two maps by id: the saved records, and the attributes worked out from
 * them and the config tables. TakeUpRecord fills both from a collection, and UnlockCharacter adds
 * to both. Listeners on an attribute's level and star write changes back to the saved record and
 * recompute health and attack. They don't touch income or work skills, so whoever changes a level
 * or star must also call UpdateLevelEarning or UpdateGradeEarning, and renew the work skills after
 * a level change.
 */
#include "game/roles/character_model.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "gamedata/tables/map_tables.hpp"

namespace torvane {
namespace {

using namespace GG::WorkSkillType;

// HpAtkCalculate and the income shares read these same two rows, so a record that passes here can
// be turned into attributes.
void RequireLevelAndStar(const CharacterDataT& role) {
    RequireInSave(FindRow<CardLevelTemplate>(role.Level) && FindRow<CardGradeTemplate>(role.StarLv),
                  "a role's level or star doesn't exist");
}

std::shared_ptr<CharacterDataT> NewRole(int id, int star) {
    auto role = std::make_shared<CharacterDataT>();
    role->Id = id;
    role->Level = 1;
    role->StarLv = star;
    return role;
}

}  // namespace

// ConstructFullAttribute and the two earning updates dereference these table pointers without a
// check, so this has to run before any role is built.
void CharacterModel::OnInit() {
    _fileUtility = GetUtility<Velmora::IPersistentFile>();
    _cardInfoTemplate = ConfigTable<CardInfoTemplate>::Instance();
    _cardLevelTemplate = ConfigTable<CardLevelTemplate>::Instance();
    _cardGradeTemplate = ConfigTable<CardGradeTemplate>::Instance();
}

void CharacterModel::LoadData() {
    Log("CharacterModelFilePath====" + _fileUtility->GetFileFullPath(GetModelName()).string());
    SaveDataModel::LoadData();
}

void CharacterModel::SetNewData() {
    SetData(std::make_shared<CharacterCollectionT>());
    // This empties both maps before the default roles are unlocked. Roles left from an earlier
    // collection would make UnlockCharacter return early, and they would be missing from the new
    // one.
    TakeUpRecord();
    LoadDefaultBattleList();
}

void CharacterModel::FromBytes(engine::ByteSpan bytes) {
    SaveDataModel::FromBytes(bytes);
    TakeUpRecord();
}

engine::Bytes CharacterModel::ToBytes() {
    if (_modelDic.empty()) return {};
    std::vector<std::shared_ptr<CharacterDataT>>& roles = Data().CharacterData;
    // UnlockCharacter has already appended its roles to this list, so it is cleared before being
    // refilled from the map. Otherwise those roles would be written twice, which Validate refuses.
    roles.clear();
    for (const auto& [id, role] : _modelDic) roles.push_back(role);
    return SaveDataModel::ToBytes();
}

void CharacterModel::Validate(const CharacterCollectionT& record) const {
    RequireInSave(HasUniqueIds(record.CharacterData), "it holds a role twice");
    for (const auto& role : record.CharacterData) {
        const auto card = FindRow<CardInfoTemplate>(role->Id);
        // The first work skill is required because GetWorkSkillDataByRole looks it up without
        // testing for 0.
        RequireInSave(card && card->workSkill1 != 0, "a role doesn't exist");
        RequireLevelAndStar(*role);
    }
    if (record.ActorData) RequireLevelAndStar(*record.ActorData);

    RequireInSave(!record.CharacterData.empty(), "it holds no role");
    std::set<int> lineUp;
    for (const int id : record.BattleData) {
        // Each id must be owned and appear once: a line-up of 3, 5, 3 fails at the second 3, where
        // the insert reports a duplicate. An empty line-up passes.
        RequireInSave(FindById(record.CharacterData, id) && lineUp.insert(id).second, "its line-up is impossible");
    }
}

void CharacterModel::TakeUpRecord() {
    _modelDic.clear();
    _modelFullDic.clear();
    for (const auto& role : Data().CharacterData) {
        // Entered before the attributes are built, because ConstructFullAttribute looks the record
        // up in this map and gives null for an id it doesn't find.
        _modelDic[role->Id] = role;
        _modelFullDic[role->Id] = ConstructFullAttribute(role->Id);
    }
    LoadDefaultActorData(Data().ActorData);
}

void CharacterModel::LoadDefaultActorData(const std::shared_ptr<CharacterDataT>& dataT) {
    std::shared_ptr<CharacterDataT>& actor = Data().ActorData;
    // From TakeUpRecord, both names refer to the same pointer, and the assignment changes nothing.
    actor = dataT;
    if (!actor) {
        LogError("From Bytes ActorData null");
        // `actor` is a reference into the collection, so the replacement at level 1 and star 1
        // becomes part of what is saved.
        actor = NewRole(PlayerID, 1);
    }
    // The actor gets health, attack and the card's values, but no work skills or income, since it
    // isn't in the map of owned roles.
    _actorFullData = ConstructFullAttributeWithLevel(PlayerID, actor->Level, actor->StarLv);
    WriteChangesTo(*_actorFullData, actor);
}

void CharacterModel::LoadDefaultBattleList() {
    const auto lineUp = FindRow<GlobalTemplate>("bag_temporary_card");
    // Without the row or its ids, the line-up and the owned roles stay as they were.
    if (!lineUp || lineUp->intArray.empty()) return LogError("GlobalTemplateData Key:bag_temporary_card  is null");
    Data().BattleData = lineUp->intArray;
    for (const int id : lineUp->intArray) {
        UnlockCharacter(id);
        Log(fmt::format("BattleList And Unlock ID-> {}", id));
    }
}

bool CharacterModel::UnlockCharacter(int id) {
    if (_modelDic.contains(id)) {
        Log(fmt::format("Unloock Character ID {} Contain ", id));
        return false;
    }
    const auto card = RowOf<CardInfoTemplate>(id);
    // The role file refuses a role without a work skill, so owning one would cost every role at the next start.
    if (card->workSkill1 == 0)
        throw std::invalid_argument(fmt::format("card {} has no work skill and can't be owned", id));
    // The map and the collection share one record, so a change made through either shows in both.
    // The checks above come first, so a refused card leaves no entry behind.
    _modelDic[id] = Data().CharacterData.emplace_back(NewRole(id, card->initialStar));
    _modelFullDic[id] = ConstructFullAttribute(id);
    return true;
}

CharacterModel::Attributes CharacterModel::GetOneCharacterFull(int id) const {
    if (const auto found = _modelFullDic.find(id); found != _modelFullDic.end()) return found->second;
    Log(fmt::format("没找到 id {}  的角色数据   ", id));
    return nullptr;
}

CharacterFullAttribute& CharacterModel::Owned(int id) const {
    // The reference stays valid after the local pointer is gone, because the map holds the same
    // object.
    if (const Attributes role = GetOneCharacterFull(id)) return *role;
    throw std::out_of_range(fmt::format("role {} is not owned", id));
}

std::vector<CharacterModel::Attributes> CharacterModel::GetCharacterListFullByJob(int jobId, bool reverse,
                                                                                  int excludeRoleId) const {
    std::vector<Attributes> roles;
    for (const auto& [id, role] : _modelFullDic) {
        // Comparing with `reverse` flips the test: false keeps the roles of the job, true keeps
        // the others.
        if (id != excludeRoleId && (role->jobId == jobId) != reverse) roles.push_back(role);
    }
    // Pairs compare level first, so level 10 with quality 1 comes before level 9 with quality 4.
    // Full ties keep the order of the map.
    std::ranges::stable_sort(roles, std::greater(),
                             [](const Attributes& role) { return std::pair(role->Level.Value(), role->quality); });
    return roles;
}

CharacterModel::Attributes CharacterModel::ConstructFullAttribute(int id) {
    const auto found = _modelDic.find(id);
    if (found == _modelDic.end()) {
        LogError(fmt::format("ID 为 {} 的角色没有被解锁 modelDic is not contain", id));
        return nullptr;
    }
    const std::shared_ptr<CharacterDataT>& data = found->second;
    Attributes role = ConstructFullAttributeWithLevel(id, data->Level, data->StarLv);
    WriteChangesTo(*role, data);
    const auto card = RowIn(*_cardInfoTemplate, id);
    role->workSkill = GetWorkSkillDataByRole(id, data->Level);
    role->jobId = card->jobType;
    // The three shares must be stored before CheckIncomeUpgrade runs, as it reads them with `at`,
    // which throws for a missing id.
    _cardBaseRatio[id] = static_cast<float>(card->outputRatio);
    _cardLevelRatio[id] = RowIn(*_cardLevelTemplate, data->Level)->outputRatio;
    _cardGradeRatio[id] = RowIn(*_cardGradeTemplate, data->StarLv)->outputScale;
    role->IncomeLvAddition.Value(CheckIncomeUpgrade(*role));
    return role;
}

// Ties the attributes to their saved record. The lambdas share ownership of the record but hold
// the role by reference: they are stored inside the role, and a shared pointer to it would keep it
// alive forever.
void CharacterModel::WriteChangesTo(CharacterFullAttribute& role, const std::shared_ptr<CharacterDataT>& data) {
    // The listeners belong to the role, which may outlive this model.
    role.Level.Register([tag = LogTag(), &role, data](int level) {
        engine::LogInfo(fmt::format("[{}] Model Data Changed Id:{}  New Level {}", tag, role.ID, level));
        // The record takes the level before HpAtkCalculate looks up its row, so callers have to
        // make sure of the row first, as CheckLevelUp does.
        data->Level = level;
        HpAtkCalculate(role);
    });
    role.StarLv.Register([tag = LogTag(), &role, data](int star) {
        engine::LogInfo(fmt::format("[{}] Model Data Changed Id:{}  New StartLv {}", tag, role.ID, star));
        data->StarLv = star;
        HpAtkCalculate(role);
    });
}

CharacterModel::Attributes CharacterModel::ConstructFullAttributeWithLevel(int id, int level, int starLv) {
    auto role = std::make_shared<CharacterFullAttribute>(id, level, starLv);
    HpAtkCalculate(*role);
    FillAttackData(*role, *RowOf<CardInfoTemplate>(id));
    return role;
}

void CharacterModel::HpAtkCalculate(CharacterFullAttribute& role) {
    const auto card = RowOf<CardInfoTemplate>(role.ID);
    const auto grade = RowOf<CardGradeTemplate>(role.StarLv.Value());
    const auto level = RowOf<CardLevelTemplate>(role.Level.Value());
    // Rounded down after all three factors are multiplied: a life of 100 with a star scale of 1.5
    // and a level ratio of 1.25 gives 187.5, stored as 187.
    role.HP = engine::ToInt(std::floor(grade->lifeScale * static_cast<float>(card->life) * level->lifeRatio));
    role.ATK = engine::ToInt(std::floor(grade->atkScale * static_cast<float>(card->atk) * level->atkRatio));
}

// Copies the values that depend on neither level nor star. The job, work skills and income keep
// their defaults here, and ConstructFullAttribute sets them for owned roles.
void CharacterModel::FillAttackData(CharacterFullAttribute& role, const CardInfoTemplate& card) {
    role.nameID = card.name;
    role.quality = card.color;
    role.scale = card.modelScale;
    role.setZone = card.setZone;
    role.anim = card.anim;
    role.weapon = card.weapon;
    role.weaponHandIndex = card.weaponHand;
    role.Critical = static_cast<float>(card.crit);
    role.dodge = static_cast<float>(card.dodge);
    role.HurtRatio = static_cast<float>(card.hurtRatio);
    role.DamageRatio = static_cast<float>(card.damageRatio);
    role.BloodSuckingRatio = static_cast<float>(card.bloodSuckingRatio);
    role.ThornRatio = static_cast<float>(card.thornRatio);
    role.MoveSpeed = card.speed;
    role.getControl = card.getControl == 1;
    role.AlarmRange = static_cast<float>(card.alarmRange);
    role.hitBackRatio = static_cast<float>(card.hitBackRatio);
    role.Frequency = card.frequency;
    role.Skill = card.skill;
    role.warCry = card.warCry;
    role.deathWhisper = card.deathWhisper;
}

float CharacterModel::CheckIncomeUpgrade(const CharacterFullAttribute& role) const {
    // A card share of 100, a level share of 1.2 and a star share of 1.5 give 180.
    return CheckIncomeUpgradeWithoutStar(role) * _cardGradeRatio.at(role.ID);
}

float CharacterModel::CheckIncomeUpgradeWithoutStar(const CharacterFullAttribute& role) const {
    return _cardBaseRatio.at(role.ID) * _cardLevelRatio.at(role.ID);
}

void CharacterModel::UpdateLevelEarning(CharacterFullAttribute& role) {
    // Reads the level from the role, so the new level must be assigned before this call. The
    // card's and the star's shares stay as stored.
    _cardLevelRatio.at(role.ID) = RowIn(*_cardLevelTemplate, role.Level.Value())->outputRatio;
    role.IncomeLvAddition.Value(CheckIncomeUpgrade(role));
}

void CharacterModel::UpdateGradeEarning(CharacterFullAttribute& role) {
    _cardGradeRatio.at(role.ID) = RowIn(*_cardGradeTemplate, role.StarLv.Value())->outputScale;
    role.IncomeLvAddition.Value(CheckIncomeUpgrade(role));
}

WorkSkills CharacterModel::GetWorkSkillDataByRole(int roleId, int roleLv) {
    const auto card = RowOf<CardInfoTemplate>(roleId);
    WorkSkills skills;
    skills[card->workSkill1] = GetWorkSkillInfo(roleLv, card->workSkill1, card->workSkillUp1);
    // A second skill id of 0 means that the card has only one.
    if (card->workSkill2 != 0)
        skills[card->workSkill2] = GetWorkSkillInfo(roleLv, card->workSkill2, card->workSkillUp2);
    return skills;
}

WorkSkillInfo CharacterModel::GetWorkSkillInfo(int roleLv, int skillId, std::span<const std::string> lvs) {
    // The search stops at the first threshold above the role's level, so the thresholds must
    // ascend. With 1, 10 and 20, a role at level 15 stops at the third, index 2, which is skill
    // level 2. When every threshold is reached, the level is their count.
    const auto unreached =
        std::ranges::find_if(lvs, [&](const std::string& level) { return roleLv < NumberIn(level); });
    const auto skillLevel = static_cast<int>(unreached - lvs.begin());
    const auto row = RowOf<WorkSkillTemplate>(skillId);
    // Skill level 1 gives the base value and each further level adds one rise: a base of 0.1 and a
    // rise of 0.05 give 0.15 at level 2. A skill still at level 0 gets the base value too, because
    // the `max` keeps the factor from going negative.
    return {.SkillID = skillId,
            .SkillLevel = skillLevel,
            .Addition = row->effectConfig + row->risePerLevel * static_cast<float>(std::max(skillLevel - 1, 0)),
            .SkillType = row->effectType,
            .EffectID = row->effectId};
}

float CharacterModel::GetWorkSkillValue(int roomId, int roomJobType, const WorkSkills& workSkill, int skillById,
                                        int skillByType) {
    float sum = 0;
    for (const auto& [id, skill] : workSkill) {
        // EffectID is compared with the room's job or with its id, depending on the skill's type.
        // A job skill with EffectID 2 therefore counts in every room of job 2, a room skill only
        // in room 2. If nothing matches, the sum is 0.
        const bool forJob = skill.SkillType == skillByType && skill.EffectID == roomJobType;
        const bool forRoom = skill.SkillType == skillById && skill.EffectID == roomId;
        if (forJob || forRoom) sum += skill.Addition;
    }
    return sum;
}

float CharacterModel::GetSkillIncomeAdditionByRoom(int roomId, int roomJobType, int roleId) const {
    // The income, effect and discount variants differ only in the pair of skill types they pass
    // on, and each throws for a role that isn't owned.
    return GetWorkSkillValue(roomId, roomJobType, Owned(roleId).workSkill, EarningByID, EarningByType);
}

float CharacterModel::GetSkillEffectAdditionByRoom(int roomId, int roomJobType, int roleId) const {
    return GetWorkSkillValue(roomId, roomJobType, Owned(roleId).workSkill, EffectByID, EffectByType);
}

float CharacterModel::GetSkillDiscountAdditionByRoom(int roomId, int roomJobType, int roleId) const {
    return GetWorkSkillValue(roomId, roomJobType, Owned(roleId).workSkill, DiscountByID, DiscountByType);
}

float CharacterModel::GetSkillEffectAdditionByRoomFormat(int roomId, int roomJobType, int roleId) const {
    const float percent = GetSkillEffectAdditionByRoom(roomId, roomJobType, roleId) * 100;
    // An addition of 0.12346 becomes 12.346 percent, then 1234.6, rounded to 1235, and returns as
    // 12.35.
    return static_cast<float>(std::nearbyint(percent * 100.0) / 100);
}

}  // namespace torvane
