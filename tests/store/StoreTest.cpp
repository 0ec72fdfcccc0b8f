// Patients, their settings and their trainings in a real database file: every field of a
// results record back as stored, names as typed, lists in the order the program shows them.
#include "host/store/Store.h"
#include "host/store/StoreError.h"
#include "tests/store/StoreFixture.h"

#include <sys/stat.h>

namespace {

using Kind = StoreErrorKind;

// Runs the action and hands back the kind of the StoreError it threw, so that a refusal can be
// checked in one line. Any other exception passes through and fails the test. When nothing is
// thrown the failure is recorded first; Io is returned only because some value must be.
StoreErrorKind kindOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const StoreError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no StoreError";
    return Kind::Io;
}

// Only the start and the score differ from the sample. The tests count on sampleRecord giving a
// new record key at each call, since addTraining takes a record it has already stored for the same
// training.
TrainingRecord recordStartingAt(const std::string& startedAt, double score)
{
    TrainingRecord r = sampleRecord();
    r.startedAt = startedAt;
    r.score = score;
    return r;
}

using StoreTest = StoreFixture;

TEST_F(StoreTest, EveryFieldOfAResultsRecordComesBackAsTheModuleDeliveredIt)
{
    TrainingRecord record = sampleRecord();
    EXPECT_EQ(record.startedAt, "2026-12-31T12:00:03.250");
    // The results hold times as fractions of a day and the record holds seconds: 754.5 / 86400 of
    // a day comes back as 754.5. Dividing and multiplying may change the last bits, hence the
    // comparison with a tolerance.
    EXPECT_DOUBLE_EQ(record.workSeconds, 754.5);
    EXPECT_DOUBLE_EQ(record.pauseSeconds, 61.0);
    // The sample's texts are in Windows-1250 and the record's are in UTF-8, so the one byte for ż
    // has become two by now.
    EXPECT_EQ(record.Props, "Poziom ż; RBZdania=1");
    EXPECT_EQ(record.Script, "skrypt ó 1");
    EXPECT_EQ(record.recordKey.size(), 32u);

    // Declared outside the block because they are needed after the first store is closed; the
    // record is then read through a new connection, from the file.
    int64_t trainingId = 0;
    int64_t patientId = 0;
    {
        auto store = Store::open(dbPath());
        patientId = store->addPatient("Anna K.");
        trainingId = store->addTraining(patientId, record);
    }
    auto reopened = Store::open(dbPath());
    std::optional<TrainingRecord> stored = reopened->training(trainingId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, trainingId);
    EXPECT_EQ(stored->patientId, patientId);
    // The moment of storing can't be known here, so only its form is checked: 23 characters, as in
    // the start time.
    EXPECT_EQ(stored->storedAt.size(), record.startedAt.size());
    // The store fills in these three fields itself. Copying them over lets the comparison below
    // cover all the others at once.
    record.id = stored->id;
    record.patientId = stored->patientId;
    record.storedAt = stored->storedAt;
    EXPECT_EQ(*stored, record);
    // An unknown training gives an empty result, whereas an unknown patient makes patient() throw
    // NotFound.
    EXPECT_FALSE(reopened->training(trainingId + 1));
}

TEST_F(StoreTest, ATrainingTooShortToCountIsStoredWithScoreZero)
{
    TRN_RESULTS results; // a reset record: no answers, level 100, empty texts
    TrainingRecord record = trainingRecordFromResults(results, {});
    auto store = Store::open(dbPath());
    int64_t patient = store->addPatient("Jan");
    int64_t id = store->addTraining(patient, record);
    ASSERT_TRUE(store->training(id));
    EXPECT_EQ(store->training(id)->LevelStart, 100);
    EXPECT_EQ(store->training(id)->score, 0);
    EXPECT_EQ(store->patient(patient).lastScore, 0);
}

TEST_F(StoreTest, NamesAreStoredAsTypedWhateverCharactersTheyHold)
{
    // The last three would end a quoted string and go on as SQL if a name were pasted into the
    // text of a statement. The same text also goes into the note, so both columns are tried.
    const char* names[] = {
        "Zażółć Gęślą Jaźń",
        "ĄĘŁÓŚŻŹĆŃ ąęłóśżźćń",
        "Robert'); DROP TABLE patients;--",
        "\" OR 1=1 --",
        "x' UNION SELECT name FROM sqlite_master --",
    };
    auto store = Store::open(dbPath());
    for (const char* name : names) {
        int64_t id = store->addPatient(name, std::string("notatka: ") + name);
        EXPECT_EQ(store->patient(id).name, name);
        EXPECT_EQ(store->patient(id).note, std::string("notatka: ") + name);
        ASSERT_TRUE(store->findPatient(name)) << name;
        EXPECT_EQ(store->findPatient(name)->id, id);
    }
    // All five are still listed, so the DROP TABLE text was stored and not run.
    EXPECT_EQ(store->patients().size(), std::size(names));
    // This is only the beginning of the first name; a search has to match the whole name.
    EXPECT_FALSE(store->findPatient("Zażółć"));
}

