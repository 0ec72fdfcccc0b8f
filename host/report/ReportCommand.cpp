/*
 * Carries out one report or export request and turns its result into an exit status and a message.
 * The dates are checked before the database is opened, so a mistyped one costs nothing else. Then
 * the patient is looked up and the trainings are read, and they go either straight to the CSV file
 * or through summaries and the period filter to the PDF.
 */
#include "host/report/ReportCommand.h"

#include "host/report/AtomicFile.h"
#include "host/report/CsvExport.h"
#include "host/report/PdfReport.h"
#include "host/store/Store.h"
#include "host/store/StoreError.h"

#include <memory>

namespace {

ReportOutcome failure(int status, const std::string& message)
{
    return { status, message };
}

// A period's bound as typed; false (with a message) when it is no date.
bool readBound(const std::string& text, std::optional<double>& bound, std::string& message)
{
    // An empty text is valid and leaves the bound unset, which means an open end.
    if (text.empty())
        return true;
    bound = parseDate(text);
    if (!bound)
        message = "„" + text + "” nie jest datą. Podaj datę jako 31.12.2026 albo 2026-12-31.";
    return bound.has_value();
}

} // namespace

ReportOutcome runReportRequest(const ReportRequest& request, double today)
{
    std::optional<double> from, to;
    std::string message;
    // Stops at the first bad date, so the message names just that one.
    if (!readBound(request.from, from, message) || !readBound(request.to, to, message))
        return failure(2, message);
    // Equal dates pass, as a period of one day.
    if (from && to && *to < *from)
        return failure(2, "Okres kończy się przed swoim początkiem: sprawdź daty --from i --to.");
    try {
        std::unique_ptr<Store> store = request.database.empty() ? Store::openDefault() : Store::open(request.database);
        std::optional<Patient> patient = store->findPatient(request.patient);
        if (!patient)
            return failure(1, "Nie ma pacjenta „" + request.patient + "” w bazie " + store->path() + ".");
        std::vector<TrainingRecord> records = store->trainings(patient->id);
        // The export takes the full records of all the trainings; the period applies to the PDF
        // only.
        if (request.kind == ReportRequest::Kind::csv) {
            writeTrainingsCsv(request.out, *patient, records);
            return { 0, "Zapisano " + std::to_string(records.size()) + " treningów do pliku " + request.out + "." };
        }
        ReportInput input;
        input.patient = *patient;
        input.from = from;
        input.to = to;
        input.createdAt = today;
        std::vector<TrainingSummary> all;
        for (const TrainingRecord& r : records)
            all.push_back(summarize(r));
        // The same bounds go to the filter and to the report's heading. If no training passes, the
        // report is still written and says so.
        HistoryFilter period;
        period.from = from;
        period.to = to;
        input.trainings = filterHistory(all, period);
        writeProgressReport(request.out, input);
        return { 0,
            "Zapisano raport (" + std::to_string(input.trainings.size()) + " treningów) do pliku " + request.out
                + "." };
    } catch (const StoreError& e) {
        // Both error types end as status 1 with their own text as the message; exceptions of other
        // types go on to the caller.
        return failure(1, e.what());
    } catch (const ReportError& e) {
        return failure(1, e.what());
    }
}
