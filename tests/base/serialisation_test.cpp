/*
 * Checks the binary record format, the simple file serialisers, the helpers that turn text into
 * numbers, and the loading of nested fields. Round trips with good data stand next to malformed
 * input, which pins whether a failure throws, is logged or just gives an empty result. The
 * fixture's folder takes the files and its log shows what was reported.
 */
#include "base/extensions/number_extensions.hpp"
#include "base/samples/inspector_samples.hpp"
#include "base/serialisation/binary_object.hpp"
#include "base/serialisation/simple_serialisers.hpp"
#include "base/text/string_utils.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {
namespace {

using namespace AssetBundleBrowser;
using namespace BinaryExtensions;
using engine::Bytes;
using SerialisationTest = support::EngineTest;

// Says only how one colour is written and read; the count in front of the items comes from the
// base. ReadItem appends, so items must arrive in order.
struct Palette final : BinaryList<engine::Color32> {
    void WriteItem(const engine::Color32& item, ByteWriter& writer) const override { WriteTo(item, writer); }
    void ReadItem(int, ByteReader& reader) override { Value().push_back(ReadColor32(reader)); }
};

TEST_F(SerialisationTest, RecordsNestAndAForgedCountRunsOutOfData) {
    std::vector<Palette> palettes(1);
    palettes[0].SetValue({{1, 2, 3, 4}});
    ByteWriter writer;
    WriteTo(palettes, writer);
    // Counts are four bytes, lowest first: one palette, one colour in it, then the colour itself.
    EXPECT_EQ(writer.Data(), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4}));
    ByteReader reader(writer.Data());
    EXPECT_EQ(ReadArray<Palette>(reader).at(0).Value(), palettes[0].Value());
    EXPECT_EQ(BinaryObject<Palette>::FromRawBytes(palettes[0].ToBytes()).Value(), palettes[0].Value());

    ByteWriter vectors;
    WriteTo(engine::Vec4(1, 2, 3, 4), vectors);
    ByteReader halves(vectors.Data());
    // A Vec4 is written as four floats in a row, so a Vec2 read from its start is x and y.
    EXPECT_EQ(ReadVector2(halves), engine::Vec2(1, 2));

    // The first four bytes are the count, here 2147483647 and -1. Reading an array throws for
    // both, while reading a byte block settles for what follows the count: one byte and none.
    for (const Bytes& forged : {Bytes{255, 255, 255, 127, 1}, Bytes{255, 255, 255, 255}}) {
        ByteReader list(forged), block(forged);
        EXPECT_THROW(ReadArray(list, ReadRect), engine::FormatError);
        EXPECT_EQ(ReadBytes(block).size(), forged.size() - 4);
    }
}

TEST_F(SerialisationTest, SimpleSerialisersAnswerFailuresWithNothing) {
    using Scores = std::map<std::string, int>;
    Scores scores = {{"a", 1}};
    const engine::Path binary = folder.Path() / "new/b", json = folder.Path() / "new/j";
    EXPECT_FALSE(SimpleJsonReader::ReadFromFile<Scores>(json));
    ASSERT_TRUE(SimpleBinarySerializer::WriteToFileByte(scores, binary) && SimpleJsonWriter::WriteToFile(scores, json));
    EXPECT_EQ(support::ReadText(json), R"({"a":1})");
    EXPECT_EQ(SimpleJsonReader::ReadFromFile<Scores>(json), scores);
    EXPECT_EQ(SimpleBinarySerializer::ReadFromFileByte<Scores>(binary), scores);
    EXPECT_FALSE(SimpleBinarySerializer::ReadFromFileByte<int>(binary));
    EXPECT_FALSE(SimpleBinarySerializer::ReadFromFileByte<Scores>(json, false));
    // The missing file and both failed binary reads were silent.
    EXPECT_TRUE(log.Take().empty());

    EXPECT_FALSE(SimpleJsonReader::ReadFromString(scores, R"({"a": "text"})"));
    EXPECT_FALSE(SimpleJsonReader::ReadFromFile(scores, binary));
    // A failed read into an existing object leaves its old content in place, and each of the two
    // failures is logged once.
    EXPECT_EQ(scores.at("a"), 1);
    EXPECT_EQ(log.Take().size(), 2u);
}

TEST_F(SerialisationTest, NumbersAreReadInEveryStyle) {
    // Brackets or a trailing minus make a number negative. An exponent is fine as long as the
    // result is whole, so 1.5e1 gives 15 while 1.5 is refused; 3e9 is more than an int can hold.
    const std::pair<const char*, std::optional<int>> cases[] = {{"(1,000)", -1000}, {" 12- ", -12}, {"¤+1.5e1", 15},
                                                                {"1.5", {}},        {"--1", {}},    {"3e9", {}},
                                                                {"nan", {}},        {"", {}}};
    for (const auto& [text, number] : cases) {
        // Starts at 7 to show that a failed parse writes 0 instead of leaving the variable alone.
        int parsed = 7;
        EXPECT_EQ(StringUtils::TryParseInt(text, parsed), number.has_value()) << text;
        EXPECT_EQ(parsed, number.value_or(0)) << text;
    }
    EXPECT_THAT(Extensions::ToFloatArray("1.5;2", ";,"), testing::ElementsAre(1.5f, 2));
    // The empty part between the two commas is neither skipped nor read as 0.
    EXPECT_THROW(Extensions::ToIntArray("1,,2", ','), engine::FormatError);
    EXPECT_EQ(Extensions::GetOrvikDateString(engine::CalendarTime(std::chrono::seconds(1706745605))), "20240201000005");
}

TEST_F(SerialisationTest, TheSamplesLoadNestedAndInheritedFields) {
    // class1 is reached through a pointer, so loading has to create that object before it can fill
    // the levels below.
    const auto& sample = Spawn("{name: a, NestedSample: {class1: {class2: {class3: {intList: [4]}}}}}")
                             .Require<Runtime::Samples::NestedSample>();
    EXPECT_THAT(sample.class1->class2.class3.intList, testing::ElementsAre(4));
}

}  // namespace
}  // namespace ORVIK
