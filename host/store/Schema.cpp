#include "host/store/Schema.h"

#include "host/store/Statement.h"
#include "host/store/StoreError.h"
#include "host/store/StoreTexts.h"

#include <sqlite3.h>
#include <string>

namespace schema {

namespace {

// Step N leaves version N. A step is never changed once released; a change is a new step.
const char* const kSteps[] = {
    // 1: patients, their settings and their trainings.
    R"sql(
CREATE TABLE patients (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    note TEXT NOT NULL DEFAULT '',
    created_at TEXT NOT NULL
);
CREATE TABLE patient_settings (
    patient_id INTEGER NOT NULL REFERENCES patients(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (patient_id, position)
);
CREATE TABLE trainings (
    id INTEGER PRIMARY KEY,
    patient_id INTEGER NOT NULL REFERENCES patients(id),
    started_at TEXT NOT NULL,
    work_seconds REAL NOT NULL,
    pause_seconds REAL NOT NULL,
    host_value1 INTEGER NOT NULL,
    host_value2 INTEGER NOT NULL,
    level_start INTEGER NOT NULL,
    level_stop INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    incorrect INTEGER NOT NULL,
    total INTEGER NOT NULL,
    time_exp INTEGER NOT NULL,
    pauses INTEGER NOT NULL,
    repet_used INTEGER NOT NULL,
    correction_used INTEGER NOT NULL,
    score REAL NOT NULL,
    min_reaction REAL NOT NULL,
    max_reaction REAL NOT NULL,
    avg_reaction REAL NOT NULL,
    script TEXT NOT NULL,
    props TEXT NOT NULL,
    percent REAL NOT NULL,
    usr_break INTEGER NOT NULL,
    module_code TEXT NOT NULL,
    module_version TEXT NOT NULL,
    program_version TEXT NOT NULL,
    stored_at TEXT NOT NULL
);
)sql",
    // 2: archiving patients; a unique key per training so that an import never stores a record
    // twice; the index the lists of a patient's trainings read.
    R"sql(
ALTER TABLE patients ADD COLUMN archived INTEGER NOT NULL DEFAULT 0;
ALTER TABLE trainings ADD COLUMN record_key TEXT;
UPDATE trainings SET record_key = lower(hex(randomblob(16))) WHERE record_key IS NULL;
CREATE UNIQUE INDEX trainings_record_key ON trainings(record_key);
CREATE INDEX trainings_patient_start ON trainings(patient_id, started_at);
PRAGMA application_id = 1280856652;
)sql",
};

constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];
// "LXRL", the mark step 2 leaves in the file's header (PRAGMA application_id).
constexpr int kApplicationId = 1280856652;

int pragmaValue(sqlite3* db, const char* pragma)
{
    Statement statement(db, pragma);
    return statement.step() ? statement.integer(0) : 0;
}

// A database of another program: marked as another application's, or holding tables without
// any version of ours. Its tables are never touched.
bool isForeign(sqlite3* db, int version)
{
    int applicationId = pragmaValue(db, "PRAGMA application_id");
    if (applicationId != 0 && applicationId != kApplicationId)
        return true;
    return version == 0 && pragmaValue(db, "SELECT count(*) FROM sqlite_schema") > 0;
}

void runStep(sqlite3* db, int version)
{
    Transaction transaction(db);
    // Another connection may have migrated the file while this one waited for the lock.
    if (versionOf(db) >= version)
        return;
    execute(db, kSteps[version - 1]);
    // PRAGMA takes no bound values; the number is the program's own.
    execute(db, ("PRAGMA user_version = " + std::to_string(version)).c_str());
    transaction.commit();
}

} // namespace

int currentVersion()
{
    return kStepCount;
}

int versionOf(sqlite3* db)
{
    return pragmaValue(db, "PRAGMA user_version");
}

void migrateTo(sqlite3* db, int version)
{
    for (int next = versionOf(db) + 1; next <= version && next <= kStepCount; ++next)
        runStep(db, next);
}

void migrate(sqlite3* db, const char* path)
{
    int version = versionOf(db);
    if (isForeign(db, version))
        throw StoreError(StoreErrorKind::NotADatabase, storetext::notADatabase(path));
    if (version > kStepCount)
        throw StoreError(StoreErrorKind::TooNew, storetext::tooNew(path, version));
    if (version < kStepCount)
        migrateTo(db, kStepCount);
}

} // namespace schema
