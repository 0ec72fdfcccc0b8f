// When the database cannot take a record, the record goes to the fallback file, the message
// says why and where, and the next start imports it exactly once.
#include "host/store/FallbackFile.h"
#include "host/store/FileLock.h"
#include "host/store/Store.h"
#include "host/store/StoreError.h"
#include "host/store/TrainingSaver.h"
#include "tests/store/StoreFixture.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <thread>

namespace {

// Reads the bytes unchanged, so that two states of a file can be compared exactly. A file that
// cannot be opened gives an empty text, not an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A line break at the end adds no empty line, a last line without one still counts, and blank
// lines in the middle are kept.
std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Opens the database (nullptr and the error's message when it cannot be opened), then saves
// the record for "Anna" the way the program does after a training.
SaveOutcome openAndSave(const std::string& path, const TrainingRecord& record, int busyTimeoutMs = 100)
{
    std::unique_ptr<Store> store;
    std::string openError;
    int64_t patientId = 0;
    try {
        store = Store::open(path, busyTimeoutMs);
        patientId = store->findPatient("Anna") ? store->findPatient("Anna")->id : store->addPatient("Anna");
    } catch (const StoreError& error) {
        // The lookup or the adding of the patient can fail after the store was opened. Dropping
        // the store then makes both failures look the same to saveTraining: no store, and the
        // reason in openError.
        store.reset();
        openError = error.what();
    }
    // After a failure patientId may still be 0, so the name is what ties the record to its patient
    // in the fallback file.
    return saveTraining(store.get(), path, patientId, "Anna", record, openError);
}

// Packs the outcome into one string, because that is what runUnprivileged hands back. The tests
// take it apart line by line, so the message comes last and has to stay on one line.
std::string describe(const SaveOutcome& outcome)
{
    const char* place = outcome.place == SaveOutcome::Place::Database ? "database"
        : outcome.place == SaveOutcome::Place::FallbackFile           ? "fallback"
                                                                      : "nowhere";
    return std::string(place) + "\n" + outcome.fallbackFile + "\n" + outcome.message;
}

// The store closes on return, so no connection is open when a test then changes permissions or
// takes a lock.
void makeDatabase(const std::string& path)
{
    auto store = Store::open(path);
    store->addPatient("Anna");
}

// Holds a write lock on the file through a connection of its own, as a second program would.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    // SQLite rolls back a transaction still open when its connection closes, so the rows written
    // under the lock are never stored and the lock ends with this object.
    ~OtherProgram() { sqlite3_close(m_db); }
    // Returns SQLite's result code, 0 for success. Several statements may be given, and the first
    // that fails stops the rest.
    int run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

// act brings about the failure inside the given empty folder and then saves the record. It runs as
// an unprivileged user, since file permissions would not stop root.
struct FailureCase {
    const char* name;
    const char* reason; // a part of the message that says what went wrong
    std::function<SaveOutcome(const std::string& folder, const TrainingRecord&)> act;
};

const FailureCase kFailures[] = {
    { "read-only file", "tylko do odczytu",
        [](const std::string& folder, const TrainingRecord& record) {
            std::string db = folder + "/lexoria.db";
            // The database and its patient must exist before the mode changes, so that what fails
            // is the write to an existing file.
            makeDatabase(db);
            ::chmod(db.c_str(), 0400);
            return openAndSave(db, record);
        } },
    { "read-only folder", "tylko do odczytu",
        [](const std::string& folder, const TrainingRecord& record) {
            std::string db = folder + "/lexoria.db";
            // The database file itself stays writable here, but SQLite has to create files beside
            // it to write, and a folder with mode 0500 takes no new ones. For the same reason the
            // fallback file has to go to another place.
            makeDatabase(db);
            ::chmod(folder.c_str(), 0500);
            return openAndSave(db, record);
        } },
    { "read-only folder, no database yet", "tylko do odczytu",
        [](const std::string& folder, const TrainingRecord& record) {
            ::chmod(folder.c_str(), 0500);
            return openAndSave(folder + "/lexoria.db", record);
        } },
    { "folder missing", "nie istnieje",
        [](const std::string& folder, const TrainingRecord& record) {
            return openAndSave(folder + "/gone/lexoria.db", record);
        } },
    { "disk full", "Brak miejsca",
        [](const std::string& folder, const TrainingRecord& record) {
            std::string db = folder + "/lexoria.db";
            auto store = Store::open(db);
            int64_t anna = store->addPatient("Anna");
            // SQLite does not lower this limit below the pages the file already has, so the effect
            // is that the database can no longer grow.
            store->setMaxPageCount(1);
            TrainingRecord big = record;
            // A small record could still fit into free space on existing pages, while 200,000
            // characters need new ones. The copy keeps the record key, which the test compares
            // later.
            big.Props.assign(200'000, 'x');
            return saveTraining(store.get(), db, anna, "Anna", big);
        } },
    { "locked by another connection", "używana",
        [](const std::string& folder, const TrainingRecord& record) {
            std::string db = folder + "/lexoria.db";
            makeDatabase(db);
            // Opened before the lock is taken, so opening succeeds and the save is what meets the
            // lock. The short timeout of 100 ms keeps the wait small.
            auto store = Store::open(db, 100);
            OtherProgram other(db);
            other.run("BEGIN EXCLUSIVE; INSERT INTO patients (name, created_at) VALUES ('Jan', '');");
            return saveTraining(store.get(), db, store->findPatient("Anna")->id, "Anna", record);
        } },
    { "locked before opening", "używana",
        [](const std::string& folder, const TrainingRecord& record) {
            std::string db = folder + "/lexoria.db";
            makeDatabase(db);
            OtherProgram other(db);
            // The exclusive locking mode shuts out readers too, so openAndSave already fails in
            // its try block and the reason reaches the message through openError, unlike in the
            // case above.
            other.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE patients SET note = 'x';");
            return openAndSave(db, record);
        } },
    { "not a database", "nie jest bazą danych",
        [](const std::string& folder, const TrainingRecord& record) {
            std::string db = folder + "/lexoria.db";
            // The temporary stream closes at the end of this statement, so the 4096 bytes are in
            // the file before it is opened as a database.
            std::ofstream(db) << std::string(4096, 'x');
            return openAndSave(db, record);
        } },
};

class FailureTest : public StoreFixture, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(FailureTest, TheRecordGoesToTheFallbackFileAndTheMessageSaysWhyAndWhere)
{
    const FailureCase& failure = GetParam();
    std::string folder = file("db");
    // The umask can take bits away from the mode given here, so it is set again on the next line.
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    ::chmod(folder.c_str(), 0777);
    // Only the owner of a folder or root may change its mode, and some of the cases do that after
    // root's rights are dropped, so the folder is given to that user first.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0); // the user runUnprivileged acts as
    }
    TrainingRecord record = sampleRecord();
    // A case may leave the folder with mode 0500, so its mode is opened up again straight
    // afterwards, whatever the outcome.
    std::string result = runUnprivileged([&] { return describe(failure.act(folder, record)); });
    ::chmod(folder.c_str(), 0777);

    std::istringstream lines(result);
    std::string place, fallbackFile, message;
    std::getline(lines, place);
    std::getline(lines, fallbackFile);
    std::getline(lines, message);
    // Stops here on any other outcome, since everything below reads the fallback file.
    ASSERT_EQ(place, "fallback") << failure.name << ": " << message;
    EXPECT_NE(message.find(failure.reason), std::string::npos) << message;
    EXPECT_NE(message.find(fallbackFile), std::string::npos) << message;
    EXPECT_NE(message.find("następnym uruchomieniu"), std::string::npos) << message;

    std::vector<std::string> written = linesOf(fallbackFile);
    ASSERT_EQ(written.size(), 1u);
    std::optional<fallback::Entry> entry = fallback::parseLine(written[0]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->patientName, "Anna");
    EXPECT_EQ(entry->record.recordKey, record.recordKey);
    struct stat info { };
    ASSERT_EQ(::stat(fallbackFile.c_str(), &info), 0);
    // The file names a patient, so only its owner may read or write it. The mask leaves out the
    // bits for the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    Store, FailureTest, ::testing::ValuesIn(kFailures), [](const ::testing::TestParamInfo<FailureCase>& param) {
        std::string name;
        // GoogleTest takes only letters, digits and underscores in these names, so "read-only
        // file" becomes "read_only_file". The cast is needed because isalnum is undefined for
        // negative char values.
        for (const char* c = param.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

using SaveTest = StoreFixture;

TEST_F(SaveTest, ARecordNoFileCouldTakeIsReportedAsNotSaved)
{
    std::string result = runUnprivileged([&] {
        // Nowhere to write: the folder is gone, the data home and home cannot be made.
        ::setenv("XDG_DATA_HOME", "/proc/lexoria-none", 1);
        ::setenv("HOME", "/proc/lexoria-none", 1);
        return describe(openAndSave(file("gone") + "/lexoria.db", sampleRecord()));
    });
    EXPECT_EQ(result.substr(0, result.find('\n')), "nowhere") << result;
    // The message has to give both reasons, why the database failed and that the fallback file
    // failed as well, since this record is kept nowhere.
    EXPECT_NE(result.find("nie istnieje"), std::string::npos) << result;
    EXPECT_NE(result.find("nie udało się zapisać również w pliku zapasowym"), std::string::npos) << result;
}

using ImportTest = StoreFixture;

TEST_F(ImportTest, TheNextStartImportsTheRecordOnceAndRemovesTheFile)
{
    TrainingRecord record = sampleRecord();
    {
        // The block ends the lock and both connections before the next start is played. The insert
        // of "Jan" is rolled back with it, so "Anna" stays the only patient.
        makeDatabase(dbPath());
        auto store = Store::open(dbPath(), 100);
        OtherProgram other(dbPath());
        ASSERT_EQ(other.run("BEGIN EXCLUSIVE; INSERT INTO patients (name, created_at) VALUES ('Jan', '');"), 0);
        SaveOutcome outcome = saveTraining(store.get(), dbPath(), store->findPatient("Anna")->id, "Anna", record);
        ASSERT_EQ(outcome.place, SaveOutcome::Place::FallbackFile);
        EXPECT_EQ(outcome.fallbackFile, dbPath() + ".fallback.jsonl");
    }
    {
        auto store = Store::open(dbPath());
        ImportReport report = store->importFallback();
        EXPECT_EQ(report.imported, 1);
        EXPECT_EQ(report.patientsCreated, 0);
        EXPECT_NE(report.message().find("do bazy danych: 1"), std::string::npos) << report.message();
        EXPECT_FALSE(std::filesystem::exists(dbPath() + ".fallback.jsonl"));
        std::vector<TrainingRecord> stored = store->trainings(store->findPatient("Anna")->id);
        ASSERT_EQ(stored.size(), 1u);
        // These three values are given by the database when it stores the record. Taking them over
        // lets one comparison cover all the other fields.
        record.id = stored[0].id;
        record.patientId = stored[0].patientId;
        record.storedAt = stored[0].storedAt;
        EXPECT_EQ(stored[0], record);
    }
    auto store = Store::open(dbPath());
    ImportReport again = store->importFallback();
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(again.message(), "");
    EXPECT_EQ(store->trainingCount(store->findPatient("Anna")->id), 1);
}

TEST_F(ImportTest, AFileLeftByAnImportThatDiedAfterItsCommitIsNotImportedTwice)
{
    std::string fallbackFile = dbPath() + ".fallback.jsonl";
    // Each call gives a record with a key of its own, otherwise the second would count as already
    // stored.
    TrainingRecord first = sampleRecord();
    TrainingRecord second = sampleRecord();
    ASSERT_TRUE(fallback::appendTo(fallbackFile, { "Anna", first }));
    ASSERT_TRUE(fallback::appendTo(fallbackFile, { "Bożena", second }));
    // Taken before the import, which removes the file.
    std::string copy = readFile(fallbackFile);

    auto store = Store::open(dbPath());
    store->addPatient("Anna");
    store->importFallback();
    // The program died between the commit and the removal: the file is back.
    std::ofstream(fallbackFile, std::ios::binary) << copy;
    // After the renaming, no patient has the name in the file. The import must recognise the
    // record by its key before it looks for the patient, or it would add a second "Bożena".
    store->renamePatient(store->findPatient("Bożena")->id, "Bożena W.");
    ImportReport report = store->importFallback();
    EXPECT_EQ(report.imported, 0);
    EXPECT_EQ(report.alreadyStored, 2);
    EXPECT_EQ(report.patientsCreated, 0);
    EXPECT_FALSE(std::filesystem::exists(fallbackFile));
    EXPECT_EQ(store->patients().size(), 2u);
    EXPECT_EQ(store->trainingCount(store->findPatient("Bożena W.")->id), 1);
}

TEST_F(ImportTest, RecordsGoToTheirPatientsByNameAndUnreadableLinesStayInTheFile)
{
    std::string besideDb = dbPath() + ".fallback.jsonl";
    std::string inDataHome = file("data") + "/lexoria/lexoria-fallback.jsonl";
    ASSERT_TRUE(fallback::appendTo(besideDb, { "Anna", sampleRecord() }));
    // Leaves three lines: JSON without a record, a blank one, and text that is no JSON and has no
    // line break at its end. The append that follows must therefore start a new line first, or its
    // record would be lost in the unreadable one.
    std::ofstream(besideDb, std::ios::app) << "{\"format\":1,\"patient\":\"Anna\"}\n\nnot json at all";
    ASSERT_TRUE(fallback::appendTo(besideDb, { "Łucja Ż.", sampleRecord() }));
    std::filesystem::create_directories(file("data") + "/lexoria");
    ASSERT_TRUE(fallback::appendTo(inDataHome, { "Łucja Ż.", sampleRecord() }));

    auto store = Store::open(dbPath());
    int64_t anna = store->addPatient("Anna");
    ImportReport report = store->importFallback();
    // One record for "Anna" and one for "Łucja Ż." from the first file, and another for "Łucja Ż."
    // from the second. She is added only once, although both files name her.
    EXPECT_EQ(report.imported, 3);
    EXPECT_EQ(report.patientsCreated, 1);
    // The blank line is not counted, and it is also gone from the file that stays.
    EXPECT_EQ(report.unreadableLines, 2);
    EXPECT_EQ(report.filesRead.size(), 2u);
    EXPECT_EQ(report.message(),
        "Wyniki treningów przeniesione z 2 plików zapasowych do bazy danych: 3. Dodano 1 pacjenta z pliku "
        "zapasowego. Nie udało się odczytać 2 wierszy pliku "
            + besideDb + "; pozostają w tym pliku.");
    EXPECT_EQ(store->trainingCount(anna), 1);
    ASSERT_TRUE(store->findPatient("Łucja Ż."));
    EXPECT_EQ(store->trainingCount(store->findPatient("Łucja Ż.")->id), 2);
    EXPECT_EQ(
        linesOf(besideDb), (std::vector<std::string> { "{\"format\":1,\"patient\":\"Anna\"}", "not json at all" }));
    EXPECT_FALSE(std::filesystem::exists(inDataHome));
}

TEST_F(ImportTest, AnAppendThatWaitedForAnImportWritesToTheFileThatTakesItsPlace)
{
    std::string fallbackFile = dbPath() + ".fallback.jsonl";
    ASSERT_TRUE(fallback::appendTo(fallbackFile, { "Anna", sampleRecord() }));
    TrainingRecord late = sampleRecord();
    {
        // The import holds the file while the second program's append waits for it.
        FileLock importing;
        ASSERT_TRUE(importing.openAndLock(fallbackFile, O_RDONLY));
        std::thread append([&] { EXPECT_TRUE(fallback::appendTo(fallbackFile, { "Jan", late })); });
        // Gives the other thread time to open the old file and wait for its lock before the file
        // is removed. If it starts later, it simply creates a new file, and the checks below still
        // hold.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::unlink(fallbackFile.c_str()); // imported and committed
        // Lets the append go on with a file that no longer has a name. It must notice this and
        // open the path again, since a line written to the removed file would vanish.
        importing.close();
        append.join();
    }
    std::vector<std::string> lines = linesOf(fallbackFile);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(fallback::parseLine(lines[0]));
    EXPECT_EQ(fallback::parseLine(lines[0])->record.recordKey, late.recordKey);
}

TEST_F(ImportTest, AnImportTheDatabaseRefusesLeavesTheFileWhole)
{
    std::string fallbackFile = dbPath() + ".fallback.jsonl";
    ASSERT_TRUE(fallback::appendTo(fallbackFile, { "Anna", sampleRecord() }));
    std::string before = readFile(fallbackFile);
    // Creates the tables first, since the other connection's insert needs them.
    makeDatabase(dbPath());
    auto store = Store::open(dbPath(), 50);
    OtherProgram other(dbPath());
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE; INSERT INTO patients (name, created_at) VALUES ('Jan', '');"), 0);
    EXPECT_THROW(store->importFallback(), StoreError);
    // The file may change only after the database has committed. Were it shortened or removed
    // earlier, a refused import would lose the records.
    EXPECT_EQ(readFile(fallbackFile), before);
}

} // namespace
