/*
 * Gives the program one way to reach patients, their settings and their training records, whether
 * or not the database opened. The constructor settles which: after a failed open m_store stays
 * null, m_openError keeps the reason, and no method here tries again. Changes to the database go
 * through attempt(), which turns a StoreError into a message, while the reads catch it themselves
 * and give an empty result. The sign of an id picks the branch: negative ids belong to patients
 * kept in memory, positive ones to the database, and 0 to no patient.
 */
#include "host/Caseload.h"

#include "host/LexoriaTexts.h"
#include "host/store/Store.h"
#include "host/store/StoreClock.h"
#include "host/store/StoreError.h"
#include "host/store/StoreTexts.h"
#include "support/CommandLine.h"
#include "support/Cp1250.h"

#include <algorithm>

// m_path holds the default path when path is empty, because storeResults() passes it on even when
// no store opened.
Caseload::Caseload(const std::string& path)
    : m_path(path.empty() ? Store::defaultDatabasePath() : path)
{
    // A failed open is not fatal: the return leaves m_store null and skips the import, which needs
    // a store.
    try {
        m_store = path.empty() ? Store::openDefault() : Store::open(m_path);
    } catch (const StoreError& error) {
        m_openError = error.what();
        m_startMessage = lextext::noDatabase(m_openError);
        return;
    }
    // A try of its own, so that a failed import only changes the start message and the opened
    // store stays in use.
    try {
        m_startMessage = m_store->importFallback().message();
    } catch (const StoreError& error) {
        m_startMessage = error.what();
    }
}

// Defined here because the header only declares Store, and unique_ptr needs the complete type to
// delete it.
Caseload::~Caseload() = default;

std::string Caseload::takeStartMessage()
{
    return std::exchange(m_startMessage, {});
}

// Runs action only with an open store, so action may use its reference unchecked. "" means
// success; what action wrote through its captures before a throw stays written.
template <class F> std::string Caseload::attempt(F&& action)
{
    if (!m_store)
        return m_openError;
    try {
        action(*m_store);
        return {};
    } catch (const StoreError& error) {
        return error.what();
    }
}

// The pointer holds until the next addToSession(), which inserts into the same vector. Database
// ids find nothing here, as session ids are negative.
Patient* Caseload::sessionPatient(int64_t id)
{
    for (Patient& p : m_sessionPatients)
        if (p.id == id)
            return &p;
    return nullptr;
}

// On a refusal *id is left untouched, so callers must look at the returned text first.
std::string Caseload::addToSession(const std::string& name, int64_t* id)
{
    const std::string trimmed = trimmedName(name);
    if (trimmed.empty())
        return storetext::emptyName();
    if (!isValidPatientName(trimmed))
        return storetext::invalidName();
    for (const Patient& p : m_sessionPatients)
        if (p.name == trimmed)
            return storetext::duplicateName(trimmed);
    Patient added;
    // Counts down from -1: with two patients kept, the third gets -3. Ids stay unique because no
    // patient is ever removed from the list.
    added.id = -int64_t(m_sessionPatients.size()) - 1;
    added.name = trimmed;
    added.createdAt = storeclock::nowIso();
    m_sessionPatients.insert(m_sessionPatients.begin(), added);
    *id = added.id;
    return {};
}

std::vector<Patient> Caseload::patients(bool withArchived) const
{
    if (!m_store) {
        std::vector<Patient> shown;
        for (const Patient& p : m_sessionPatients)
            if (withArchived || !p.isArchived)
                shown.push_back(p);
        return shown;
    }
    try {
        return m_store->patients(withArchived ? Store::ListArchived::Show : Store::ListArchived::Hide);
    } catch (const StoreError&) {
        return {};
    }
}

