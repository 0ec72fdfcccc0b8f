// lexoria: the therapist's program. It keeps the caseload (patients, their settings, every
// training's results) in one database, shows the patients and a patient's page with the
// module's settings panel, and runs the trainings of the exercise module lxr_Tavik.so, loaded
// from its own folder. --headless runs one scripted training without a display.
#include "host/Caseload.h"
#include "host/ControlParts.h"
#include "host/HostEnvironment.h"
#include "host/LexoriaTexts.h"
#include "host/LexoriaWindow.h"
#include "host/ModuleLibrary.h"
#include "host/PatientPage.h"
#include "host/TrainingRunner.h"
#include "host/report/ReportCommand.h"
#include "settings/SettingInput.h"
#include "settings/TTavikPanelForm.h"
#include "support/CommandLine.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/ProcessInfo.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"
#include "widgets/sdl/SdlBackend.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace {

// What parse makes of the command line. The defaults for answers, width and height are quoted in
// the help text as well, so the two have to change together.
struct Options {
    bool headless = false;
    std::string database; // "" for the default one
    std::string patient;  // UTF-8; "" runs a headless training for no one
    SettingList settings; // Windows-1250
    int answers = 4;
    int width = 1024;
    int height = 768;
    std::optional<ReportRequest> report; // --report or --export-csv: written without the module
};

CommandLine commandLine()
{
    return CommandLine("lexoria",
        "lexoria [--db PLIK]\nlexoria --report PACJENT --out PLIK.pdf [--from DATA] [--to DATA] [--db PLIK]\n"
        "lexoria --export-csv PACJENT --out PLIK.csv [--db PLIK]\nlexoria --headless [--db PLIK] [--patient NAZWISKO] "
        "[--set NAZWA=WARTOŚĆ ...] [--answers N] "
        "[--size SZERxWYS]",
        {
            { "db", CommandLine::Argument::Required, "PLIK",
                "plik bazy danych (domyślnie $XDG_DATA_HOME/lexoria/lexoria.db, a bez tej zmiennej "
                "~/.local/share/lexoria/lexoria.db)" },
            { "headless", CommandLine::Argument::None, {},
                "jeden trening według scenariusza, bez ekranu, w czasie wirtualnym" },
            { "patient", CommandLine::Argument::Required, "NAZWISKO",
                "z --headless: pacjent (dodawany, gdy go nie ma), którego ustawień i historii używa trening" },
            { "set", CommandLine::Argument::Required, "NAZWA=WARTOŚĆ",
                "z --headless: ustawia kontrolkę panelu ustawień tak jak użytkownik; zapisywane u pacjenta" },
            { "answers", CommandLine::Argument::Required, "N",
                "z --headless: N razy Enter co 5 s, potem Esc (domyślnie 4)" },
            { "size", CommandLine::Argument::Required, "SZERxWYS",
                "z --headless: rozmiar ekranu (domyślnie 1024x768)" },
            { "report", CommandLine::Argument::Required, "PACJENT",
                "zapisuje raport postępów pacjenta (PDF) do pliku --out" },
            { "export-csv", CommandLine::Argument::Required, "PACJENT",
                "zapisuje treningi pacjenta jako CSV do pliku --out" },
            { "out", CommandLine::Argument::Required, "PLIK", "plik, który zapisuje --report lub --export-csv" },
            { "from", CommandLine::Argument::Required, "DATA",
                "z --report: pierwszy dzień (31.12.2026 lub 2026-12-31)" },
            { "to", CommandLine::Argument::Required, "DATA", "z --report: ostatni dzień" },
        },
        "Na ekranie program pokazuje listę pacjentów; Esc lub zamknięcie okna kończy go po\n"
        "pytaniu.\n\n"
        "kod wyjścia: 0 gotowe, 1 nie udało się użyć modułu lub ekranu (albo trening bez ekranu nie\n"
        "przekazał wyników), 2 odrzucony argument",
        CommandLine::Language::Polish);
}

