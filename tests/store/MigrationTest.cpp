// A database written by the first version of the program opens in this one with its patients,
// settings and trainings kept; one of a newer version is refused instead of being changed.
#include "host/store/Store.h"
#include "host/store/StoreError.h"
#include "tests/store/StoreFixture.h"

#include <sqlite3.h>

namespace {

// The layout of version 1 as that version wrote it, with one patient, two settings and one
// training.
const char* const kVersion1 = R"sql(
CREATE TABLE patients (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, note TEXT NOT NULL DEFAULT '',
    created_at TEXT NOT NULL);
CREATE TABLE patient_settings (patient_id INTEGER NOT NULL REFERENCES patients(id) ON DELETE CASCADE,
    position INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (patient_id, position));
CREATE TABLE trainings (id INTEGER PRIMARY KEY, patient_id INTEGER NOT NULL REFERENCES patients(id),
    started_at TEXT NOT NULL, work_seconds REAL NOT NULL, pause_seconds REAL NOT NULL,
    host_value1 INTEGER NOT NULL, host_value2 INTEGER NOT NULL, level_start INTEGER NOT NULL,
    level_stop INTEGER NOT NULL, correct INTEGER NOT NULL, incorrect INTEGER NOT NULL, total INTEGER NOT NULL,
    time_exp INTEGER NOT NULL, pauses INTEGER NOT NULL, repet_used INTEGER NOT NULL,
    correction_used INTEGER NOT NULL, score REAL NOT NULL, min_reaction REAL NOT NULL,
    max_reaction REAL NOT NULL, avg_reaction REAL NOT NULL, script TEXT NOT NULL, props TEXT NOT NULL,
    percent REAL NOT NULL, usr_break INTEGER NOT NULL, module_code TEXT NOT NULL, module_version TEXT NOT NULL,
    program_version TEXT NOT NULL, stored_at TEXT NOT NULL);
INSERT INTO patients VALUES (1, 'Łucja Ż.', 'po udarze', '2026-11-02T08:00:00.000');
INSERT INTO patient_settings VALUES (1, 0, 'RBZdania', '1'), (1, 1, 'UDNoElements', '6');
INSERT INTO trainings VALUES (1, 1, '2026-11-02T08:10:00.000', 600, 30, 1, 1, 2, 4, 10, 2, 12, 0, 1, 0, 0,
    55, 1, 8, 3, 'skrypt', 'Poziom 2', 99, 0, 'lxr_Tavik', '1.0', '0.1', '2026-11-02T08:20:00.000');
PRAGMA user_version = 1;
)sql";

// Writes the file through the plain SQLite API, so its layout and version number come from sql
// alone and Store has no part in them. An ASSERT that fails in here ends only this helper, not the
// test that called it.
void writeDatabase(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs the statements one after another and stops at the first that fails. An
    // EXPECT lets the helper go on after such a failure, so the connection below is still closed.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Reads the version over a connection of its own, so the answer is what the file holds and not
// what a Store believes. A database whose version was never set answers 0; -1 means that no row
// could be read.
int versionOf(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    // The statement has to go before the connection: sqlite3_close refuses to close while a
    // prepared statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

using MigrationTest = StoreFixture;

TEST_F(MigrationTest, AVersionOneDatabaseIsMigratedWithEverythingKept)
{
    writeDatabase(dbPath(), kVersion1);
    {
        // The store lives only inside this block. It is closed before the version is read and the
        // file is opened a second time, so those checks see what reached the file.
        auto store = Store::open(dbPath());
        std::vector<Patient> list = store->patients();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].name, "Łucja Ż.");
        // Version 1 had no column for archiving, so a migrated patient has to come out as not
        // archived.
        EXPECT_FALSE(list[0].isArchived);
        EXPECT_EQ(list[0].lastScore, 55);
        EXPECT_EQ(store->settings(1), (std::vector<SettingValue> { { "RBZdania", "1" }, { "UDNoElements", "6" } }));
        std::vector<TrainingRecord> trainings = store->trainings(1);
        ASSERT_EQ(trainings.size(), 1u);
        // The old table has no column for a record key either. The migration has to give the row
        // one, with the 32 characters that a new record's key has.
        EXPECT_EQ(trainings[0].recordKey.size(), 32u);
        EXPECT_EQ(trainings[0].Props, "Poziom 2");
        EXPECT_EQ(trainings[0].LevelStop, 4);

        // What the new version added works on the migrated file.
        store->setArchived(1, true);
        store->addTraining(1, sampleRecord());
        EXPECT_TRUE(store->patients().empty());
    }
    EXPECT_EQ(versionOf(dbPath()), Store::schemaVersion());
    auto reopened = Store::open(dbPath());
    // One training was migrated and one added, so 2. A second open that migrated again and lost or
    // doubled rows would show here.
    EXPECT_EQ(reopened->trainingCount(1), 2);
}

TEST_F(MigrationTest, ADatabaseOfANewerVersionIsRefusedAndLeftAsItIs)
{
    writeDatabase(dbPath(), "CREATE TABLE future (x); PRAGMA user_version = 99;");
    try {
        Store::open(dbPath());
        // Reached only when open returns without throwing. FAIL leaves the test at once, so the
        // version check at the end runs only after a refusal.
        FAIL() << "opened";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), StoreErrorKind::TooNew);
        EXPECT_NE(std::string(error.what()).find("nowszej wersji"), std::string::npos);
    }
    EXPECT_EQ(versionOf(dbPath()), 99);
}

TEST_F(MigrationTest, ADatabaseOfAnotherProgramIsRefusedAndLeftAsItIs)
{
    // Two different signs of a foreign file: the first has a table unknown to the store and a
    // version still at 0, the second has no table at all but another application id.
    const char* foreign[] = {
        "CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL);",
        "PRAGMA application_id = 42; PRAGMA user_version = 2;",
    };
    for (const char* sql : foreign) {
        // Without this the second script would run on the file of the first and find the invoices
        // table there. On the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(dbPath());
        writeDatabase(dbPath(), sql);
        int before = versionOf(dbPath());
        try {
            Store::open(dbPath());
            // Unlike FAIL this does not leave the test, so the other file is still tried.
            ADD_FAILURE() << "opened " << sql;
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), StoreErrorKind::NotADatabase) << sql;
        }
        EXPECT_EQ(versionOf(dbPath()), before) << sql;
    }
}

} // namespace