std::optional<Patient> Caseload::patient(int64_t id) const
{
    // With a database the session list is empty, so a negative id falls through to the check below
    // and gives nullopt.
    if (id < 0)
        for (const Patient& p : m_sessionPatients)
            if (p.id == id)
                return p;
    if (!m_store || id <= 0)
        return std::nullopt;
    try {
        return m_store->patient(id);
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

Patient Caseload::openOrAdd(const std::string& name, std::string* message)
{
    // On failure the caller still gets a patient with the name asked for, so message is what tells
    // success from failure.
    Patient found;
    found.name = name;
    if (!m_store) {
        for (const Patient& p : m_sessionPatients)
            if (p.name == trimmedName(name))
                return p;
        int64_t id = 0;
        std::string failure = addToSession(name, &id);
        if (message)
            *message = failure;
        return failure.empty() ? *sessionPatient(id) : found;
    }
    // The lookup comes first because adding a name that exists is refused as a duplicate.
    std::string failure = attempt([&](Store& store) {
        std::optional<Patient> known = store.findPatient(name);
        found = known ? *known : store.patient(store.addPatient(name));
    });
    if (message)
        *message = failure;
    return found;
}

std::string Caseload::add(const std::string& name, int64_t* id)
{
    if (!m_store)
        return addToSession(name, id);
    return attempt([&](Store& store) { *id = store.addPatient(name); });
}

std::string Caseload::rename(int64_t id, const std::string& name)
{
    if (Patient* p = sessionPatient(id)) {
        const std::string trimmed = trimmedName(name);
        if (trimmed.empty() || !isValidPatientName(trimmed))
            return trimmed.empty() ? storetext::emptyName() : storetext::invalidName();
        // The patient itself is left out of the comparison, so saving an unchanged name succeeds.
        for (const Patient& other : m_sessionPatients)
            if (other.id != id && other.name == trimmed)
                return storetext::duplicateName(trimmed);
        p->name = trimmed;
        return {};
    }
    return attempt([&](Store& store) { store.renamePatient(id, name); });
}

std::string Caseload::setNote(int64_t id, const std::string& note)
{
    if (Patient* p = sessionPatient(id)) {
        p->note = note;
        return {};
    }
    return attempt([&](Store& store) { store.setNote(id, note); });
}

std::string Caseload::setArchived(int64_t id, bool isArchived)
{
    if (Patient* p = sessionPatient(id)) {
        p->isArchived = isArchived;
        return {};
    }
    return attempt([&](Store& store) { store.setArchived(id, isArchived); });
}

SettingList Caseload::settingsOf(int64_t patientId) const
{
    SettingList list;
    // Only negative ids are ever stored in this list, so a database patient passes on to the
    // store.
    for (const auto& [id, settings] : m_sessionSettings)
        if (id == patientId)
            return settings;
    if (!m_store || patientId <= 0)
        return list;
    try {
        // The store keeps UTF-8 and the panel works in Windows-1250; saveSettings() converts the
        // other way.
        for (const SettingValue& s : m_store->settings(patientId))
            list.emplace_back(cp1250::fromUtf8(s.name), cp1250::fromUtf8(s.value));
    } catch (const StoreError&) {
        list.clear();
    }
    return list;
}

std::string Caseload::saveSettings(int64_t patientId, const SettingList& settings)
{
    if (patientId < 0) {
        for (auto& [id, kept] : m_sessionSettings)
            if (id == patientId) {
                // Replaces the whole list, so a setting absent from the new one is gone.
                kept = settings;
                return {};
            }
        m_sessionSettings.emplace_back(patientId, settings);
        return {};
    }
    // Id 0 has nowhere to keep settings; they are dropped and success is reported.
    if (patientId == 0)
        return {};
    std::vector<SettingValue> values;
    for (const auto& [name, value] : settings)
        values.push_back({ cp1250::toUtf8(name), cp1250::toUtf8(value) });
    std::string failure = attempt([&](Store& store) { store.saveSettings(patientId, values); });
    return failure.empty() ? failure : lextext::settingsNotSaved(failure);
}

std::vector<TrainingRecord> Caseload::lastTrainings(int64_t patientId, int count) const
{
    if (!m_store || patientId <= 0)
        return {};
    try {
        return m_store->lastTrainings(patientId, count);
    } catch (const StoreError&) {
        return {};
    }
}

SaveOutcome Caseload::storeResults(const Patient& patient, const TRN_RESULTS& results, TrainingRecord* stored)
{
    const ProducerInfo producer { "lxr_Tavik", projectVersion(), projectVersion() };
    TrainingRecord record = trainingRecordFromResults(results, producer);
    // A session id such as -3 is passed as 0, so that only the name identifies the patient in the
    // record.
    SaveOutcome outcome
        = saveTraining(m_store.get(), m_path, std::max<int64_t>(patient.id, 0), patient.name, record, m_openError);
    if (stored)
        *stored = record;
    return outcome;
}
