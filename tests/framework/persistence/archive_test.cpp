/*
 * Checks that a save of several files takes effect as a whole or not at all, whatever interrupts
 * it. A faulty disk numbers the file operations and calls a hook before each, through which tests
 * make operations fail, kill a forked process or collect what a power cut could leave. What is
 * left is then handed to a new start of the game, whose archive repairs it. Prepare lays out the
 * files, Register starts the archive and with it the repair, and listeners for events of the
 * repair go in between. Further tests cover models, names and damaged folders.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "framework/persistence/archive_data_setting.hpp"
#include "framework/persistence/archive_manager.hpp"
#include "framework/persistence/faulty_disk.hpp"
#include "framework/persistence/file_prefs.hpp"

namespace {

using namespace OVLibraryGameData;
using engine::Path;
using support::FaultyDisk;
using testing::ElementsAre;
using Folder = std::map<std::string, std::string>;
using Step = SaveArchiveTestStep;
using Failure = SaveArchiveFailedType;

// The files start with the same text, so a save that took effect only in part shows up as a
// mixture.
const Folder OldFiles = {{"a.dat", "old"}, {"b.dat", "old"}, {"c.dat", "old"}};

// The text decides how writing goes: "unwritable" throws, and an empty one gives no bytes.
class NoteModel final : public ManagedModel<std::string> {
public:
    std::string GetModelName() const override { return "note"; }
    engine::Bytes ToBytes() override {
        // The text is read at once, so a model without one must not get this far.
        if (*serializer == "unwritable") throw std::runtime_error("no");
        return serializer->empty() ? engine::Bytes() : ManagedModel::ToBytes();
    }
    std::shared_ptr<std::string>& Text() { return serializer; }

private:
    void OnInit() override {}
};

// Gives the same single file whichever names are asked for.
class PagesModel final : public IManagedCollectionDataModel {
    void OnInit() override {}
    std::vector<SaveInfo> ToBytes(std::optional<std::span<const std::string>>) override { return {{"page", {'p'}}}; }
};

class Archive : public support::EngineTest {
protected:
    static Velmora::IArchitecture& Game() { return Velmora::GameArchitecture::Interface(); }

    /// A new run of the program on these files, up to the point where the archive would be registered.
    void Prepare(const Folder& files) {
        // The old game has to end before its files are taken away. The files are written before
        // the new disk exists, so they don't count among its operations.
        Restart();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const auto& [name, content] : files) support::WriteText(root / name, content);
        disk = std::make_shared<FaultyDisk>(root);
        engine::SetFileOperations(disk);
        failures.clear();
        succeeded = false;
        // These listeners are in place before the archive starts, so they also hear what its
        // repair reports.
        Game().RegisterEvent<SaveArchiveFailedEvent>(
            [this](const SaveArchiveFailedEvent& event) { failures.push_back(event.type); });
        Game().RegisterEvent<SaveArchiveSucceedEvent>([this] { succeeded = true; });
    }

    // The archive needs both utilities when it starts, so they come first. GetSystem then creates
    // it on demand, and it repairs the folder as it does.
    static ArchiveManager& Register() {
        Game().RegisterUtility<Velmora::IPrefs>(std::make_shared<Velmora::FilePrefs>());
        Game().RegisterUtility<Velmora::IPersistentFile>(std::make_shared<Velmora::PersistentFile>(nullptr));
        return *Game().GetSystem<ArchiveManager>();
    }

    ArchiveManager& Start(const Folder& files) {
        Prepare(files);
        return Register();
    }

    /// Each file gets the text; a marker that fails throws, and that is the end of such a save.
    static void Save(std::initializer_list<const char*> names, std::string_view text) {
        std::vector<SaveInfo> infos;
        for (const char* name : names) infos.push_back({name, engine::ToBytes(engine::AsBytes(text))});
        try {
            ArchiveManager::Instance()->Save(infos);
        } catch (const ORVIK::IO::IOError&) {
        }
    }

    /// "d" is saved for the first time.
    static void SaveAll() { Save({"a", "b", "d", "c"}, "new"); }

    // Markers, temporary files and backups are listed like any other, so comparing with an exact
    // set also proves that none were left.
    Folder Files() const {
        Folder files;
        for (const auto& entry : std::filesystem::directory_iterator(root))
            files[entry.path().filename()] = support::ReadText(entry.path());
        return files;
    }

    /// Restarts on the files, and gives what they then all hold.
    std::string ExpectRecovers(const Folder& left) {
        SCOPED_TRACE(testing::PrintToString(left));
        Start(left);
        Folder files = Files();
        const std::string state = files["a.dat"];
        EXPECT_THAT(state, testing::AnyOf("old", "new"));
        EXPECT_EQ(files["b.dat"], state);
        EXPECT_EQ(files["c.dat"], state);
        // "d" had no file before, so it may be missing, but if it is there it must be whole.
        if (files.contains("d.dat")) {
            EXPECT_EQ(files["d.dat"], "new");
        }
        // One more save must succeed and leave just the four files, which it could not with a lock
        // or backup left over. This overwrites the recovered files, so their state is kept for the
        // caller beforehand.
        Save({"a", "b", "c", "d"}, "next");
        EXPECT_TRUE(succeeded && failures.empty());
        EXPECT_EQ(Files(), (Folder{{"a.dat", "next"}, {"b.dat", "next"}, {"c.dat", "next"}, {"d.dat", "next"}}));
        return state;
    }

    /// What is left when a process is killed at each operation of `work` in turn, and when it gets to the end.
    std::set<Folder> KilledAtEveryOperation(const Folder& files, const std::function<void()>& work) {
        std::set<Folder> outcomes;
        // The loop ends when the child returns 0, which means that the work has fewer than n + 1
        // operations and no kill was reached.
        for (int n = 0, status = 1; status != 0; ++n) {
            Prepare(files);
            // The kill comes before operation n takes effect. For other operations the expression
            // is false, which lets them go on.
            disk->before = [n](int operation) { return operation == n && raise(SIGKILL) != 0; };
            // The child works on a copy of the memory but on the real files, so the parent finds
            // on disk just what the killed process had done.
            const pid_t child = fork();
            if (child == 0) {
                work();
                // Leaves without running the destructors and exit handlers the child has inherited
                // from the test.
                _exit(0);
            }
            waitpid(child, &status, 0);
            // Only the intended kill is an outcome. A crash of another kind would pass for one and
            // keep the loop going.
            if (status != 0 && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
                throw std::runtime_error("the child crashed");
            outcomes.insert(Files());
        }
        return outcomes;
    }

    // The disk can name several states for one moment, as it is open which of the latest
    // operations had reached the medium. The set keeps equal ones once.
    void AddPowerCutOutcomes(std::set<Folder>& outcomes) const {
        for (unsigned outcome = 0; outcome < disk->PowerCutOutcomes(); ++outcome) {
            Folder files;
            for (const auto& [path, content] : disk->AfterPowerCut(outcome)) files[path.filename()] = content;
            outcomes.insert(files);
        }
    }

    std::set<Folder> PowerCutAtEveryOperation(const Folder& files, const std::function<void()>& work) {
        std::set<Folder> outcomes;
        Prepare(files);
        // The hook collects the states possible before each operation and returns false, so the
        // work itself runs undisturbed to its end.
        disk->before = [&](int) { return AddPowerCutOutcomes(outcomes), false; };
        work();
        AddPowerCutOutcomes(outcomes);
        // The hook above refers to a local set and must not outlive this function.
        disk->before = [](int) { return false; };
        return outcomes;
    }

    // Registering belongs to the work, so an interruption can also hit the start of the archive.
    static void StartAndSave() {
        Register();
        SaveAll();
    }

    const Path root = folder.Path() / "persistent" / "game";
    std::shared_ptr<FaultyDisk> disk;
    std::vector<Failure> failures;
    bool succeeded = false;
};

TEST_F(Archive, SavesInTheOrderOfItsProtocolAndLeavesOnlyTheFiles) {
    Start(OldFiles);
    std::vector<std::pair<Step, Folder>> seen;
    // Each event comes before the step it names, so the files seen are the result of the steps
    // before it.
    Game().RegisterEvent<SaveArchiveTestEvent>(
        [&](const SaveArchiveTestEvent& event) { seen.emplace_back(event.nextStep, Files()); });
    Save({"a"}, "new");

    // insert keeps the entries that are already there, so {"a.dat", "new"} stays and only the
    // missing old files are filled in.
    const auto with = [](Folder files) { return files.insert(OldFiles.begin(), OldFiles.end()), files; };
    // The new text is first written beside the old under a lock. Then the old file becomes the
    // backup and the success marker appears, and only after that are backup and markers removed.
    EXPECT_THAT(seen, ElementsAre(std::pair(Step::SaveTempArchives, OldFiles),
                                  std::pair(Step::MoveTempArchivesToRegularAndBackup,
                                            with({{"a.dat.temp", "new"}, {"saveArchiveLock.dat", ""}})),
                                  std::pair(Step::DeleteBackupArchives, with({{"a.dat", "new"},
                                                                              {"a.dat.bak", "old"},
                                                                              {"saveArchiveLock.dat", ""},
                                                                              {"saveArchiveSucceed.dat", ""}})),
                                  std::pair(Step::None, with({{"a.dat", "new"}}))));
    EXPECT_TRUE(succeeded);
}

TEST_F(Archive, SurvivesAFailureOfAnyOperation) {
    Start(OldFiles);
    SaveAll();
    // An undisturbed run gives the number of operations to go through below.
    const int operations = disk->operations;
    std::set<Failure> reported;
    for (const bool persistent : {false, true}) {
        for (int n = 0; n < operations; ++n) {
            SCOPED_TRACE(fmt::format("operation {}, persistent {}", n, persistent));
            Start(OldFiles);
            // True makes the operation fail. The failure is either a single one, so that undoing
            // the save can work, or it lasts, so that the undoing fails too.
            disk->before = [&](int operation) { return persistent ? operation >= n : operation == n; };
            SaveAll();
            EXPECT_FALSE(succeeded);
            reported.insert(failures.begin(), failures.end());

            // The same run goes on with a save of another model, and the power may go at any point of that.
            std::set<Folder> outcomes = {Files()};
            // This replaces the failing hook, so the disk works again from here on.
            disk->before = [&](int) { return AddPowerCutOutcomes(outcomes), false; };
            // Saving "d" can succeed only if the remains of the failed save are dealt with first,
            // and each moment of that must be recoverable too.
            Save({"d"}, "new");
            EXPECT_TRUE(succeeded);
            for (const Folder& left : outcomes) ExpectRecovers(left);
        }
    }
    // Each of the four failures must have come up at least once; the set holds them in the order
    // of the enum.
    EXPECT_THAT(reported,
                ElementsAre(Failure::SaveTempArchivesFailed, Failure::MoveTempArchivesToRegularAndBackupFailed,
                            Failure::RecoverArchivesFromBackupFailed, Failure::DeleteBackupArchivesFailed));
}

TEST_F(Archive, SurvivesBeingKilledAtAnyOperationAlsoOfTheRepair) {
    std::set<std::string> states;
    for (const Folder& left : KilledAtEveryOperation(OldFiles, StartAndSave)) {
        const std::string state = ExpectRecovers(left);
        states.insert(state);
        // A repair that is itself cut short must come to the same decision the next time, and not
        // turn from old to new or back.
        for (const Folder& again : KilledAtEveryOperation(left, Register)) EXPECT_EQ(ExpectRecovers(again), state);
    }
    // Both states must occur, or the kills would not have fallen on both sides of the point where
    // the save takes effect.
    EXPECT_THAT(states, ElementsAre("new", "old"));
}

TEST_F(Archive, SurvivesAPowerCutAtAnyOperationAlsoOfTheRepair) {
    for (const Folder& left : PowerCutAtEveryOperation(OldFiles, StartAndSave)) {
        const std::string state = ExpectRecovers(left);
        for (const Folder& again : PowerCutAtEveryOperation(left, Register)) EXPECT_EQ(ExpectRecovers(again), state);
    }

    Start(OldFiles);
    SaveAll();
    // Once success was reported, no power cut may bring the old files back.
    std::set<Folder> afterSuccess;
    AddPowerCutOutcomes(afterSuccess);
    for (const Folder& left : afterSuccess) EXPECT_EQ(ExpectRecovers(left), "new");
}

TEST_F(Archive, ARepairThatFailsIsReportedAndFinishedLater) {
    for (const Folder& left : KilledAtEveryOperation(OldFiles, StartAndSave)) {
        const std::string state = ExpectRecovers(left);
        // This start repairs undisturbed, and its operations tell how many there are to fail. The
        // count is read once, before Prepare replaces the disk.
        Start(left);
        for (int n = disk->operations - 1; n >= 0; --n) {
            Prepare(left);
            // From operation n on everything fails, so the repair can't finish.
            disk->before = [n](int operation) { return operation >= n; };
            int invalid = 0;
            Game().RegisterEvent<InvalidArchiveEvent>([&] { ++invalid; });
            const ArchiveManager& archive = Register();
            EXPECT_EQ(invalid, 1);
            // Even without a finished repair, loading must be led to a file with the right text,
            // which may be the backup.
            for (const char* name : {"a", "b", "c"}) EXPECT_EQ(support::ReadText(archive.GetLoadPath(name)), state);
            // With the repair still open a save must be refused, since it could destroy the only
            // good copy.
            Save({"a"}, "lost");
            EXPECT_FALSE(succeeded);
            // The restart brings a disk without faults, and the repair then reaches the state it
            // would have reached at first.
            EXPECT_EQ(ExpectRecovers(Files()), state);
        }
    }
}

TEST_F(Archive, SettlesWhatAnEarlierSaveLeftBeforeTheNext) {
    Start(OldFiles);
    support::WriteText(root / "b.dat.bak", "stale");
    // Now "b" has a backup beside its file, while "c" has nothing but its backup.
    std::filesystem::rename(root / "c.dat", root / "c.dat.bak");
    engine::SetFileOperations(nullptr);
    Save({"a"}, "new");
    // Without a lock a backup counts only where the file is missing: the one of "b" is dropped and
    // the one of "c" moved back.
    EXPECT_EQ(Files(), (Folder{{"a.dat", "new"}, {"b.dat", "old"}, {"c.dat", "old"}}));

    support::WriteText(root / "saveArchiveLock.dat", "");
    support::WriteText(root / "b.dat.bak", "older");
    Save({"a"}, "newer");
    EXPECT_THAT(failures, ElementsAre(Failure::SaveArchiveLocked));
    // A lock without the success marker means that the save broke off, so here the backup of "b"
    // wins over its file. The lock is reported, yet the new save goes through.
    EXPECT_EQ(Files(), (Folder{{"a.dat", "newer"}, {"b.dat", "older"}, {"c.dat", "old"}}));
}

TEST_F(Archive, WritesNothingOnAFullDiskOrWhenSwitchedOff) {
    Start(OldFiles);
    disk->freeBytes = 1000;
    SaveAll();
    // The lack of space shows while the temporary files are written, before any regular file is
    // touched.
    EXPECT_THAT(failures, ElementsAre(Failure::SaveTempArchivesFailed));
    EXPECT_EQ(Files(), OldFiles);

    Start(OldFiles).isSaveEnabled = false;
    SaveAll();
    // Switched off, a save reports success without writing.
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(Files(), OldFiles);
}

TEST_F(Archive, KeepsTheOldFileOfAModelThatHasNothingToWrite) {
    ArchiveManager& archive = Start({{"note.dat", "old"}});
    const auto note = std::make_shared<NoteModel>();
    Game().RegisterModel(note);
    Game().RegisterModel(std::make_shared<PagesModel>());
    const Folder expected = {{"note.dat", "old"}, {"page.dat", "p"}};
    // The text is missing, empty and unwritable in turn. In each case the old note stays, and the
    // pages of the other model are still written.
    for (const auto& text : {std::shared_ptr<std::string>(), std::make_shared<std::string>(),
                             std::make_shared<std::string>("unwritable")}) {
        note->Text() = text;
        archive.Save(std::nullopt, std::nullopt);
        EXPECT_EQ(Files(), expected);
    }
    // Only the throwing model is a failure; having nothing to write is not.
    EXPECT_THAT(failures, ElementsAre(Failure::SerializeFailed));

    *note->Text() = "hello";
    archive.Save(ManagedModels{note.get()}, std::nullopt);
    // Reset drops the value in memory, so the "hello" below can only come from the file.
    archive.Reset();
    EXPECT_EQ(note->GetSerializer(), nullptr);
    note->FromBytes(ORVIK::IO::ReadAllBytes(note->GetSavePath()));
    // Bytes of another type are refused, and the value loaded before stays as it was.
    EXPECT_THROW(note->FromBytes(Velmora::EncodeObject(7)), engine::FormatError);
    EXPECT_EQ(*note->Text(), "hello");
}

template <class T>
class ValueModel final : public ManagedModel<T> {
public:
    std::string GetModelName() const override { return "value"; }
    engine::Bytes ToBytes() override { return {'v'}; }
    // The base depends on T, so its member is found only through this->.
    void Set(const T& value) { this->serializer = std::make_shared<T>(value); }

private:
    void OnInit() override {}
};

struct Counters {
    int shown = 0;
    float rate = 0;
    // Comparing is what lets a value be recognised as its default.
    bool operator==(const Counters&) const = default;
};

enum class Mood { Calm, Cross };

// A plain value left at its default is no record, whatever kind of value it is; one that differs is.
TEST(ManagedValue, CountsItsDefaultAsNoRecord) {
    // The model is empty at first, still counts as empty with a default value set, and holds a
    // record once the value differs.
    const auto check = [](auto model, const auto& other) {
        EXPECT_EQ(model.GetSerializer(), nullptr);
        model.Set({});
        EXPECT_EQ(model.GetSerializer(), nullptr);
        model.Set(other);
        EXPECT_NE(model.GetSerializer(), nullptr);
    };
    check(ValueModel<int>(), 3);
    check(ValueModel<Mood>(), Mood::Cross);
    check(ValueModel<Counters>(), Counters{.rate = 0.5F});
    // A string has a value of its own, even when empty, as the notes above rely on.
    ValueModel<std::string> text;
    text.Set({});
    EXPECT_NE(text.GetSerializer(), nullptr);
}

TEST_F(Archive, RefusesARootThatIsNotBelowThePersistentFolderAndAWrongOrder) {
    // These names lead to the persistent folder itself, above it or elsewhere, never to a folder
    // below it.
    for (const char* name : {"", ".", "..", "game/../..", "/tmp"}) {
        Prepare({});
        ArchiveDataSetting::Instance().archiveRoot = name;
        EXPECT_THROW(Register(), std::invalid_argument) << name;
    }
    Prepare({});
    // Prepare registers no utilities, so asking for the archive at this point is the wrong order.
    EXPECT_THROW(Game().GetSystem<ArchiveManager>(), std::logic_error);
}

TEST_F(Archive, ReportsDamagedPreferencesAndStarts) {
    Prepare({{"filePrefs_int.dat", "\x7F"}});
    std::vector<InvalidArchiveType> seen;
    // The event is sent while the archive starts, so the listener has to be there before Register.
    Game().RegisterEvent<InvalidArchiveEvent>([&](const InvalidArchiveEvent& event) { seen.push_back(event.type); });
    Register();
    EXPECT_THAT(seen, ElementsAre(InvalidArchiveType::FilePrefsDeserializeFailed));
}

}  // namespace

namespace {

TEST_F(Archive, WritesANameGivenTwiceOnceWithItsLastBytes) {
    Start(OldFiles);
    const std::vector<SaveInfo> twice = {{"a", {'o', 'n', 'e'}}, {"b", {'n', 'e', 'w'}}, {"a", {'t', 'w', 'o'}}};
    ArchiveManager::Instance()->Save(twice);
    EXPECT_TRUE(succeeded && failures.empty());
    // The later bytes for "a" win and the name is written once, while the file between the two
    // entries is saved as usual.
    EXPECT_EQ(Files(), (Folder{{"a.dat", "two"}, {"b.dat", "new"}, {"c.dat", "old"}}));
}

TEST_F(Archive, LeavesOutReadyMadeFilesWithoutBytes) {
    ArchiveManager& archive = Start(OldFiles);
    // An entry without bytes must not create an empty file, nor keep the others from being saved.
    archive.Save(ManagedModels{}, std::vector<SaveInfo>{{"page", {}}, {"b", {'n', 'e', 'w'}}});
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(Files(), (Folder{{"a.dat", "old"}, {"b.dat", "new"}, {"c.dat", "old"}}));
}

/// A marker that is a link to itself can't be looked up, as when the disk fails to answer.
TEST_F(Archive, TakesAMarkerThatCantBeLookedUpForAFailedRepairAndKeepsTheBackups) {
    for (const char* marker : {"saveArchiveLock.dat", "saveArchiveSucceed.dat"}) {
        SCOPED_TRACE(marker);
        // The regular file is unfinished, so the backup holds the only good text.
        Prepare({{"a.dat", "half"}, {"a.dat.bak", "only copy"}});
        std::filesystem::create_symlink(root / marker, root / marker);
        std::vector<InvalidArchiveType> seen;
        Game().RegisterEvent<InvalidArchiveEvent>(
            [&](const InvalidArchiveEvent& event) { seen.push_back(event.type); });
        const ArchiveManager& archive = Register();
        // Without an answer about the marker the repair can't tell whether the save was complete,
        // so it reports this once and leaves the files alone.
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(support::ReadText(root / "a.dat.bak"), "only copy");
        // If the lock is the marker in doubt, loading is led to the backup.
        if (std::string_view(marker) == "saveArchiveLock.dat") {
            EXPECT_EQ(support::ReadText(archive.GetLoadPath("a")), "only copy");
        }
        Save({"a"}, "lost");
        // The save is refused because the leftovers can't be settled, and the backup must outlast
        // the attempt.
        EXPECT_THAT(failures, ElementsAre(Failure::SettleLeftoversFailed));
        EXPECT_EQ(support::ReadText(root / "a.dat.bak"), "only copy");
    }
}

TEST_F(Archive, ReportsAFolderThatCantBeListedAndCallsItUnsettled) {
    ArchiveManager& archive = Start(OldFiles);
    std::filesystem::remove_all(root);
    // The folder is now a link to itself, so listing it gives an error and not an empty list.
    std::filesystem::create_symlink(root, root);
    int invalid = 0;
    Game().RegisterEvent<InvalidArchiveEvent>([&] { ++invalid; });
    bool unsettled = false;
    // The question must be answered without throwing, and when in doubt the answer is yes.
    EXPECT_NO_THROW(unsettled = archive.HasUnsettledSave());
    EXPECT_TRUE(unsettled);
    EXPECT_EQ(invalid, 1);
    std::filesystem::remove(root);
}

}  // namespace
