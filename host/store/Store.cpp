#include "host/store/Store.h"

#include "host/store/Schema.h"
#include "host/store/Statement.h"
#include "host/store/StoreClock.h"
#include "host/store/StoreError.h"
#include "host/store/StoreTexts.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultBusyTimeoutMs = 2000;

// Tries XDG_DATA_HOME, then HOME, then the home folder in the password database for the effective
// user. A relative or empty value is passed over, since it would make the database's place depend
// on the working directory. Returns "" when none of them gives an absolute path, which
// openDefault() turns into CannotOpen.
std::string dataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share";
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return std::string(entry->pw_dir) + "/.local/share";
    return "";
}

std::string folderOf(const std::string& path)
{
    // A bare file name has no parent: "a.db" gives ".", while "/x/a.db" gives "/x".
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Creates a missing database file with permissions 0600 before SQLite opens it (SQLite would
// make it readable by everyone), and takes an existing one of ours back to 0600.
void prepareFile(const std::string& path)
{
    std::error_code error;
    if (!fs::exists(path, error)) {
        std::string folder = folderOf(path);
        // The folder is checked first so that a missing one, such as an unmounted disk, gets its
        // own message rather than a general failure to open.
        if (!fs::is_directory(folder, error))
            throw StoreError(StoreErrorKind::CannotOpen, storetext::folderMissing(folder));
        // O_EXCL creates the file or fails, with no gap after the exists() check. EEXIST means
        // another process made it in between, and it is then used as it is.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            if (errno == EACCES || errno == EROFS || errno == EPERM)
                throw StoreError(StoreErrorKind::ReadOnly, storetext::readOnly(path));
            if (errno == ENOSPC || errno == EDQUOT)
                throw StoreError(StoreErrorKind::DiskFull, storetext::diskFull(path));
            throw StoreError(StoreErrorKind::CannotOpen, storetext::cannotOpen(path));
        }
        // Only the empty file is needed: SQLite takes a zero-length file for a new database, and
        // open() connects without SQLITE_OPEN_CREATE.
        if (fd >= 0)
            ::close(fd);
        return;
    }
    // Touches only a regular file of the effective user that grants something to group or others.
    // The mask keeps the owner's bits and drops the rest: 0644 & 0700 = 0600. The result of chmod
    // is not checked, so a failure here does not stop the opening.
    struct stat info { };
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & 077) != 0)
        ::chmod(path.c_str(), info.st_mode & 0700);
}

// The order must match the indexes in readPatient, and the query must name the patients table p.
// Both subqueries for the last training sort alike, with the id breaking ties, so the time and the
// score come from the same row. patients() also sorts by the alias last_started.
const char* const kPatientColumns = R"sql(
    p.id, p.name, p.note, p.archived, p.created_at,
    (SELECT t.started_at FROM trainings t WHERE t.patient_id = p.id ORDER BY t.started_at DESC, t.id DESC LIMIT 1) AS last_started,
    (SELECT t.score FROM trainings t WHERE t.patient_id = p.id ORDER BY t.started_at DESC, t.id DESC LIMIT 1) AS last_score,
    (SELECT count(*) FROM trainings t WHERE t.patient_id = p.id) AS training_count
)sql";

// Reads the current row of a query built on kPatientColumns; step() must have returned true. For a
// patient without trainings the subqueries give NULL: lastTrainingAt becomes "" and lastScore is
// not assigned, so that no score is not mistaken for a score of 0.
Patient readPatient(const Statement& row)
{
    Patient p;
    p.id = row.int64(0);
    p.name = row.text(1);
    p.note = row.text(2);
    p.isArchived = row.int64(3) != 0;
    p.createdAt = row.text(4);
    p.lastTrainingAt = row.text(5);
    if (!row.isNull(6))
        p.lastScore = row.real(6);
    p.trainingCount = row.integer(7);
    return p;
}

// The order must match the reads in readTraining one for one, so a new column goes into the same
// place in both.
const char* const kTrainingColumns = R"sql(
    id, patient_id, record_key, started_at, work_seconds, pause_seconds, host_value1, host_value2,
    level_start, level_stop, correct, incorrect, total, time_exp, pauses, repet_used, correction_used,
    score, min_reaction, max_reaction, avg_reaction, script, props, percent, usr_break,
    module_code, module_version, program_version, stored_at
)sql";

