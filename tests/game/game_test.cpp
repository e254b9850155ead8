/*
 * Sets up the game that the fixture's tests play on. The CSV texts below are compiled to the
 * packed form and installed as built-in assets, so the game's own start-up commands load them. The
 * remaining functions let a test look at the bag and at what a frame saved.
 */
#include "game/game_test.hpp"

#include "game/common/data_commands.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "pack/table_source.hpp"

namespace torvane {
namespace {

// The names must match what TableSource gives for a row type, since an entry that matches none is
// never looked up. Within a cell, | separates the elements of a list. Tests rely on these rows,
// and on gaps too: String has no key 2, which is how a lost text is tested.
const std::map<std::string, std::string_view> Tables = {
    {"Global", R"(key,num,intArray
building_levelup_batch,5,
building_output_ratio,2,
guanqia_output_ratio,10,
building_levelup_ratio,3,
guanqia_levelup_ratio,20,
building_initial_cardOutput,0.5,
building_unlock_cost,,0|3
bag_temporary_card,,2|1|3)"},
    {"Map",
     R"(key,outputInitial,costInitial,sequence,outputTime,autoNeed,battleMonster,averageBuildLevel,averageRoleLevel
1,10,2,11|12,10|20,2|3,7|8,3,2
5,1K,1K,12,4,1,9,1,1)"},
    {"Room", "key,roomType\n11,1\n12,2"},
    {"CardInfo",
     R"(key,jobType,color,initialStar,starMax,shard,mergeNum,outputRatio,workSkill1,workSkillUp1,workSkill2,workSkillUp2,life,atk
1,1,1,1,2,20001,10,2,1,1|3,4,1,101,10
2,1,1,1,1,20002,10,1,2,1|2,6,1,100,10
3,1,2,1,1,20003,10,1,3,1,5,1,100,10
4,2,1,2,2,20004,7,1,1,1,,,100,10
100,,,,,,,,,,,,900,5)"},
    {"WorkSkill", R"(key,effectType,effectId,effectConfig,risePerLevel
1,1,1,0.5,0.25
2,2,1,1,2
3,3,1,1,0
4,4,12,4,0
5,5,12,3,0
6,6,12,3,0)"},
    {"CardLevel", R"(key,cost,needStars,outputRatio,atkRatio,lifeRatio
1,10,1,1,1,1
2,20,1,2,1.5,1.5
3,40,1,3,2,2
4,2aa,2,4,3,3
5,2aa,2,5,4,4
6,1,2,6,5,5)"},
    {"CardGrade", "key,outputScale,atkScale,lifeScale\n1,1,1,1\n2,3,2,2"},
    {"Order", R"(key,group,taskType,countType,tarNum,config1,tarStr,award
fight,1,1,1,2,,,2001|1
earn,1,6,1,,,1K,2001|2
room,1,4,1,2,2,,2001|4
street,1,5,2,6,,,2001|8
train,1,2,1,2,,,2001|16
crew,1,3,2,2,2,,2001|32
gain,1,7,1,,,30,2001|64
spend,1,8,1,25,,,2001|128
a,5,1,1,1,,,2001|1
b,5,5,2,1,,,2001|1
c,5,3,2,3,1,,2001|1
d,5,1,1,3,,,2001|1)"},
    {"Item", R"(key,type,use,useResult
20001,3,,
30001,3,1,1001|100|20001|2
30002,3,2,1
30003,3,2,2
30004,3,2,3
30005,3,2,99)"},
    {"DropSet", "key,drop\n1,1|100|2\n2,2|100|2\n3,1|0|1|3|100|1"},
    {"Drop", "key,group,item,num,weight\n1,1,2001,1,3\n2,1,2002,1,1\n3,1,1001,1,0\n4,2,4,2,1\n5,3,1001,1,0"},
    {"Shop", "key,lattice,shopItem,refreshTimes\n1,2,1|2|3|4|5,2\n2,2,2|1,1"},
    {"ShopItem", R"(key,itemId,ifOpen,sellNum,currency,currencyNum,payId,limit,limitRound
1,20001,,2,3,20,,2,1
2,30001,1,3,2,5,,1,7
3,20001,,1,4,10,77,1,
4,2001,,80,1,,77,,
5,20001,,1,9,1,,,
6,20001,,1,4,12345678,,,)"},
    {"String", "key,English,ChineseSimplified,ChineseTraditional,Japanese,Korean\n1,en,cn,tw,jp,kr"},
};

template <class Row>
engine::Bytes Compile(std::string_view csv) {
    pack::TableSource<Row> source;
    source.Append(csv, {});
    return source.Encode();
}

}  // namespace

// The order matters: Restart drops earlier built-in assets, so the tables are installed after it,
// and they must be in place before the models load. The folders stay the same, so a second call
// within a test goes on from the saved files.
void GameTest::StartGame() {
    Restart();
    std::vector<engine::AssetRecord> records = {{"SettingAsset", "SettingAsset"}};
    ForEachTable([&]<class Row>() {
        const auto table = Tables.find(pack::TableSource<Row>::Name());
        // A row type without an entry above gets a table with the key column and no rows, because
        // a missing table would make InitModelDataCmd throw.
        records.push_back({ConfigTable<Row>::AssetName(),
                           "DataAsset",
                           {},
                           Compile<Row>(table == Tables.end() ? "key" : table->second)});
    });
    SetBuiltIn(std::move(records));
    Send(InitModelDataCmd());
    Send(InitSystemDataCmd());
    // The result is dropped; the call is here only to fetch the task system before the test
    // begins.
    Tasks();
}

int GameTest::InBag(int id) {
    const auto& bag = User().UserData().ItemsDic;
    // An item that the player never had counts as 0, and asking for it doesn't add it to the bag.
    return bag.contains(id) ? bag.at(id)->Count.Value() : 0;
}

std::string GameTest::SavedThisFrame() {
    constexpr std::string_view Start = "[SaveManager] Save models: ";
    // The capture has to be there before the frame runs, or the save's log lines would be missed.
    engine::LogCapture frame;
    Tick(1, 0);
    std::string saved;
    for (const engine::LogLine& line : frame.Take()) {
        // The names are taken from the log, so they depend on its exact wording. Several saves in
        // a frame are joined without a separator, and a frame without a save gives an empty text.
        if (line.text.starts_with(Start)) saved += line.text.substr(Start.size());
    }
    return saved;
}

}  // namespace torvane
