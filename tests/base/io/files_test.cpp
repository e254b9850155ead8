/*
 * Checks the file, archive, checksum and cipher helpers on real files in a test folder. The
 * fixture fills src with a small sample tree, and many tests act on it and then compare whole
 * trees, so that a file too many is noticed as well as one too few. Shared formats are checked
 * against zip, unzip, xz, iconv and openssl, which have to be installed. Other tests provoke
 * failures with damaged archives, links, a file size limit and folders that contain their own
 * target. Asynchronous calls report through callbacks, so their routines are run or their results
 * awaited before comparing.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include "base/crypt/crypt_utils.hpp"
#include "base/extensions/folder_extensions.hpp"
#include "base/io/file_helper.hpp"
#include "base/io/io_error.hpp"
#include "base/io/property_list.hpp"
#include "base/io/text_files.hpp"
#include "base/io/url_files.hpp"
#include "base/io/zip_helper.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/platform/http.hpp"
#include "support/engine_test.hpp"
#include "support/loopback/loopback_server.hpp"

namespace ORVIK {
namespace {

namespace fs = std::filesystem;
using namespace AssetBundleBrowser::FileHelper;
using namespace CryptUtils;
using engine::AsBytes;
using engine::AsText;
using Tree = std::map<std::string, std::string>;

class FilesTest : public support::EngineTest {
protected:
    // Member initializers run before this body, so sample is filled by now although it's declared
    // last.
    FilesTest() {
        for (const auto& [name, text] : sample) support::WriteText(At("src") / name, text);
    }

    engine::Path At(std::string_view path) const { return folder.Path() / path; }

    /// Runs another program in the test's folder.
    void Shell(std::string_view command) const {
        // The folder is quoted, so its path may hold spaces but no single quote. A failed ASSERT
        // leaves just this method, and the calling test goes on.
        ASSERT_EQ(std::system(fmt::format("cd '{}' && {}", folder.Path().string(), command).c_str()), 0) << command;
    }

    Tree TreeOf(std::string_view path) const {
        Tree tree;
        for (const auto& entry : fs::recursive_directory_iterator(At(path))) {
            // Folders aren't recorded and links to them aren't entered, so an empty folder leaves
            // no trace in a tree.
            if (entry.is_regular_file())
                tree[entry.path().lexically_relative(At(path))] = support::ReadText(entry.path());
        }
        return tree;
    }

    static Tree Contents(const std::vector<ZipHelper::MemoryFile>& files) {
        Tree tree;
        for (const auto& file : files) tree[file.name] = AsText(file.Content());
        return tree;
    }

    static std::vector<ZipHelper::MemoryFile> Unzipped(engine::ByteSpan archive) {
        std::istringstream stream(std::string(AsText(archive)));
        return ZipHelper::UnzipStream(stream);
    }

    // A long text that packs well, an empty file, and a folder with the same name as its parent,
    // which would show a prefix that is removed twice.
    const Tree sample = {{"a.txt", std::string(5000, 'a')}, {"a.meta", ""}, {"src/b.txt", "bee"}};
};

TEST_F(FilesTest, ZipsAreExchangedWithOtherPrograms) {
    Shell("cd src && zip -qr ../theirs.zip .");
    ZipHelper::UnzipFile(At("theirs.zip"), At("one/"));
    EXPECT_EQ(TreeOf("one"), sample);
    // The target is put in front of the entry names as plain text, so without a slash at its end
    // "one" is glued to them.
    ZipHelper::UnzipFile(At("theirs.zip"), At("glued/one"));
    EXPECT_EQ(TreeOf("glued"), (Tree{{"onea.txt", sample.at("a.txt")}, {"onea.meta", ""}, {"onesrc/b.txt", "bee"}}));

    ZipHelper::CreateZip(At("src"), At("ours.zip"));
    Shell("unzip -q ours.zip -d two");
    EXPECT_EQ(TreeOf("two"), sample);

    // Unpacked streams stand at their end, and still pack their whole content.
    std::ifstream theirs(At("theirs.zip"), std::ios::binary);
    const auto inMemory = ZipHelper::UnzipStream(theirs);
    EXPECT_EQ(Contents(inMemory), sample);
    EXPECT_EQ(inMemory.at(0).stream->tellg(), sample.at(inMemory.at(0).name).size());
    std::stringstream packed;
    ZipHelper::CreateZip("", inMemory, packed);
    EXPECT_EQ(Contents(ZipHelper::UnzipStream(packed)), sample);
    std::stringstream empty;
    ZipHelper::CreateZip(At("temporary"), empty);
    EXPECT_TRUE(ZipHelper::UnzipStream(empty).empty());
    const ZipHelper::MemoryFile repeating{"src/src/b"};
    // The prefix is taken off once, so the second src stays.
    EXPECT_EQ(Unzipped(ZipHelper::CreateZip("src/", {&repeating, 1})).at(0).name, "src/b");

    // One archive from a folder, a list of paths and files in memory.
    ZipHelper::rootPath = (At("src") / "").string();
    std::stringstream mixedArchive;
    ZipHelper::ZipStream mixed(mixedArchive);
    // The folder and list forms name their entries relative to the shared rootPath, so it has to
    // be set before them, with its closing slash. Files in memory keep the names they carry.
    ZipHelper::CreateZipFiles(At("src/src"), mixed);
    const engine::Path listed[] = {At("src/a.meta")};
    ZipHelper::CreateZipFiles(listed, mixed);
    ZipHelper::CreateZipFiles({&repeating, 1}, mixed);
    mixed.Finish();
    std::vector<std::string> names;
    for (const auto& entry : ZipHelper::UnzipStream(mixedArchive)) names.push_back(entry.name);
    EXPECT_THAT(names, testing::ElementsAre("src/b.txt", "a.meta", "src/src/b"));
}

TEST_F(FilesTest, NoZipEntryLeavesItsFolderAndDamageIsNoticed) {
    const ZipHelper::MemoryFile escaping{"a/../../escaped", engine::Bytes(100, 1)};
    engine::Bytes archive = ZipHelper::CreateZip("", {&escaping, 1});
    // Copies the archive before the bit below is flipped, so this read fails because of the name
    // and not because of damage.
    std::istringstream escapingArchive(std::string(AsText(archive)));
    EXPECT_THROW(ZipHelper::UnzipStream(escapingArchive, At("out/")), IO::IOError);
    EXPECT_FALSE(fs::exists(At("escaped")));

    constexpr std::size_t EntryHeaderSize = 30;
    // An entry begins with a fixed header of 30 bytes and then its name, here 15 long, so 30 + 15
    // + 1 = 46 is the second byte after the name.
    archive[EntryHeaderSize + escaping.name.size() + 1] ^= 0x10;
    EXPECT_THROW(Unzipped(archive), IO::IOError);
}

TEST_F(FilesTest, AnUnpackThatCantWriteAFileLeavesTheOldOneWhole) {
    const ZipHelper::MemoryFile manifest{"manifest", engine::Bytes(200'000, 'n')};
    std::istringstream archive(std::string(AsText(ZipHelper::CreateZip("", {&manifest, 1}))));
    support::WriteText(At("out/manifest"), "old");
    {
        // Files may grow to half the entry, as on a disk that fills up under the unpacking.
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit before = limit;
        // Lowering just the soft limit lets the process raise it again afterwards.
        limit.rlim_cur = 100'000;
        // Going over the limit raises SIGXFSZ, which ends the process by default. When it's
        // ignored, the write fails with an error that the unpacking can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        EXPECT_THROW(ZipHelper::UnzipStream(archive, At("out/")), IO::IOError);
        // Put back before anything else is written, as both settings hold for the whole process.
        // The check above is an EXPECT, so its failure still gets here.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
    // Compared as a bool, so that a failure prints the file's size and not its long content.
    EXPECT_TRUE(support::ReadText(At("out/manifest")) == "old") << fs::file_size(At("out/manifest")) << " bytes";
}

TEST_F(FilesTest, ZippingCopyingAndMeasuringAFolderLeaveOutLinksToFolders) {
    fs::create_directory_symlink(At("src"), At("src/src/up"));
    std::stringstream zipped;
    ZipHelper::CreateZip(At("src"), zipped);
    EXPECT_EQ(ZipHelper::UnzipStream(zipped).size(), sample.size());
    EXPECT_TRUE(CopyDirectoryAllChildren(At("src"), At("copy")));
    EXPECT_EQ(TreeOf("copy"), sample);
    // The link leads back up, so following it would never end.
    EXPECT_EQ(GetAllFileSize(At("src")), GetAllFileSize(At("copy")));
}

TEST_F(FilesTest, DeletingAFolderNeverFollowsLinks) {
    fs::create_directories(At("doomed"));
    fs::create_directory_symlink(At("src"), At("doomed/link"));
    fs::create_directory_symlink(At("src"), At("link"));
    Extensions::DeleteDirectory(At("doomed"));
    // The slash at the end makes the path lead into src, yet it's the link that has to go.
    Extensions::DeleteDirectory(At("link/"));
    // exists follows links, and src is still there, so false means that the link itself is gone.
    EXPECT_FALSE(fs::exists(At("doomed")) || fs::exists(At("link")));
    EXPECT_EQ(TreeOf("src"), sample);
}

TEST_F(FilesTest, MovesAndCopiesRefuseToSwallowTheirSource) {
    for (const char* target : {"src", "src/inner", "."}) {
        // A move throws where the copies return false. "." is refused as well, because it's the
        // folder that holds src.
        EXPECT_THROW(Extensions::MoveDirectory(At("src"), At(target)), IO::IOError) << target;
        EXPECT_FALSE(CopyDirectoryToFlatFolder(At("src"), At(target))) << target;
    }
    EXPECT_FALSE(CopyDirectoryAllChildren(At("src"), At("src/inner")));
    EXPECT_FALSE(CopyDirectoryAllChildren(At("missing"), At("copy")));
    // With a slash at its end, the source is still the folder, and its files don't move onto themselves.
    Extensions::MoveDirectory(At("src").string() + "/", At("src2"));
    EXPECT_EQ(TreeOf("src2"), sample);
    EXPECT_FALSE(fs::exists(At("src")));
    // With a space at its end, the source is still the folder that was moved, and a folder whose name does end in a
    // space is another one, which keeps what it holds.
    support::WriteText(At("src2 /other.txt"), "other");
    Extensions::MoveDirectory(At("src2").string() + " ", At("src3"));
    EXPECT_EQ(TreeOf("src3"), sample);
    EXPECT_FALSE(fs::exists(At("src2")));
    EXPECT_EQ(TreeOf("src2 "), (Tree{{"other.txt", "other"}}));
}

TEST_F(FilesTest, CopiesSkipWhatTheyAreToldTo) {
    const std::vector<std::string> meta = {".meta"};
    WriteTextToFile(At("copy/a.txt"), "kept");
    std::vector<engine::Path> copied;
    EXPECT_TRUE(
        CopyDirectoryAllChildren(At("src"), At("copy"), meta, {}, false, [&](auto path) { copied.push_back(path); }));
    // a.txt was there before and overwriting is off, so it keeps its text and isn't reported to
    // the callback.
    EXPECT_EQ(TreeOf("copy"), (Tree{{"a.txt", "kept"}, {"src/b.txt", "bee"}}));
    EXPECT_EQ(copied, std::vector{At("copy/src/b.txt")});

    EXPECT_TRUE(CopyDirectoryToFlatFolder(At("src"), At("copy"), meta));
    // The flat copy empties its target first, as the earlier src/b.txt is gone, and joins folder
    // and file names with an underscore.
    EXPECT_EQ(TreeOf("copy"), (Tree{{"a.txt", sample.at("a.txt")}, {"src_b.txt", "bee"}}));
    // The size counts whole units of 1024 bytes: 5000 + 3 = 5003 bytes give 4.
    EXPECT_EQ(GetAllFileSize(At("copy")), 4);
    EXPECT_TRUE(DeleteFiles(At("copy"), "a.txt"));
    // With the directory flag the subfolders are spared, and just the files directly in src go.
    DeleteAllChild(At("src"), {.directory = true});
    EXPECT_EQ(TreeOf("src"), (Tree{{"src/b.txt", "bee"}}));

    // Braces in a name are kept as they are, and 7 is padded to 3 digits.
    EXPECT_EQ(CreateFileName("{img}_", 7, ".png", 3), "{img}_007.png");
    EXPECT_EQ(AbsoluteToRelativePath("C:/proj", "C:\\proj\\a\\b.txt"), "a/b.txt");
}

TEST_F(FilesTest, ACopyTakesAFoldersFilesBeforeItsFoldersAndTheirAccessRights) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    support::WriteText(At("src/z.txt"), "zed");
    // A copied folder that took these rights at once would refuse its own files, so the rights
    // have to come last.
    fs::permissions(At("src/src"), readOnly);
    std::vector<std::string> copied;
    // Checked by the mode bits, not by trying a write, so that a run with every right still sees a folder that was
    // made read-only before its files went in.
    std::vector<std::string> closedFolders;
    const auto note = [&](const engine::Path& path) {
        copied.push_back(path.lexically_relative(At("copy")));
        const fs::perms rights = fs::status(path.parent_path()).permissions();
        if ((rights & fs::perms::owner_write) == fs::perms::none) closedFolders.push_back(copied.back());
    };
    const std::vector<std::string> meta = {".meta"};
    EXPECT_TRUE(CopyDirectoryAllChildren(At("src"), At("copy"), meta, {}, true, note));
    // The files of a folder come in the order that the file system lists them, and before its folders.
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_THAT(std::vector(copied.begin(), copied.begin() + 2), testing::UnorderedElementsAre("a.txt", "z.txt"));
    EXPECT_EQ(copied.back(), "src/b.txt");
    EXPECT_THAT(closedFolders, testing::IsEmpty());
    EXPECT_EQ(TreeOf("copy"), (Tree{{"a.txt", sample.at("a.txt")}, {"src/b.txt", "bee"}, {"z.txt", "zed"}}));
    EXPECT_EQ(fs::status(At("copy/src")).permissions(), readOnly);
    // Files in a folder without write permission can't be deleted, so the rights are given back
    // for a later removal.
    for (const char* folder : {"src/src", "copy/src"}) fs::permissions(At(folder), fs::perms::owner_all);
}

TEST_F(FilesTest, ReadsTextsFromPathsAndUrlsButNoErrorPage) {
    // The text starts with a byte order mark, which the readers drop, and the name holds a #,
    // which a URL would take for the start of its fragment.
    support::WriteText(At("read-only/a #1.txt"), "\uFEFFhé");
    const support::LoopbackServer missing(support::LoopbackServer::Always("Not found", 404));
    EXPECT_EQ(ReadStreamingAssetsFileAllText("a #1.txt"), "hé");
    EXPECT_EQ(ReadFileAllText(engine::FileUrl(At("read-only/a #1.txt"))), "hé");
    EXPECT_EQ(ReadFileAllText(missing.Url()), "");

    std::vector<std::string> texts;
    for (const std::string& path : {At("src/src/b.txt").string(), missing.Url(), At("none").string()}) {
        Run(ReadFileAllText(path, [&](const std::string& text) { texts.push_back(text); }));
    }
    // The failed download calls back with an empty text, whereas the missing file is just logged,
    // so three paths give two texts.
    EXPECT_THAT(texts, testing::ElementsAre("bee", ""));
    EXPECT_EQ(log.Count("File not exist at: "), 1);

    Shell("printf 'h中😀' | iconv -f utf-8 -t utf-16le >wide");
    // The emoji takes two UTF-16 units, so the 3 characters fill 8 bytes. iconv writes no byte
    // order mark for utf-16le, and EncodeText has to agree.
    EXPECT_EQ(ReadFileAllText(At("wide"), TextEncoding::Utf16), "h中😀");
    EXPECT_EQ(EncodeText("h中😀", TextEncoding::Utf16), IO::ReadAllBytes(At("wide")));
}

TEST_F(FilesTest, ReadsPicturesAndPropertyListsOfTheReadOnlyFolder) {
    const engine::Bitmap picture({3, 2}, {1, 2, 3, 255});
    WriteBytesToFile(At("temporary/p.png"), picture.ToPng());
    Run(CopyStreamingAssetsToFile(At("temporary/p.png"), At("read-only/p.png")));
    EXPECT_EQ(ReadStreamingAssetsTexture("p.png")->ReadPixels(), picture);
    // A path that already holds "///" but names no scheme is copied as a file, and a missing one is told by its name.
    const std::string plain = At("temporary").string() + "///p.png";
    SyncCopyStreamingAssetsToFile(plain, At("copied/sync.png"));
    Run(CopyStreamingAssetsToFile(plain, At("copied/routine.png")));
    EXPECT_EQ(IO::ReadAllBytes(At("copied/sync.png")), picture.ToPng());
    EXPECT_EQ(IO::ReadAllBytes(At("copied/routine.png")), picture.ToPng());
    SyncCopyStreamingAssetsToFile(plain + "x", At("copied/none.png"));
    Run(CopyStreamingAssetsToFile(plain + "x", At("copied/none.png")));
    EXPECT_EQ(log.Count("Not exist: " + plain + "x"), 2);
    EXPECT_FALSE(engine::FileExists(At("copied/none.png")));

    support::WriteText(At("read-only/p.plist"), R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>a</key><array><integer>-3</integer><true/><string>x &amp; y</string></array></dict></plist>)");
    EXPECT_THAT(engine::ValueAs<std::vector<std::string>>(ReadStreamingAssetsPlist("p.plist").At("a")),
                testing::ElementsAre("-3", "true", "x & y"));
    // The root is a dictionary, so reading it as an array throws. A file that is no picture gives
    // a null texture instead of an exception.
    EXPECT_THROW(ReadStreamingAssetsPlistArray("p.plist"), engine::FormatError);
    EXPECT_THROW(ReadStreamingAssetsPlist("p.png"), engine::FormatError);
    EXPECT_FALSE(ReadStreamingAssetsTexture("p.plist"));
}

TEST_F(FilesTest, TheAppsFoldersAreTakenOnceTheProgramHasSetThem) {
    namespace Platform = AssetBundleBrowser::Platform;
    const engine::Folders set = engine::AppFolders();
    engine::AppFolders() = {};
    // An empty path isn't kept, so the folder that is set next is still taken.
    EXPECT_TRUE(Platform::PersistentDataPath().empty());
    engine::AppFolders() = set;
    EXPECT_EQ(GetWritableFolderPath("saves"), set.persistent / "saves");
    engine::AppFolders() = {At("elsewhere"), At("elsewhere"), {}};
    // The persistent path was taken above and stays when AppFolders changes. The read-only one is
    // first asked for here and gives the new folder.
    EXPECT_EQ(std::pair(Platform::PersistentDataPath(), Platform::StreamingAssetsPath()),
              std::pair(set.persistent, At("elsewhere")));
    EXPECT_EQ(Platform::PERSISTENT_DATA_PATH, set.persistent);

    // A new game in the same process takes the folders anew.
    Restart();
    EXPECT_TRUE(Platform::PERSISTENT_DATA_PATH.empty());
    EXPECT_EQ(Platform::StreamingAssetsPath(), engine::AppFolders().readOnly);
}

TEST_F(FilesTest, ChecksumsHaveTheirPublishedValues) {
    WriteTextToFile(At("digits"), "123456789");
    EXPECT_EQ(GetFileCrc(At("digits")), 0xCBF43926);
    // The same sum as a signed number: 0xCBF43926 is 3421780262, and less 2^32 that is -873187034.
    EXPECT_EQ(CRC32FromFile(At("digits")), -873187034);
    EXPECT_EQ(CRC32Base64("abc"), "wkEkNQ==");
    EXPECT_EQ(Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(FilesTest, LzmaFilesAreExchangedWithOtherPrograms) {
    for (const char* name : {"src/a.txt", "src/a.meta"}) {
        CompressFileLZMA(At(name), At("ours.lzma"));
        EXPECT_TRUE(IsLZMACompressFile(At("ours.lzma")));
        // cmp exits with an error if the contents differ, which Shell turns into a failure.
        Shell(fmt::format("xz --format=lzma -dc ours.lzma >plain && cmp plain {0} && xz --format=lzma -c {0} >theirs",
                          name));
        DecompressFileLZMA(At("theirs"), At("back"));
        EXPECT_EQ(support::ReadText(At("back")), support::ReadText(At(name)));
    }
}

TEST_F(FilesTest, AWorkerReportsItsOwnResultOrItsFailure) {
    CompressFileLZMA(At("src/a.txt"), At("cut"));
    // This leaves the 13-byte header and a little packed data, so unpacking starts and then runs
    // out of input.
    fs::resize_file(At("cut"), 20);
    // The workers may finish in any order, so the results are kept sorted, and a multiset also
    // shows one that is reported twice. nullopt stands for a failure.
    std::multiset<std::optional<std::string>> results;
    const auto keep = [&](const std::optional<std::string>& result) { results.insert(result); };
    Md5Asyn({'a'}, keep);
    Md5Asyn({'b'}, keep);
    CompressFileLZMAAsyn(At("src/a.txt"), At("packed"), "good", keep);
    DecompressFileLZMAAsyn(At("cut"), At("half"), "bad", keep);
    ASSERT_TRUE(WaitUntil([&] { return results.size() == 4; }));
    EXPECT_EQ(results, (decltype(results){Md5("a"), Md5("b"), "good", std::nullopt}));
    // The coders' keys are no digests.
    EXPECT_TRUE(lastMd5Value == Md5("a") || lastMd5Value == Md5("b")) << lastMd5Value;
    EXPECT_FALSE(fs::exists(At("half")));
}

TEST_F(FilesTest, CiphersAgreeWithOtherPrograms) {
    const std::string letters = "0123456789abcdefghijklmnopqrstuv";
    const std::tuple<const char*, int, int> cases[] = {
        {"des-ede-cbc", 16, 8}, {"des-ede3-cbc", 24, 8}, {"aes-128-cbc", 16, 16}, {"aes-256-cbc", 32, 16}};
    for (const auto& [cipher, keySize, ivSize] : cases) {
        // The iv starts at offset 5, so that it differs from the start of the key and a mix-up of
        // the two would show.
        const std::string key = letters.substr(0, keySize), iv = letters.substr(5, ivSize);
        // openssl takes the key and iv as hex digits, two to a byte.
        Shell(fmt::format("openssl enc -{} -K {:02x} -iv {:02x} -in src/src/b.txt -out theirs", cipher,
                          fmt::join(AsBytes(key), ""), fmt::join(AsBytes(iv), "")));
        const engine::Bytes theirs = IO::ReadAllBytes(At("theirs"));
        const bool aes = ivSize == 16;
        // The 3 bytes are padded to a full block of 8 or 16, so equal results show that the
        // padding agrees too.
        EXPECT_EQ((aes ? AESEncrypt : TripleDESEncrypt)(AsBytes("bee"), key, iv), theirs) << cipher;
        EXPECT_EQ(AsText((aes ? AESDecrypt : TripleDESDecrypt)(theirs, key, iv)), "bee") << cipher;
        EXPECT_EQ(Decrypt(Encrypt("héllo", key, iv, aes ? "T" : "C"), key, iv, aes ? "T" : "C"), "héllo");
    }
    EXPECT_THROW(EncryptT("x", "short", letters.substr(16)), std::invalid_argument);
    // The key and iv have valid lengths here, so it's the text that is refused: DecryptT expects
    // Base64.
    EXPECT_THROW(DecryptT("no Base64!", letters, letters.substr(16)), engine::FormatError);
}

}  // namespace
}  // namespace ORVIK