TrainingRecord readTraining(const Statement& row)
{
    TrainingRecord r;
    // Counts through the columns in the order of kTrainingColumns. Each read moves it on by one,
    // so leaving one out or swapping two shifts values into the wrong fields without an error.
    int c = 0;
    r.id = row.int64(c++);
    r.patientId = row.int64(c++);
    r.recordKey = row.text(c++);
    r.startedAt = row.text(c++);
    r.workSeconds = row.real(c++);
    r.pauseSeconds = row.real(c++);
    r.hostValue1 = row.integer(c++);
    r.hostValue2 = row.integer(c++);
    r.LevelStart = row.integer(c++);
    r.LevelStop = row.integer(c++);
    r.Correct = row.integer(c++);
    r.Incorrect = row.integer(c++);
    r.Total = row.integer(c++);
    r.TimeExp = row.integer(c++);
    r.Pauses = row.integer(c++);
    r.RepetUsed = row.integer(c++);
    r.CorrectionUsed = row.integer(c++);
    r.score = row.real(c++);
    r.minReaction = row.real(c++);
    r.maxReaction = row.real(c++);
    r.avgReaction = row.real(c++);
    r.Script = row.text(c++);
    r.Props = row.text(c++);
    r.Percent = row.real(c++);
    r.UsrBreak = row.int64(c++) != 0;
    r.producer.moduleCode = row.text(c++);
    r.producer.moduleVersion = row.text(c++);
    r.producer.programVersion = row.text(c++);
    r.storedAt = row.text(c++);
    return r;
}

} // namespace

std::unique_ptr<Store> Store::open(const std::string& path, int busyTimeoutMs)
{
    if (path.empty())
        throw StoreError(StoreErrorKind::CannotOpen, storetext::cannotOpen(path));
    prepareFile(path);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it must still be closed. The
        // mapped error is therefore caught and copied while the handle can supply its message, and
        // thrown after the close.
        StoreError error(StoreErrorKind::CannotOpen, storetext::cannotOpen(path));
        try {
            throwSqliteError(db, code, path);
        } catch (const StoreError& mapped) {
            error = mapped;
        }
        sqlite3_close(db);
        throw error;
    }
    // From here the Store owns the handle, so a throw in the steps below closes it through the
    // destructor.
    std::unique_ptr<Store> store(new Store(db, path));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // SQLite may open a write-protected file read-only although read-write was asked for, and
    // still report success. Asking here makes that fail at once rather than at the first saved
    // result.
    if (sqlite3_db_readonly(db, "main") == 1)
        throw StoreError(StoreErrorKind::ReadOnly, storetext::readOnly(path));
    execute(db, "PRAGMA foreign_keys = ON");
    execute(db, "PRAGMA journal_mode = WAL");
    // Every commit reaches the disk before the call returns: a result is never lost.
    execute(db, "PRAGMA synchronous = FULL");
    schema::migrate(db, path.c_str());
    return store;
}

std::unique_ptr<Store> Store::open(const std::string& path)
{
    return open(path, kDefaultBusyTimeoutMs);
}

std::unique_ptr<Store> Store::openDefault()
{
    std::string path = defaultDatabasePath();
    if (path.empty())
        throw StoreError(StoreErrorKind::CannotOpen, storetext::cannotOpen("lexoria.db"));
    // The caseload is private: a folder made for it is the owner's alone.
    std::error_code error;
    // create_directories returns true only when it made the folder, so the permissions of an
    // existing one are left alone. An error is not raised here: if the folder is still missing,
    // prepareFile reports it.
    if (fs::create_directories(folderOf(path), error))
        fs::permissions(folderOf(path), fs::perms::owner_all, error);
    return open(path);
}

std::string Store::defaultDatabasePath()
{
    std::string home = dataHome();
    return home.empty() ? "" : home + "/lexoria/lexoria.db";
}

int Store::schemaVersion()
{
    return schema::currentVersion();
}

Store::Store(sqlite3* db, std::string path)
    : m_db(db)
    , m_path(std::move(path))
{
}

Store::~Store()
{
    sqlite3_close_v2(m_db);
}

// Returns the trimmed name or throws. exceptId leaves the patient's own row out of the duplicate
// check, so renaming patient 7 to its present name passes; addPatient gives 0, having no row yet.
// Call it inside the transaction that writes the name, or another connection could take the name
// in between.
std::string Store::validName(const std::string& name, int64_t exceptId) const
{
    std::string clean = trimmedName(name);
    if (clean.empty())
        throw StoreError(StoreErrorKind::EmptyName, storetext::emptyName());
    if (!isValidPatientName(clean))
        throw StoreError(StoreErrorKind::InvalidName, storetext::invalidName());
    Statement same(m_db, "SELECT 1 FROM patients WHERE name = ?1 AND id <> ?2");
    same.bind(1, clean).bind(2, exceptId);
    if (same.step())
        throw StoreError(StoreErrorKind::DuplicateName, storetext::duplicateName(clean));
    return clean;
}

