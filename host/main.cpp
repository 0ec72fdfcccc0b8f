// tavik-host: a host program for the exercise module lxr_Tavik.so. It loads the module from
// its own folder, shows the module's settings panel in a settings window of its own with a
// button that starts a training, runs each training through the module and prints the results
// record the module hands back.
//
//   tavik-host                     on the screen (SDL); Esc ends a training, "Zamknij" the host
//   tavik-host --headless [--answers N] [--size WxH]
//                                  without a display: one scripted training of N answers given
//                                  with Enter a few seconds apart, then Esc; virtual time
#include "host/HostEnvironment.h"
#include "host/HostSettingsWindow.h"
#include "host/ModuleLibrary.h"
#include "host/ResultsPrinter.h"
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

struct Options {
    bool headless = false;
    int answers = 4;
    int width = 1024;
    int height = 768;
};

int resultsReceived = 0;

void onResults(TRN_RESULTS& results)
{
    ++resultsReceived;
    std::fputs(formatResults(results).c_str(), stdout);
    std::fflush(stdout);
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--answers" && hasValue) {
            if (std::sscanf(argv[++i], "%d", &o.answers) != 1 || o.answers < 0 || o.answers > 1000)
                return false;
        } else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 320 || o.height < 240
                || o.width > 8192 || o.height > 8192)
                return false;
        } else
            return false;
    }
    return true;
}

// The scripted training: Enter every five seconds of virtual time (ignored while the window
// shows something other than a question), then Esc.
void scriptTraining(HeadlessBackend& headless, int answers)
{
    constexpr double kEvery = 5.0;
    for (int i = 1; i <= answers; ++i)
        headless.after(kEvery * i, [] { Input::pressKey(vk::Return); });
    headless.after(kEvery * (answers + 1), [] { Input::pressKey(vk::Escape); });
}

// A text field of the description: its bytes up to the first NUL, never past its width.
template <size_t N> std::string fieldOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

void runSettingsWindow(ModuleLibrary& module, const std::string& title, HeadlessBackend* headless, const Options& o)
{
    HostSettingsWindow window(nullptr, title, module.getPanelAddress());
    int trainings = 0;
    window.onStart = [&] {
        ++trainings;
        if (headless)
            scriptTraining(*headless, o.answers);
        int result = module.showExerForm(trainings, -trainings);
        std::printf("training %d: ShowExerForm returned %d\n", trainings, result);
        std::fflush(stdout);
        if (headless)
            headless->after(0.5, [&window] { window.close(); });
    };
    if (headless)
        headless->after(0.5, [&window] { Input::click(*window.startButton()); });
    window.showModal();
    window.returnPanel();
}

int runHost(
    ModuleLibrary& module, TApplication& application, TScreen& screen, HeadlessBackend* headless, const Options& o)
{
    SCRIPT_INIT info {};
    module.getScriptInfo(&info);
    std::string title = fieldOf(info.title);
    std::printf("module: %s (%s, %s)\n", cp1250::toUtf8(title).c_str(), cp1250::toUtf8(fieldOf(info.category)).c_str(),
        cp1250::toUtf8(fieldOf(info.code)).c_str());
    std::fflush(stdout);
    if (module.initializeScriptForms(&application, &screen) != 0) {
        std::fprintf(stderr,
            "tavik-host: the module could not set itself up (its data file %s/lxr_Tavik.dat or its material); "
            "see its log\n",
            executableFolder().c_str());
        module.finalizeScriptForms();
        return 1;
    }
    module.setCallbackFunction(&onResults);
    runSettingsWindow(module, "Lexoria - " + title, headless, o);
    module.finalizeScriptForms();
    return headless && resultsReceived == 0 ? 1 : 0;
}

// The host's application and screen outlive the module: unloading it puts back the objects
// that were current before the module installed these.
int runWithModule(HeadlessBackend* headless, const Options& o)
{
    TApplication application;
    application.setTitle("Lexoria");
    TScreen screen;
    std::unique_ptr<ModuleLibrary> module;
    try {
        module = std::make_unique<ModuleLibrary>(executableFolder() + "/" + script::kLibraryFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavik-host: %s\n", e.what());
        return 1;
    }
    return runHost(*module, application, screen, headless, o);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: tavik-host [--headless [--answers N] [--size WxH]]\n");
        return 2;
    }
    std::setlocale(LC_ALL, "");
    std::string whyNoLog;
    if (hostenv::prepareAppData(&whyNoLog).empty())
        std::fprintf(stderr, "tavik-host: %s\n", whyNoLog.c_str());
    if (o.headless) {
        HeadlessBackend headless(o.width, o.height);
        // Virtual time starts now, so that the log and the records carry today's date.
        headless.setStartDateTime(dateTimeFromTimeT(std::time(nullptr)));
        BackendScope scope(headless);
        return runWithModule(&headless, o);
    }
    std::unique_ptr<SdlBackend> sdl;
    try {
        sdl = std::make_unique<SdlBackend>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavik-host: %s (without a display, run tavik-host --headless)\n", e.what());
        return 1;
    }
    BackendScope scope(*sdl);
    return runWithModule(nullptr, o);
}