// --report PATIENT / --export-csv PATIENT with --out FILE [--from DATE --to DATE]; the exit
// status when they are given wrongly.
std::optional<int> parseReport(const CommandLine& line, const CommandLine::Result& r, Options& o)
{
    // Returns nothing both when no report was asked for and when one was accepted; only o.report
    // tells the two apart.
    bool pdf = r.has("report"), csv = r.has("export-csv");
    if (!pdf && !csv) {
        // Refused instead of ignored, so that a command with --out but no --report does not go on
        // to open the window.
        for (const char* name : { "out", "from", "to" })
            if (r.has(name))
                return line.reject(std::string("--") + name, "działa tylko z --report lub --export-csv");
        return std::nullopt;
    }
    if (pdf && csv)
        return line.usageError("--report i --export-csv wykluczają się");
    // Relies on parse having set o.headless before calling here.
    if (o.headless)
        return line.reject("--headless", "nie działa z --report ani z --export-csv");
    if (!r.has("out") || r.value("out").empty())
        return line.reject(pdf ? "--report" : "--export-csv", "wymaga --out PLIK");
    if (csv && (r.has("from") || r.has("to")))
        return line.reject(r.has("from") ? "--from" : "--to", "działa tylko z --report");
    // The dates are passed on just as typed; this function does not check their form or order.
    ReportRequest request;
    request.kind = pdf ? ReportRequest::Kind::pdf : ReportRequest::Kind::csv;
    request.database = r.value("db");
    request.patient = r.value(pdf ? "report" : "export-csv");
    request.out = r.value("out");
    request.from = r.value("from");
    request.to = r.value("to");
    o.report = request;
    return std::nullopt;
}

