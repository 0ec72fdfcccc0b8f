/*
 * Saves a training in two stages, the database first and the fallback file second. A failed
 * database write falls through to the file, with its error text as the reason given to the user.
 * The outcome is filled in along the way, so each return reports the place actually reached.
 */
#include "host/store/TrainingSaver.h"

#include "host/store/FallbackFile.h"
#include "host/store/Store.h"
#include "host/store/StoreError.h"
#include "host/store/StoreTexts.h"

SaveOutcome saveTraining(Store* store, const std::string& databasePath, int64_t patientId,
    const std::string& patientName, const TrainingRecord& record, const std::string& openError)
{
    SaveOutcome outcome;
    std::string reason = openError;
    if (store) {
        try {
            outcome.trainingId = store->addTraining(patientId, record);
            outcome.place = SaveOutcome::Place::Database;
            return outcome;
        } catch (const StoreError& error) {
            reason = error.what();
        } catch (const std::exception& error) {
            // Whatever went wrong, the record must not be lost on the way out.
            reason = storetext::ioError(databasePath, error.what());
        }
    }
    if (reason.empty())
        reason = storetext::cannotOpen(databasePath);
    outcome.fallbackFile = fallback::append(databasePath, { patientName, record });
    // An empty file name means the fallback failed too; place then keeps its initial Nowhere.
    if (outcome.fallbackFile.empty()) {
        outcome.message = storetext::savedNowhere(reason);
        return outcome;
    }
    outcome.place = SaveOutcome::Place::FallbackFile;
    outcome.message = storetext::savedToFallback(reason, outcome.fallbackFile);
    return outcome;
}
