/*
 * Drives IOSystem over a disk that can be made to fail after a chosen number of operations, and
 * checks what a later read finds. The fixture installs DyingDisk as the engine's file operations
 * and keeps a pointer to it, so a test sets stepsLeft or freeMegabytes, calls io, then looks at
 * the file, the error or the counters. The tagged values need no fixture and go through memory,
 * once in each direction.
 */
#include "base/io/io_system.hpp"

#include "base/io/disk_utility.hpp"
#include "base/io/io_utils.hpp"
#include "support/engine_test.hpp"

namespace ORVIK::IO {
namespace {

using engine::AsBytes;
using engine::AsText;
using engine::Path;

/// Dies in the middle of one operation, and does nothing after it.
struct DyingDisk final : engine::FileOperations {
    std::error_code Write(const Path& file, engine::ByteSpan content) override {
        // The write that meets stepsLeft at 0 leaves half of its content behind: "middle" becomes
        // "mid". Step then takes the count to -1, so later writes fail without leaving anything.
        if (stepsLeft == 0) FileOperations::Write(file, content.first(content.size() / 2));
        return Step() ? FileOperations::Write(file, content) : Dead();
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        return Step() ? FileOperations::Rename(from, to) : Dead();
    }
    std::error_code Remove(const Path& path) override { return Step() ? FileOperations::Remove(path) : Dead(); }
    std::error_code Flush(const Path&) override { return Step() ? std::error_code() : Dead(); }
    // Costs no step, so measuring does not shift the point at which the disk dies.
    std::error_code FreeSpace(const Path&, std::uint64_t& byteCount) override {
        ++measurements;
        byteCount = freeMegabytes << 20;
        return {};
    }

    bool Step() { return stepsLeft-- > 0; }
    static std::error_code Dead() { return std::make_error_code(std::errc::io_error); }

    int stepsLeft = 1000;
    std::uint64_t freeMegabytes = 1000;
    int measurements = 0;
};

class IOSystemTest : public support::EngineTest {
protected:
    IOSystemTest() { engine::SetFileOperations(disk); }

    std::shared_ptr<DyingDisk> disk = std::make_shared<DyingDisk>();
    IOSystem& io = *Velmora::GameArchitecture::Interface().GetSystem<IOSystem>();
    Path file = folder.Path() / "save";
};

TEST_F(IOSystemTest, TwoWritesInterruptedAnywhereLeaveOneWholeContent) {
    const auto write = [&](std::string_view text, int steps) {
        disk->stepsLeft = steps;
        const bool written = static_cast<bool>(io.SafeWriteAllBytes(file, AsBytes(text)));
        // The disk works again before the next call, so a following read is not cut short as well.
        disk->stepsLeft = 1000;
        return written;
    };
    constexpr int EnoughSteps = 24;
    for (int first = 0; first <= EnoughSteps; ++first) {
        for (int second = 0; second <= EnoughSteps; ++second) {
            // Also shows that 24 steps carry a whole write through, whatever the last round left
            // behind.
            ASSERT_TRUE(write("oldest", EnoughSteps));
            const bool firstWritten = write("middle", first);
            const bool secondWritten = write("newest", second);
            const ReadOutcome read = io.SafeReadAllBytes(file);

            std::vector<std::string_view> allowed = {"newest", "middle", "oldest"};
            // A write that reported failure may still have taken effect, so its text stays
            // allowed. One that reported success rules out the older texts: with only the first
            // written, "newest" and "middle" remain.
            allowed.resize(secondWritten ? 1 : firstWritten ? 2 : 3);
            ASSERT_THAT(AsText(read.bytes), testing::AnyOfArray(allowed)) << first << ' ' << second;
        }
    }
}

TEST_F(IOSystemTest, AStrayBackupIsNeverTakenForTheFile) {
    for (int steps = 0; steps <= 24; ++steps) {
        for (const char* companion : {"", ".temp", ".lock", ".succeed"})
            std::filesystem::remove(Path(file) += companion);
        support::WriteText(Path(file) += ".bak", "stray");
        disk->stepsLeft = steps;
        static_cast<void>(io.SafeWriteAllBytes(file, AsBytes("new")));
        disk->stepsLeft = 1000;
        EXPECT_NE(AsText(io.SafeReadAllBytes(file).bytes), "stray") << steps;
    }
}

TEST_F(IOSystemTest, AFullDiskIsMeasuredAndReportedOnceAFrame) {
    int events = 0;
    io.RegisterEvent<IOEvents::DiskFull>([&] { ++events; });
    // 300 MB free counts as full and 301 as enough. The content is empty, so its size plays no
    // part.
    disk->freeMegabytes = 300;
    EXPECT_THROW(io.WriteAllBytes(file, {}), IOError);
    EXPECT_EQ(io.SafeWriteAllBytes(file, {}).error->what(), "磁盘已满: " + file.string());
    // Both writes fail within one frame and share one measurement and one event.
    EXPECT_EQ(std::pair(events, disk->measurements), std::pair(1, 1));

    disk->freeMegabytes = 301;
    Tick();
    EXPECT_TRUE(io.IsDiskEnough());
    // A need equal to the free space is not met: 301 MB are asked for and 301 MB are free.
    EXPECT_FALSE(DiskUtility().IsDiskEnough(301 << 20));
}

TEST_F(IOSystemTest, AMoveSaysWhyItFailed) {
    const Path other = folder.Path() / "other";
    EXPECT_EQ(io.SafeMoveFile(file, other, true).error->what(), "路径不存在：" + file.string());
    io.WriteAllBytes(file, AsBytes("a"));
    io.WriteAllBytes(other, AsBytes("b"));
    EXPECT_EQ(io.SafeMoveFile(file, other, false).error->what(), "文件已存在：" + other.string());
    EXPECT_TRUE(io.SafeMoveFile(file, other, true));
    EXPECT_EQ(support::ReadText(other), "a");
    EXPECT_TRUE(IOSystem::IsFileAccessibleAsync(other).get());
    EXPECT_FALSE(IOSystem::IsFileAccessible(file));
}

TEST(IOUtils, WritesEachValueBehindItsTag) {
    using namespace std::string_literals;
    // A tag is a length byte and a type name; numbers follow in little-endian order, so 1.5f,
    // which is 0x3FC00000, ends in 00 00 C0 3F. The count of char[] is in characters, not UTF-8
    // bytes: 2 for a text of four bytes. The s suffix keeps the zeros, at which a plain literal
    // would end.
    const std::pair<TaggedValue, std::string> cases[] = {{true, "\4bool\1"},
                                                         {std::int16_t{-2}, "\5short\xFE\xFF"},
                                                         {1.5f, "\5float\0\0\xC0\x3F"s},
                                                         {U'é', "\4charé"},
                                                         {"hi"s, "\6string\2hi"},
                                                         {engine::Bytes{7}, "\6byte[]\1\0\0\0\7"s},
                                                         {U"中a"s, "\6char[]\2\0\0\0中a"s}};
    for (const auto& [value, bytes] : cases) {
        engine::ByteWriter writer;
        IOUtils::Write(writer, value);
        EXPECT_EQ(AsText(writer.Data()), bytes);
        engine::ByteReader reader(AsBytes(bytes));
        EXPECT_EQ(IOUtils::ReadObject(reader), value);
    }
    engine::ByteReader unknown(AsBytes("\4list!"));
    EXPECT_EQ(IOUtils::ReadObject(unknown), TaggedValue());
}

}  // namespace
}  // namespace ORVIK::IO