TEST_F(StoreTest, EmptyDuplicateAndUnknownPatientsAreRefusedWithAPolishMessage)
{
    auto store = Store::open(dbPath());
    int64_t anna = store->addPatient("Anna K.");
    // Spaces around a name are cut off before it is checked and stored, which is also why a name
    // of blanks alone counts as empty below.
    int64_t jan = store->addPatient("  Jan  ");
    EXPECT_EQ(store->patient(jan).name, "Jan");

    EXPECT_EQ(kindOf([&] { store->addPatient(""); }), Kind::EmptyName);
    EXPECT_EQ(kindOf([&] { store->addPatient(" \t "); }), Kind::EmptyName);
    // Each of these has a control character inside or bytes that are not well-formed UTF-8. The
    // last one is well-formed but stands for a control character.
    for (const char* bad : { "Anna\nK.", "Anna\tK.", "Ann\x7f", "\xff\xfe", "Anna \xc5", "\xc0\xaf", "\xed\xa0\x80",
             "\xf8\x88\x80", "\xc2\x85" })
        EXPECT_EQ(kindOf([&] { store->addPatient(bad); }), Kind::InvalidName) << bad;
    EXPECT_EQ(kindOf([&] { store->addPatient("Anna K."); }), Kind::DuplicateName);
    // Equal to the stored name only after trimming, so the check for duplicates has to use the
    // trimmed name.
    EXPECT_EQ(kindOf([&] { store->addPatient(" Anna K. "); }), Kind::DuplicateName);
    EXPECT_EQ(kindOf([&] { store->renamePatient(jan, "Anna K."); }), Kind::DuplicateName);
    EXPECT_EQ(kindOf([&] { store->renamePatient(jan, ""); }), Kind::EmptyName);
    EXPECT_EQ(kindOf([&] { store->renamePatient(999, "Ewa"); }), Kind::NotFound);
    EXPECT_EQ(kindOf([&] { store->setNote(999, "x"); }), Kind::NotFound);
    EXPECT_EQ(kindOf([&] { store->patient(999); }), Kind::NotFound);
    EXPECT_EQ(kindOf([&] { store->addTraining(999, sampleRecord()); }), Kind::NotFound);

    try {
        store->addPatient("Anna K.");
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "Pacjent o nazwie „Anna K.” już istnieje. Podaj inną nazwę.");
        // A refused name is a matter of input, and callers must be able to tell it from a failure
        // of the file or disk.
        EXPECT_FALSE(error.isStorageFailure());
    }
    // A patient may keep their own name, and a rename frees the old one.
    store->renamePatient(anna, "Anna K.");
    // The order matters: "Anna K." can be given to a new patient only once this rename has freed
    // it.
    store->renamePatient(anna, "Anna Kowalska");
    EXPECT_NO_THROW(store->addPatient("Anna K."));
    EXPECT_EQ(store->patient(anna).name, "Anna Kowalska");
}

TEST_F(StoreTest, TheListShowsNewestActivityFirstWithTheLastTrainingAndHidesTheArchived)
{
    auto store = Store::open(dbPath());
    int64_t anna = store->addPatient("Anna");
    int64_t jan = store->addPatient("Jan");
    int64_t ewa = store->addPatient("Ewa"); // no training: her activity is when she was added
    // The newer training is added first, so the last one can't be found by the order of adding.
    // The list has to show the score 10 of 30 December, not the 20 of the 29th.
    store->addTraining(anna, recordStartingAt("2026-12-30T10:00:00.000", 10));
    store->addTraining(anna, recordStartingAt("2026-12-29T10:00:00.000", 20));
    store->addTraining(jan, recordStartingAt("2026-12-31T08:00:00.000", -5));
    store->setNote(jan, "afazja ruchowa");

    std::vector<Patient> list = store->patients();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, ewa);
    EXPECT_EQ(list[1].id, jan);
    EXPECT_EQ(list[2].id, anna);
    EXPECT_EQ(list[0].lastTrainingAt, "");
    EXPECT_FALSE(list[0].lastScore);
    EXPECT_EQ(list[1].note, "afazja ruchowa");
    EXPECT_EQ(list[2].lastTrainingAt, "2026-12-30T10:00:00.000");
    EXPECT_EQ(list[2].lastScore, 10);
    EXPECT_EQ(list[2].trainingCount, 2);

    store->setArchived(jan, true);
    list = store->patients();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].id, anna);
    // With the archived shown, Jan is back at his place by activity, between Ewa and Anna, and not
    // at the end.
    list = store->patients(Store::ListArchived::Show);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].isArchived);
    // Archiving hides a patient from the default list only; the search by name and the trainings
    // still work.
    ASSERT_TRUE(store->findPatient("Jan"));
    EXPECT_EQ(store->trainingCount(jan), 1);
    store->setArchived(jan, false);
    EXPECT_EQ(store->patients().size(), 3u);
}

