/*
 * Writes a patient's history to a CSV file or a PDF report at a path the therapist confirms. Both
 * exports build a suggested path and hand askAndWrite() a function that writes the file and
 * returns the success text. The dialog, the checks, the overwrite question and the error handling
 * are thus shared, and a new format needs only its own writer.
 */
#include "host/HistoryExport.h"

#include "host/ControlParts.h"
#include "host/TextDialog.h"
#include "host/history/HistoryTexts.h"
#include "host/report/AtomicFile.h"
#include "host/report/CsvExport.h"
#include "host/report/ExportLocation.h"
#include "host/report/PdfReport.h"
#include "support/Cp1250.h"
#include "widgets/Widgets.h"

#include <filesystem>
#include <functional>

namespace historyexport {
namespace {

// Asks for the path (starting from the suggested one) until write(path) succeeds or the
// therapist cancels; a file that exists is replaced only after a yes.
bool askAndWrite(TComponent* owner, const std::string& title, const std::string& suggested,
    const std::function<std::string(const std::string&)>& write)
{
    TextDialog dialog(owner, title, historytext::kFilePrompt, suggested);
    std::string saved;
    // The returned text decides what happens: "" accepts the path and ends the dialog, any other
    // text is the reason it stays open for another try.
    dialog.onAccept = [&](const std::string& path) -> std::string {
        std::filesystem::path file(path);
        // A path that ends in a slash, such as "/tmp/", has an empty filename and is refused here.
        if (path.empty() || file.filename().empty())
            return historytext::noFileName();
        // A bare "raport.pdf" has no parent path, so the current folder "." is checked instead.
        std::string folder = file.parent_path().empty() ? "." : file.parent_path().string();
        // The error_code overloads do not throw: a folder that cannot be examined counts as
        // missing.
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder, ignored))
            return historytext::noFolder(folder);
        if (std::filesystem::exists(file, ignored)
            && parts::message(historytext::confirmOverwrite(path), TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return historytext::notOverwritten();
        try {
            // Kept outside the lambda, since the success message is shown only after the dialog
            // has closed.
            saved = write(path);
        } catch (const ReportError& e) {
            return e.what();
        }
        return {};
    };
    if (!dialog.ask())
        return false;
    parts::message(saved, TMsgDlgType::mtInformation, mbOK);
    return true;
}

std::string inFolder(const std::string& name)
{
    return (std::filesystem::path(defaultExportFolder()) / name).string();
}

} // namespace

bool exportCsv(TComponent* owner, const Patient& patient, const std::vector<TrainingRecord>& trainings, double today)
{
    std::string suggested = inFolder(suggestedExportName(patient.name, historytext::kHistoryFileWord, today, "csv"));
    return askAndWrite(owner, historytext::kExportCsv, suggested, [&](const std::string& path) {
        writeTrainingsCsv(path, patient, trainings);
        return historytext::csvSaved(trainings.size(), path);
    });
}

bool exportReport(TComponent* owner, const Patient& patient, const std::vector<TrainingSummary>& shown,
    const HistoryFilter& filter, double today)
{
    ReportInput input;
    input.patient = patient;
    input.trainings = shown;
    input.from = filter.from;
    // With a start date the period runs up to today; without one the filter's own end is passed
    // on.
    input.to = filter.from ? std::optional<double>(today) : filter.to;
    input.createdAt = today;
    std::string suggested = inFolder(suggestedExportName(patient.name, historytext::kReportFileWord, today, "pdf"));
    // Capturing input by reference is fine, as askAndWrite() finishes with the function before it
    // returns.
    return askAndWrite(owner, historytext::kPdfReport, suggested, [&](const std::string& path) {
        writeProgressReport(path, input);
        return historytext::reportSaved(input.trainings.size(), path);
    });
}

} // namespace historyexport
