#pragma once

#include "host/store/Patient.h"
#include "host/store/TrainingRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// What an import of fallback files did.
struct ImportReport {
    int imported = 0;                   // records now in the database
    int alreadyStored = 0;              // records whose key was stored before (not stored twice)
    int patientsCreated = 0;            // patients created for names the database did not know
    int unreadableLines = 0;            // lines kept in their file because they could not be read
    std::vector<std::string> filesRead; // the fallback files that were read
    std::vector<std::string> filesKept; // files left with the lines that could not be read

    // A Polish sentence for the therapist, "" when nothing was imported or kept.
    std::string message() const;
};

// The therapist's caseload in one SQLite file: patients, their settings and their trainings.
// Every write is one transaction; every statement binds its values. Failures throw StoreError
// with a Polish message. One Store is one connection: use it from one thread.
class Store {
public:
    enum class ListArchived { Hide, Show };

    // Opens (creating when missing, with permissions 0600) and migrates the database at path.
    // The folder must exist; openDefault() creates its own. Throws StoreError.
    static std::unique_ptr<Store> open(const std::string& path);
    // The same with the time to wait for another connection's lock (2000 ms by default).
    static std::unique_ptr<Store> open(const std::string& path, int busyTimeoutMs);

    // Opens the database at defaultDatabasePath(), creating its folder (0700) when missing.
    static std::unique_ptr<Store> openDefault();

    // $XDG_DATA_HOME/lexoria/lexoria.db, else ~/.local/share/lexoria/lexoria.db.
    static std::string defaultDatabasePath();

    // The schema version this program writes (PRAGMA user_version).
    static int schemaVersion();

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& path() const { return m_path; }

    // Patients. Names are trimmed of surrounding spaces; an empty or duplicate name throws
    // StoreError (EmptyName, DuplicateName), an unknown id throws NotFound.
    int64_t addPatient(const std::string& name, const std::string& note = "");
    void renamePatient(int64_t id, const std::string& name);
    void setNote(int64_t id, const std::string& note);
    void setArchived(int64_t id, bool isArchived);
    Patient patient(int64_t id) const;                                 // throws NotFound
    std::optional<Patient> findPatient(const std::string& name) const; // exact name, archived too
    // Newest activity first (the last training, else when the patient was added).
    std::vector<Patient> patients(ListArchived archived = ListArchived::Hide) const;

    // Settings of the panel per patient, in the order they were saved. Saving replaces them all.
    void saveSettings(int64_t patientId, const std::vector<SettingValue>& settings);
    std::vector<SettingValue> settings(int64_t patientId) const; // empty for a new patient

    // Trainings. addTraining stores the record for the patient in one transaction and returns
    // its id; the record's id, patientId and storedAt are filled in by the store.
    int64_t addTraining(int64_t patientId, const TrainingRecord& record);
    std::vector<TrainingRecord> lastTrainings(int64_t patientId, int count) const; // newest first
    std::vector<TrainingRecord> trainings(int64_t patientId) const;                // all, newest first
    std::optional<TrainingRecord> training(int64_t id) const;
    int trainingCount(int64_t patientId) const;

    // Imports each fallback file that exists (fallbackPaths() by default): every record goes to
    // its patient by name (created when missing) in one transaction, a record key stored before
    // is skipped, and the file is removed only after the commit (lines that cannot be read are
    // kept in it). Throws StoreError when the database cannot take the records; the files stay.
    ImportReport importFallback();
    ImportReport importFallback(const std::vector<std::string>& files);

    // Caps the database at that many pages (PRAGMA max_page_count; never below its present
    // size) for this connection: a write past it fails as on a full disk.
    void setMaxPageCount(int64_t pages);

private:
    Store(sqlite3* db, std::string path);

    std::string validName(const std::string& name, int64_t exceptId) const;
    void requirePatient(int64_t id) const;
    int64_t insertPatient(const std::string& name, const std::string& note);
    bool isStoredKey(const std::string& recordKey) const;
    int64_t insertTraining(int64_t patientId, const TrainingRecord& record, bool* isNew = nullptr);

    sqlite3* m_db;
    std::string m_path;
};