// The options, or the exit status when the program should end at once.
std::optional<int> parse(int argc, char** argv, Options& o)
{
    const CommandLine line = commandLine();
    CommandLine::Result r = line.parse(argc, argv);
    // A value here means that the parser has already settled how the program ends, so nothing else
    // in the result is looked at.
    if (r.exitCode)
        return r.exitCode;
    if (!r.operands.empty())
        return line.usageError("program nie przyjmuje argumentów poza opcjami: „" + r.operands.front() + "”");
    o.headless = r.has("headless");
    o.database = r.value("db");
    o.patient = r.value("patient");
    for (const std::string& setting : r.values("set")) {
        size_t equals = setting.find('=');
        bool lossy = false;
        std::string text = cp1250::fromUtf8(setting, &lossy);
        if (equals == std::string::npos || equals == 0)
            return line.reject("--set", "„" + setting + "” nie ma postaci NAZWA=WARTOŚĆ");
        // Without this check a character that Windows-1250 lacks would reach the panel changed,
        // and the setting would be kept with the patient in that form.
        if (lossy)
            return line.reject("--set", "„" + setting + "” zawiera znak, którego panel nie może wyświetlić");
        // Searched for again because the position shifts with the encoding: in "Wartość=5" the
        // sign is at 9 in UTF-8, where ś and ć take two bytes each, but at 7 in Windows-1250. The
        // first sign divides, so "A=b=c" sets A to "b=c", and "A=" sets it to an empty text.
        equals = text.find('=');
        o.settings.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    if (r.has("answers")) {
        // 0 is allowed: the training then gets no Enter at all, only the Esc after five seconds.
        std::optional<long> n = parseWholeNumber(r.value("answers"), 0, 1000);
        if (!n)
            return line.reject("--answers", "„" + r.value("answers") + "” nie jest liczbą od 0 do 1000");
        o.answers = int(*n);
    }
    if (r.has("size")) {
        // The lower limit given to parseSize is the one for the height; the width has a higher one
        // of its own, so 300x240 is turned down by the second test.
        std::optional<std::pair<int, int>> size = parseSize(r.value("size"), 240, 8192);
        if (!size || size->first < 320)
            return line.reject(
                "--size", "„" + r.value("size") + "” nie jest rozmiarem SZERxWYS od 320x240 do 8192x8192");
        o.width = size->first;
        o.height = size->second;
    }
    if (std::optional<int> status = parseReport(line, r, o))
        return status;
    // Runs for reports too, since --headless is excluded there: --report together with --patient
    // is refused here.
    if (!o.headless)
        for (const char* name : { "patient", "set", "answers", "size" })
            if (r.has(name))
                return line.reject(std::string("--") + name, "działa tylko z --headless");
    return std::nullopt;
}

// A field filled to its last character has no closing zero, so the search for the end stops at N
// instead of running on past the array.
template <size_t N> std::string fieldOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The scripted training: Enter every five seconds of virtual time (ignored while the window
// shows something other than a question), then Esc.
void scriptTraining(HeadlessBackend& headless, int answers)
{
    // With the default 4 answers Enter comes at 5, 10, 15 and 20 seconds and Esc at 25. All the
    // keys are queued at once, counted from the moment of this call, so it has to come right
    // before the training starts.
    constexpr double kEvery = 5.0;
    for (int i = 1; i <= answers; ++i)
        headless.after(kEvery * i, [] { Input::pressKey(vk::Return); });
    headless.after(kEvery * (answers + 1), [] { Input::pressKey(vk::Escape); });
}

// Passes over an empty text, so callers can hand in a result without testing it. Messages go to
// stderr, which leaves stdout to the "module:" and "panel:" lines.
void printMessage(const std::string& utf8)
{
    if (!utf8.empty())
        std::fprintf(stderr, "message: %s\n", utf8.c_str());
}

// A headless training for the patient: the page opened (the patient's settings restored),
// each --set done on the panel, the panel kept with the patient, the training run and stored.
int runHeadlessForPatient(ModuleLibrary& module, HeadlessBackend& headless, const Options& o)
{
    // Nobody is there to press a button, so each box is printed and given its default answer; one
    // that names no buttons counts as having OK. It is set before the caseload is opened, so that
    // boxes raised from then on are answered too.
    headless.messageBoxResponder = [](const MessageBoxRequest& box) {
        printMessage(cp1250::toUtf8(box.text));
        return defaultAnswer(box.buttons ? box.buttons : mbOK);
    };
    Caseload caseload(o.database);
    printMessage(caseload.takeStartMessage());
    // A problem with the patient is only reported; the run goes on with whatever openOrAdd
    // returned.
    std::string problem;
    Patient patient = caseload.openOrAdd(o.patient, &problem);
    printMessage(problem);
    TTavikPanelForm& form = *module.getPropFormAddress();
    TrainingRunner runner(module, &caseload);
    LexoriaWindow window(nullptr, caseload, form);
    window.showsResults = false;
    // The keys are queued here, when a training really starts, and not while the window is being
    // set up; otherwise the time spent on the page would count against them.
    window.runTraining = [&](const Patient& p) {
        scriptTraining(headless, o.answers);
        return runner.run(p);
    };
    window.show();
    // Has to come before the --set values are applied: opening the page restores the patient's
    // stored settings in the same form, which would otherwise overwrite them.
    window.showPatient(patient);
    std::string error;
    if (!applySettings(form, o.settings, &error)) {
        std::fprintf(stderr, "lexoria: --set: %s\n", error.c_str());
        // The status for a refused argument; no training has been started at this point.
        return 2;
    }
    std::printf("panel: %s\n", cp1250::toUtf8(form.settingsText()).c_str());
    std::fflush(stdout);
    TrainingOutcome outcome;
    // Wraps the function set above to keep its outcome, which decides the exit status. run is a
    // copy taken before the assignment; were it a reference to window.runTraining, the wrapper
    // would call itself without end. If startTraining does not get as far as running anything,
    // outcome keeps its default values.
    window.runTraining = [&, run = window.runTraining](const Patient& p) { return outcome = run(p); };
    window.startTraining();
    return outcome.isDelivered ? 0 : 1;
}

// Chooses among three ways to run: headless for no one, headless for a patient, or on screen with
// the window. Only the last two open the caseload.
int runProgram(ModuleLibrary& module, HeadlessBackend* headless, const Options& o)
{
    if (headless && o.patient.empty()) {
        // With no caseload and an empty Patient the runner has no database to work with; only
        // whether results were delivered counts.
        TrainingRunner runner(module, nullptr);
        scriptTraining(*headless, o.answers);
        return runner.run(Patient {}).isDelivered ? 0 : 1;
    }
    if (headless)
        return runHeadlessForPatient(module, *headless, o);
    Caseload caseload(o.database);
    if (std::string message = caseload.takeStartMessage(); !message.empty())
        parts::message(message, TMsgDlgType::mtInformation, mbOK);
    TrainingRunner runner(module, &caseload);
    // Declared after the caseload and the runner that it refers to, so it is destroyed before
    // them.
    LexoriaWindow window(nullptr, caseload, *module.getPropFormAddress());
    window.runTraining = [&runner](const Patient& p) { return runner.run(p); };
    // The module may lack this function, in which case its pointer is null and sound is taken to
    // be available.
    window.isSoundAvailable = [&module] { return !module.isSoundAvailable || module.isSoundAvailable() != 0; };
    window.showModal();
    return 0;
}

// Takes the loaded module through its life: description, initialisation, the run itself,
// finalisation. A failed initialisation is finalised as well, so a new early return after that
// call needs the same step.
int runWithModule(
    ModuleLibrary& module, TApplication& application, TScreen& screen, HeadlessBackend* headless, const Options& o)
{
    // Zeroed first, so a field that the module leaves alone reads as an empty text.
    SCRIPT_INIT info {};
    module.getScriptInfo(&info);
    std::printf("module: %s (%s, %s)\n", cp1250::toUtf8(fieldOf(info.title)).c_str(),
        cp1250::toUtf8(fieldOf(info.category)).c_str(), cp1250::toUtf8(fieldOf(info.code)).c_str());
    std::fflush(stdout);
    // The module gets the addresses of both objects, not copies, so they have to stay alive until
    // it is unloaded.
    if (module.initializeScriptForms(&application, &screen) != 0) {
        std::fprintf(stderr,
            "lexoria: moduł nie mógł się przygotować (jego plik danych %s/lxr_Tavik.dat lub materiał); "
            "szczegóły są w dzienniku modułu\n",
            executableFolder().c_str());
        module.finalizeScriptForms();
        return 1;
    }
    int status = runProgram(module, headless, o);
    module.finalizeScriptForms();
    return status;
}

// The program's application and screen outlive the module: unloading it puts back the objects
// that were current before the module installed these.
int run(HeadlessBackend* headless, const Options& o)
{
    TApplication application;
    application.setTitle(lextext::kProgram);
    TScreen screen;
    // Declared after application and screen and therefore destroyed before them, on the early
    // return as well.
    std::unique_ptr<ModuleLibrary> module;
    try {
        module = std::make_unique<ModuleLibrary>(executableFolder() + "/" + script::kLibraryFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lexoria: %s\n", e.what());
        return 1;
    }
    return runWithModule(*module, application, screen, headless, o);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (std::optional<int> status = parse(argc, argv, o))
        return *status;
    // Only after parsing, so the command line is read under the "C" locale that a program starts
    // with, and the user's own applies from here on.
    std::setlocale(LC_ALL, "");
    // Handled before any backend is made or the module is loaded, so a report can be written
    // without a display. Success is printed to stdout; a failure goes to stderr with the program's
    // name in front.
    if (o.report) {
        ReportOutcome outcome = runReportRequest(*o.report, dateTimeFromTimeT(std::time(nullptr)));
        std::fprintf(outcome.exitStatus == 0 ? stdout : stderr, "%s%s\n",
            outcome.exitStatus == 0 ? "" : "lexoria: ", outcome.message.c_str());
        return outcome.exitStatus;
    }
    std::string whyNoLog;
    // An empty result means the folder could not be prepared; that is reported, but the program
    // still starts.
    if (hostenv::prepareAppData(&whyNoLog).empty())
        std::fprintf(stderr, "lexoria: %s\n", whyNoLog.c_str());
    if (o.headless) {
        HeadlessBackend headless(o.width, o.height);
        // Virtual time starts now, so that the log and the records carry today's date.
        headless.setStartDateTime(dateTimeFromTimeT(std::time(nullptr)));
        // Declared after the backend, so the scope ends while the backend still exists; run makes
        // its application and screen inside it.
        BackendScope scope(headless);
        return run(&headless, o);
    }
    // Held outside the try block, so the backend lives on after it; only a failure to create it is
    // caught here and turned into status 1.
    std::unique_ptr<SdlBackend> sdl;
    try {
        sdl = std::make_unique<SdlBackend>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lexoria: %s (bez ekranu działa tylko lexoria --headless)\n", e.what());
        return 1;
    }
    BackendScope scope(*sdl);
    return run(nullptr, o);
}