TEST_F(StoreTest, SettingsComeBackInTheOrderSavedAndASaveReplacesThemAll)
{
    // The names are in no alphabetical order, so they come back like this only if the position of
    // each was saved.
    std::vector<SettingValue> first
        = { { "RBZdania", "1" }, { "UDNoElements", "6" }, { "EdCzas", "5,5" }, { "CBMaterial", "2" } };
    std::vector<SettingValue> second = { { "UDNoElements", "4" } };
    int64_t anna = 0;
    int64_t jan = 0;
    {
        auto store = Store::open(dbPath());
        anna = store->addPatient("Anna");
        jan = store->addPatient("Jan");
        EXPECT_TRUE(store->settings(anna).empty());
        store->saveSettings(anna, first);
        store->saveSettings(jan, second);
    }
    auto store = Store::open(dbPath());
    EXPECT_EQ(store->settings(anna), first);
    // One setting takes the place of four. If rows were only overwritten, the three others would
    // still be there.
    store->saveSettings(anna, second);
    EXPECT_EQ(store->settings(anna), second);
    // Both patients use the same setting names, so replacing Anna's must leave Jan's alone.
    EXPECT_EQ(store->settings(jan), second);
    EXPECT_EQ(kindOf([&] { store->saveSettings(999, first); }), Kind::NotFound);
}

TEST_F(StoreTest, TrainingsAreListedNewestFirstAndCutToTheLastN)
{
    auto store = Store::open(dbPath());
    int64_t anna = store->addPatient("Anna");
    int64_t jan = store->addPatient("Jan");
    // Added out of order on purpose: the newest is second and the oldest third, so neither the
    // order of adding nor its reverse gives the expected list.
    const char* starts[] = { "2026-12-02T09:00:00.000", "2026-12-04T09:00:00.000", "2026-12-01T09:00:00.000",
        "2026-12-03T09:00:00.000" };
    for (const char* start : starts)
        store->addTraining(anna, recordStartingAt(start, 1));
    // Newer than all of Anna's. If the query did not keep to one patient, this would come first in
    // her list.
    store->addTraining(jan, recordStartingAt("2026-12-05T09:00:00.000", 1));

    std::vector<TrainingRecord> last = store->lastTrainings(anna, 2);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].startedAt, "2026-12-04T09:00:00.000");
    EXPECT_EQ(last[1].startedAt, "2026-12-03T09:00:00.000");
    std::vector<TrainingRecord> all = store->trainings(anna);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].startedAt, "2026-12-01T09:00:00.000");
    // Zero means no trainings, not a list without a limit.
    EXPECT_TRUE(store->lastTrainings(anna, 0).empty());
}

TEST_F(StoreTest, StoringTheSameRecordTwiceKeepsOneTraining)
{
    auto store = Store::open(dbPath());
    int64_t anna = store->addPatient("Anna");
    TrainingRecord record = sampleRecord();
    int64_t first = store->addTraining(anna, record);
    // The second call is no error: it answers with the id of the training already there, so a
    // caller unsure whether a save went through can repeat it.
    EXPECT_EQ(store->addTraining(anna, record), first);
    EXPECT_EQ(store->trainingCount(anna), 1);
}

TEST_F(StoreTest, TwoConnectionsOnOneFileBothWorkAndSeeEachOthersWrites)
{
    auto first = Store::open(dbPath());
    auto second = Store::open(dbPath());
    int64_t anna = first->addPatient("Anna");
    second->addTraining(anna, sampleRecord());
    // Same results as the line before but from another call of sampleRecord, so it counts as a
    // second training.
    first->addTraining(anna, sampleRecord());
    EXPECT_EQ(second->trainingCount(anna), 2);
    EXPECT_EQ(first->patients().size(), 1u);
}

TEST_F(StoreTest, TheDatabaseIsPrivateToItsOwner)
{
    auto store = Store::open(dbPath());
    store->addPatient("Anna");
    struct stat info { };
    ASSERT_EQ(::stat(dbPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // SQLite keeps new writes in this log beside the database, so it can hold patients' data too.
    // The store must still be open here, since closing the last connection normally removes the
    // log.
    ASSERT_EQ(::stat((dbPath() + "-wal").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST_F(StoreTest, AFolderGivenAsTheDatabaseIsRefusedAndLeftAsItIs)
{
    std::string folder = file("folder.db");
    // The umask may take bits away from the mode given to mkdir, so the chmod after it sets
    // exactly the 0755 that is compared at the end.
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(kindOf([&] { Store::open(folder); }), Kind::CannotOpen);
    struct stat info { };
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The 0600 that a database file gets must not have been put on the folder, which its owner
    // could then no longer enter.
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(StoreTest, TheDefaultDatabaseLivesInTheDataHomeWhichIsCreated)
{
    EXPECT_EQ(Store::defaultDatabasePath(), file("data") + "/lexoria/lexoria.db");
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as one not set, so the path falls back to .local/share in the home
    // folder.
    EXPECT_EQ(Store::defaultDatabasePath(), file("home") + "/.local/share/lexoria/lexoria.db");
    // The fixture made the home folder empty, so the whole path below it has to be created here.
    auto store = Store::openDefault();
    EXPECT_EQ(store->path(), file("home") + "/.local/share/lexoria/lexoria.db");
    EXPECT_TRUE(std::filesystem::exists(store->path()));
}

} // namespace
