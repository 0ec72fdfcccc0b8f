#pragma once

#include "host/store/Patient.h"
#include "host/store/TrainingRecord.h"
#include "host/store/TrainingSaver.h"
#include "settings/SettingInput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Store;
struct TRN_RESULTS;

// The therapist's data as the program works with it: the database when it could be opened
// (else why not, and every record goes to the fallback file), and where each training's
// record went. Opening imports the fallback files of earlier runs. Nothing here throws: every
// failure comes back as a Polish message for the therapist.
//
// Without a database the patients added in this run are kept in memory (negative ids) with
// their settings, so that trainings can still be run; their records go to the fallback file
// under their names, and the next start that opens the database imports them.
class Caseload {
public:
    // Opens (creating) the database at path, "" for the default one, and imports the fallback
    // files that wait beside it.
    explicit Caseload(const std::string& path);
    ~Caseload();

    bool hasDatabase() const { return m_store != nullptr; }
    Store* store() const { return m_store.get(); }
    const std::string& databasePath() const { return m_path; }
    // What the therapist should read after the start (the database's failure, an import), once.
    std::string takeStartMessage();

    std::vector<Patient> patients(bool withArchived) const; // newest activity first
    std::optional<Patient> patient(int64_t id) const;
    // The patient of that name, added when there is none.
    Patient openOrAdd(const std::string& name, std::string* message);
    // Adds, renames, notes or archives; "" when done, else the reason (an empty or duplicate
    // name, a database failure).
    std::string add(const std::string& name, int64_t* id);
    std::string rename(int64_t id, const std::string& name);
    std::string setNote(int64_t id, const std::string& note);
    std::string setArchived(int64_t id, bool isArchived);

    // The panel's settings kept with the patient (Windows-1250, as the panel takes them).
    SettingList settingsOf(int64_t patientId) const;
    std::string saveSettings(int64_t patientId, const SettingList& settings);

    std::vector<TrainingRecord> lastTrainings(int64_t patientId, int count) const;

    // Stores the record of a results callback for the patient (the database, else the fallback
    // file), and gives the record as stored. Call it during the callback.
    SaveOutcome storeResults(const Patient& patient, const TRN_RESULTS& results, TrainingRecord* stored);

private:
    template <class F> std::string attempt(F&& action);
    Patient* sessionPatient(int64_t id);
    std::string addToSession(const std::string& name, int64_t* id);

    std::string m_path;
    std::unique_ptr<Store> m_store;
    std::string m_openError;
    std::string m_startMessage;
    std::vector<Patient> m_sessionPatients; // newest first, without a database only
    std::vector<std::pair<int64_t, SettingList>> m_sessionSettings;
};