// An UPDATE whose id matches no row still succeeds in SQLite, so the writers call this first to
// turn an unknown id into NotFound.
void Store::requirePatient(int64_t id) const
{
    Statement exists(m_db, "SELECT 1 FROM patients WHERE id = ?1");
    exists.bind(1, id);
    if (!exists.step())
        throw StoreError(StoreErrorKind::NotFound, storetext::patientNotFound());
}

int64_t Store::addPatient(const std::string& name, const std::string& note)
{
    Transaction transaction(m_db);
    int64_t id = insertPatient(validName(name, 0), note);
    transaction.commit();
    return id;
}

// Expects a name already passed through validName and a transaction opened by the caller.
int64_t Store::insertPatient(const std::string& name, const std::string& note)
{
    Statement insert(m_db, "INSERT INTO patients (name, note, created_at) VALUES (?1, ?2, ?3)");
    insert.bind(1, name).bind(2, note).bind(3, storeclock::nowIso()).run();
    // The row id is kept per connection, so inserts by other programs cannot change it; another
    // insert on this connection would.
    return sqlite3_last_insert_rowid(m_db);
}

void Store::renamePatient(int64_t id, const std::string& name)
{
    Transaction transaction(m_db);
    requirePatient(id);
    std::string clean = validName(name, id);
    Statement update(m_db, "UPDATE patients SET name = ?1 WHERE id = ?2");
    update.bind(1, clean).bind(2, id).run();
    transaction.commit();
}

void Store::setNote(int64_t id, const std::string& note)
{
    Transaction transaction(m_db);
    requirePatient(id);
    Statement update(m_db, "UPDATE patients SET note = ?1 WHERE id = ?2");
    update.bind(1, note).bind(2, id).run();
    transaction.commit();
}

void Store::setArchived(int64_t id, bool isArchived)
{
    Transaction transaction(m_db);
    requirePatient(id);
    Statement update(m_db, "UPDATE patients SET archived = ?1 WHERE id = ?2");
    update.bind(1, isArchived ? 1 : 0).bind(2, id).run();
    transaction.commit();
}

Patient Store::patient(int64_t id) const
{
    Statement query(m_db, std::string("SELECT ") + kPatientColumns + " FROM patients p WHERE p.id = ?1");
    query.bind(1, id);
    if (!query.step())
        throw StoreError(StoreErrorKind::NotFound, storetext::patientNotFound());
    return readPatient(query);
}

std::optional<Patient> Store::findPatient(const std::string& name) const
{
    Statement query(m_db, std::string("SELECT ") + kPatientColumns + " FROM patients p WHERE p.name = ?1");
    query.bind(1, trimmedName(name));
    // Unlike patient(), a miss is an ordinary answer here and does not throw.
    if (!query.step())
        return std::nullopt;
    return readPatient(query);
}

std::vector<Patient> Store::patients(ListArchived archived) const
{
    // With ?1 = 0 only rows with archived = 0 pass; with ?1 = 1 the condition holds for every row.
    // A patient without trainings is placed by created_at: one added on Tuesday comes before one
    // last trained on Monday.
    Statement query(m_db,
        std::string("SELECT ") + kPatientColumns
            + " FROM patients p WHERE p.archived = 0 OR ?1"
              " ORDER BY coalesce(last_started, p.created_at) DESC, p.id DESC");
    query.bind(1, archived == ListArchived::Show ? 1 : 0);
    std::vector<Patient> list;
    while (query.step())
        list.push_back(readPatient(query));
    return list;
}

// Replaces the whole set: the old rows are deleted and the new ones numbered from 0 in the order
// given, which settings() reads back. An empty list just clears them. If an insert fails, the
// rollback brings the old settings back.
void Store::saveSettings(int64_t patientId, const std::vector<SettingValue>& settings)
{
    Transaction transaction(m_db);
    requirePatient(patientId);
    Statement clear(m_db, "DELETE FROM patient_settings WHERE patient_id = ?1");
    clear.bind(1, patientId).run();
    Statement insert(m_db, "INSERT INTO patient_settings (patient_id, position, name, value) VALUES (?1, ?2, ?3, ?4)");
    int position = 0;
    for (const SettingValue& setting : settings) {
        insert.bind(1, patientId).bind(2, position++).bind(3, setting.name).bind(4, setting.value).run();
        // One prepared statement serves all rows; without the reset, the next bind on it would
        // fail.
        insert.reset();
    }
    transaction.commit();
}

std::vector<SettingValue> Store::settings(int64_t patientId) const
{
    Statement query(m_db, "SELECT name, value FROM patient_settings WHERE patient_id = ?1 ORDER BY position");
    query.bind(1, patientId);
    std::vector<SettingValue> list;
    while (query.step())
        list.push_back({ query.text(0), query.text(1) });
    return list;
}

