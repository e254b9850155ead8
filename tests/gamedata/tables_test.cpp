/*
 * Checks how config tables are loaded from bytes, looked up by key and written back. A small
 * SampleTemplate table with a hand-made stream covers the format, failed loads, repeated keys and
 * load keys, and the shipped tables are then compared with their own files. Loading replaces the
 * shared table of a row type, which FindRow, RowOf and Required then read, so each test depends on
 * what it loaded last.
 */
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "support/damage.hpp"
#include "support/engine_test.hpp"
#include "support/project_folders.hpp"

namespace torvane {
namespace {

struct SampleTemplate : TableRow<SampleTemplate> {
    static ColumnList<SampleTemplate> Columns() {
        using Row = SampleTemplate;
        static constexpr Column<Row> List[] = {{"key", &Row::key}, {"count", &Row::count}, {"times", &Row::times}};
        return List;
    }

    int count = 0;
    std::vector<float> times;
};
using Samples = ConfigTable<SampleTemplate>;

// The tests read this as one row with key "ab", count 7 and times 1.5, and writing that row must
// give the same bytes again.
const engine::Bytes OneRow = {1, 0, 0, 0, 2, 'a', 'b', 7, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xC0, 0x3F};

struct RicherSample : SampleTemplate {};
struct RicherText : StringTemplate {};

/// Whether the table of rows `Row` can be loaded with its rows made as `Made`.
template <class Row, class Made>
concept LoadsRowsAs = requires(engine::ByteSpan bytes, engine::ByteReader& reader) {
    ConfigTable<Row>::template ReloadByBytes<Made>(bytes);
    ConfigTable<Row>::template Reload<Made>("");
    Row::template FromBytes<Made>(reader);
};
// Every table but the text table may be read into a type of the caller's.
static_assert(LoadsRowsAs<SampleTemplate, RicherSample> && LoadsRowsAs<StringTemplate, StringTemplate>);
// The text table passes with its own row type just above, so it is the other type that is refused
// here and not the calls themselves.
static_assert(!LoadsRowsAs<StringTemplate, RicherText>);

engine::Bytes Written(const ORVIK::IRawData& data) {
    engine::ByteWriter writer;
    data.WriteToStream(writer);
    return writer.Take();
}

class Tables : public support::EngineTest {
protected:
    Tables() {
        // The folder has to be set before the resources are opened from it.
        engine::AppFolders().readOnly = support::BuildFolder() / "data";
        engine::Resources().OpenBuiltIn();
    }

    static engine::Bytes Shipped(const std::string& name) {
        return engine::ToBytes(engine::Resources().Load<engine::DataAsset>(name)->Data());
    }
};

TEST_F(Tables, ReadAndWriteTheStreamFormat) {
    engine::Bytes padded = OneRow;
    padded.push_back(9);
    Samples::ReloadByBytes(padded);
    // The extra 9 at the end is ignored and isn't written back.
    EXPECT_EQ(RowOf<SampleTemplate>("ab")->count, 7);
    EXPECT_EQ(RowOf<SampleTemplate>("ab")->times, std::vector{1.5f});
    EXPECT_EQ(Written(Samples::Required()), OneRow);

    struct Richer : SampleTemplate {};
    // Byte 6 is the 'b' of the key. 0xFF can't occur in UTF-8, so it is read as the replacement
    // character U+FFFD and the load still succeeds. The old key is gone afterwards, because a load
    // replaces the rows and doesn't add to them.
    padded[6] = 0xFF;
    Samples::ReloadByBytes<Richer>(padded);
    EXPECT_TRUE(std::dynamic_pointer_cast<const Richer>(RowOf<SampleTemplate>("a\uFFFD")));
    EXPECT_THROW(RowOf<SampleTemplate>("ab"), std::out_of_range);
}

TEST_F(Tables, AFailedLoadLeavesTheTableAsItWas) {
    // Nothing may have been loaded before this point: a table left by another test in the same
    // process would make the check fail.
    EXPECT_EQ(Samples::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Config/SampleTemplateByte not be FOUND!"));

    Samples::ReloadByBytes(OneRow);
    Samples::ReloadByBytes({});
    EXPECT_TRUE(log.Contains("Error bytes data!"));
    std::vector<std::pair<std::string, engine::Bytes>> cases;
    // Each case changes a single byte of the good stream, and its name tells value and place, such
    // as "127 at 3". Empty bytes are logged instead, without a throw.
    for (const auto& [at, value] : {std::pair(0, 2), {3, 0x7F}, {3, 0x80}, {4, 0x7F}, {14, 0x7F}}) {
        engine::Bytes& damaged = cases.emplace_back(fmt::format("{} at {}", value, at), OneRow).second;
        damaged[at] = static_cast<std::uint8_t>(value);
    }
    for (const auto& [name, damaged] : cases) {
        EXPECT_THROW(Samples::ReloadByBytes(damaged), engine::FormatError) << name;
        EXPECT_EQ(Written(Samples::Required()), OneRow);
    }
    EXPECT_GT(support::CountRefusedDamage(Shipped(MapTemplateByte::AssetName()),
                                          [](engine::ByteSpan bytes) { MapTemplateByte::ReloadByBytes(bytes); }),
              0);
}

TEST_F(Tables, AKeyTwiceLoadsButFailsTheLookupsByKey) {
    engine::Bytes twice = OneRow;
    twice[0] = 2;
    twice.insert(twice.end(), OneRow.begin() + 4, OneRow.end());
    Samples::ReloadByBytes(twice);
    EXPECT_EQ(Samples::Required().Arr().size(), 2u);
    // The order of the checks counts: the first lookup reports the repeated key, and the later
    // ones throw out_of_range. Loading good bytes again repairs the lookups.
    EXPECT_THROW(FindRow<SampleTemplate>("ab"), engine::FormatError);
    EXPECT_THROW(FindRow<SampleTemplate>("ab"), std::out_of_range);
    EXPECT_THROW(Samples::Required().Lis(), std::out_of_range);
    Samples::ReloadByBytes(OneRow);
    EXPECT_EQ(RowOf<SampleTemplate>("ab")->count, 7);
}

TEST_F(Tables, ALoadKeyAddsAMap) {
    Samples::ReloadByBytes(OneRow, "extra");
    // Lookups use "english" until customKey names another, so they fail once that map is unloaded,
    // although the one under "extra" is still there.
    Samples::Required().Unload("english");
    EXPECT_THROW(FindRow<SampleTemplate>("ab"), std::out_of_range);
    ORVIK::ConfigConstants::customKey = "extra";
    EXPECT_TRUE(FindRow<SampleTemplate>("ab"));
}

TEST_F(Tables, EveryShippedTableRewritesByteForByte) {
    ForEachTable([]<class Row>() {
        using Table = ConfigTable<Row>;
        // Nothing loads the tables beforehand, so Required has to do it. A column left out or in
        // the wrong order would show up as different bytes.
        EXPECT_EQ(Written(Table::Required()), Shipped(Table::AssetName())) << Table::AssetName();
    });
}

}  // namespace
}  // namespace torvane