int64_t Store::addTraining(int64_t patientId, const TrainingRecord& record)
{
    Transaction transaction(m_db);
    requirePatient(patientId);
    int64_t id = insertTraining(patientId, record);
    transaction.commit();
    return id;
}

// Needs a transaction opened by the caller, so that the key lookup and the insert see the same
// state. An empty key gets a new one, so such a record is stored as new. For a known key nothing
// is written or updated and the earlier id is returned, even if that row belongs to another
// patient. isNew may be null; otherwise it tells the two cases apart.
int64_t Store::insertTraining(int64_t patientId, const TrainingRecord& r, bool* isNew)
{
    // A record whose key is stored already is the same training: its first id stands.
    std::string key = r.recordKey.empty() ? newRecordKey() : r.recordKey;
    Statement stored(m_db, "SELECT id FROM trainings WHERE record_key = ?1");
    stored.bind(1, key);
    bool isStored = stored.step();
    if (isNew)
        *isNew = !isStored;
    if (isStored)
        return stored.int64(0);
    Statement insert(m_db, R"sql(
INSERT INTO trainings (
    patient_id, record_key, started_at, work_seconds, pause_seconds, host_value1, host_value2,
    level_start, level_stop, correct, incorrect, total, time_exp, pauses, repet_used, correction_used,
    score, min_reaction, max_reaction, avg_reaction, script, props, percent, usr_break,
    module_code, module_version, program_version, stored_at)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20,
    ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28)
)sql");
    // Parameter n fills the nth column of the list above. That list has no id, so the numbers
    // match the zero-based indexes of readTraining: score is ?17 here and column 17 there. The
    // patient comes from the argument and stored_at from the clock, not from the record.
    insert.bind(1, patientId);
    insert.bind(2, key);
    insert.bind(3, r.startedAt);
    insert.bind(4, r.workSeconds);
    insert.bind(5, r.pauseSeconds);
    insert.bind(6, r.hostValue1);
    insert.bind(7, r.hostValue2);
    insert.bind(8, r.LevelStart);
    insert.bind(9, r.LevelStop);
    insert.bind(10, r.Correct);
    insert.bind(11, r.Incorrect);
    insert.bind(12, r.Total);
    insert.bind(13, r.TimeExp);
    insert.bind(14, r.Pauses);
    insert.bind(15, r.RepetUsed);
    insert.bind(16, r.CorrectionUsed);
    insert.bind(17, r.score);
    insert.bind(18, r.minReaction);
    insert.bind(19, r.maxReaction);
    insert.bind(20, r.avgReaction);
    insert.bind(21, r.Script);
    insert.bind(22, r.Props);
    insert.bind(23, r.Percent);
    insert.bind(24, r.UsrBreak ? 1 : 0);
    insert.bind(25, r.producer.moduleCode);
    insert.bind(26, r.producer.moduleVersion);
    insert.bind(27, r.producer.programVersion);
    insert.bind(28, storeclock::nowIso());
    insert.run();
    return sqlite3_last_insert_rowid(m_db);
}

std::vector<TrainingRecord> Store::lastTrainings(int64_t patientId, int count) const
{
    Statement query(m_db,
        std::string("SELECT ") + kTrainingColumns
            + " FROM trainings WHERE patient_id = ?1 ORDER BY started_at DESC, id DESC LIMIT ?2");
    // SQLite reads a negative LIMIT as no limit, which trainings() uses; a count of 0 gives an
    // empty list.
    query.bind(1, patientId).bind(2, count < 0 ? -1 : count);
    std::vector<TrainingRecord> list;
    while (query.step())
        list.push_back(readTraining(query));
    return list;
}

std::vector<TrainingRecord> Store::trainings(int64_t patientId) const
{
    return lastTrainings(patientId, -1);
}

std::optional<TrainingRecord> Store::training(int64_t id) const
{
    Statement query(m_db, std::string("SELECT ") + kTrainingColumns + " FROM trainings WHERE id = ?1");
    query.bind(1, id);
    if (!query.step())
        return std::nullopt;
    return readTraining(query);
}

int Store::trainingCount(int64_t patientId) const
{
    Statement query(m_db, "SELECT count(*) FROM trainings WHERE patient_id = ?1");
    query.bind(1, patientId);
    return query.step() ? query.integer(0) : 0;
}

// Looks across all patients, since the lookup is by key alone.
bool Store::isStoredKey(const std::string& recordKey) const
{
    Statement stored(m_db, "SELECT 1 FROM trainings WHERE record_key = ?1");
    stored.bind(1, recordKey);
    return stored.step();
}

void Store::setMaxPageCount(int64_t pages)
{
    // PRAGMA takes no bound values; the number is formatted from an integer.
    execute(m_db, ("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
}
