// The exports of lxr_Tavik.so: the whole interface of the module to the host program. Every
// export runs on the host's user-interface thread and catches what the module raises, so that
// nothing is thrown across the C interface: failures come back as -1 or null.
//
// Hosts make mistakes, and none of them may crash, hang or leak the module: every export is
// safe in every state. While a training runs (inside ShowExerForm, the results callback
// included) ShowExerForm refuses at once, FinalizeScriptForms waits until the training window
// has closed and SetCallbackFunction takes effect for the next training. Unloading without
// FinalizeScriptForms releases the windows here.
#include "module/ScriptInterface.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "support/Log.h"
#include "widgets/Widgets.h"
#include "widgets/sdl/SdlBackend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#define TAVIK_EXPORT extern "C" __attribute__((visibility("default")))

// The two forms, exported as data: each symbol is the pointer variable itself.
TAVIK_EXPORT TTavikMainForm* TavikMainForm __asm__("_TavikMainForm");
TAVIK_EXPORT TTavikPanelForm* TavikPanelForm __asm__("_TavikPanelForm");
TTavikMainForm* TavikMainForm = nullptr;
TTavikPanelForm* TavikPanelForm = nullptr;

namespace {

constexpr const char* kModule = "lxr_Tavik";

const SCRIPT_INIT kScriptInit = { "Pojmowanie", "Tavik - Pojmowanie", "Tavik" };

// What the module logs about the host's calls and the machine it runs on.
namespace text {
constexpr const char* showDuringTraining = "ShowExerForm wywołane w trakcie treningu: odrzucone.";
constexpr const char* finalizeDeferred
    = "FinalizeScriptForms wywołane w trakcie treningu: okna zostaną zwolnione po zamknięciu okna treningu.";
constexpr const char* callbackForNextTraining
    = "SetCallbackFunction wywołane w trakcie treningu: nowa funkcja obowiązuje od następnego treningu.";
constexpr const char* secondInitialisation
    = "Ponowne wywołanie InitializeScriptForms bez FinalizeScriptForms: odrzucone.";
constexpr const char* noDisplay = "Brak ekranu: bez obiektów programu nadrzędnego moduł nie może pokazać swoich okien.";
constexpr const char* unloadedWithoutFinalize
    = "Biblioteka zwolniona bez FinalizeScriptForms: moduł sam zamknął swoje okna.";
constexpr const char* noSound = "Brak wyjścia dźwięku: nagrania nie będą odtwarzane.";
} // namespace text

void logEvent(const char* utf8)
{
    LogWrite(kModule, cp1250::fromUtf8(utf8));
}

// The module-wide state holds no object with a destructor of its own: the unloading below
// decides what to release, and in which order.
struct State {
    bool initialised = false; // from InitializeScriptForms to FinalizeScriptForms
    bool training = false;    // inside ShowExerForm
    bool finalizeWhenClosed = false;
    ResultsCallback callback = nullptr;
    // The application and screen that were current before the host's were installed; put
    // back when the library is unloaded.
    bool pairSaved = false;
    TApplication* savedApplication = nullptr;
    TScreen* savedScreen = nullptr;
    // The module's own screen backend, for a host that has none (one written in C).
    SdlBackend* ownBackend = nullptr;
    // Told when the host's application destroys the forms itself.
    TComponent* formsWatch = nullptr;
    // Set by the exit handlers: the process ends without unloading the library.
    bool exiting = false;
};
State state;

// Clears the form pointers when someone else frees the forms (the host deleting its
// application without FinalizeScriptForms), so that nothing frees them twice.
class FormsWatch final : public TComponent {
public:
    FormsWatch()
        : TComponent(nullptr)
    {
    }

protected:
    void notification(TComponent* destroyed) override
    {
        if (destroyed == static_cast<TComponent*>(TavikPanelForm))
            TavikPanelForm = nullptr;
        if (destroyed == static_cast<TComponent*>(TavikMainForm))
            TavikMainForm = nullptr;
    }
};

void installHostObjects(TApplication* application, TScreen* screen)
{
    TApplication* previousApplication = installApplication(application);
    TScreen* previousScreen = installScreen(screen);
    // A second initialisation after FinalizeScriptForms finds the host's objects installed;
    // the module's own are the ones saved the first time.
    if (state.pairSaved)
        return;
    state.pairSaved = true;
    state.savedApplication = previousApplication;
    state.savedScreen = previousScreen;
}

void restoreSavedPair()
{
    if (!state.pairSaved)
        return;
    installApplication(state.savedApplication);
    installScreen(state.savedScreen);
    state.pairSaved = false;
}

// SDL keeps its hints until it quits, and the library may be unloaded with the module: quit it
// when nothing else (the host, say) still uses any part of it.
void quitUnusedSdl()
{
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

// A host that gives no objects of its own and has no backend gets the module's screen
// backend; false when there is no display to show the windows on.
bool prepareOwnBackend()
{
    if (backendInstalled())
        return true;
    try {
        state.ownBackend = new SdlBackend();
    } catch (const std::exception&) {
        quitUnusedSdl();
        return false;
    }
    installBackend(state.ownBackend);
    return true;
}

void releaseOwnBackend()
{
    if (!state.ownBackend)
        return;
    uninstallBackend(state.ownBackend);
    delete state.ownBackend;
    state.ownBackend = nullptr;
    quitUnusedSdl();
}

int createForms()
{
    if (!state.formsWatch)
        state.formsWatch = new FormsWatch();
    TavikPanelForm = Application().createForm<TTavikPanelForm>();
    state.formsWatch->freeNotification(TavikPanelForm);
    TavikMainForm = Application().createForm<TTavikMainForm>(*TavikPanelForm);
    state.formsWatch->freeNotification(TavikMainForm);
    TavikMainForm->resultsCallback = state.callback;
    if (TavikMainForm->engine.dataFile.error != 0 || TavikMainForm->materialFailed)
        return -1;
    if (!backend().sound().isAvailable())
        logEvent(text::noSound);
    return 0;
}

// Settings form first, exercise window second.
void destroyForms()
{
    try {
        if (TTavikPanelForm* panel = TavikPanelForm) {
            TavikPanelForm = nullptr;
            delete panel;
        }
        if (TTavikMainForm* window = TavikMainForm) {
            TavikMainForm = nullptr;
            delete window;
        }
    } catch (...) {
        TavikPanelForm = nullptr;
        TavikMainForm = nullptr;
    }
}

void finalizeForms()
{
    destroyForms();
    delete state.formsWatch;
    state.formsWatch = nullptr;
    releaseOwnBackend();
    state.initialised = false;
    state.finalizeWhenClosed = false;
}

void reportTrainingFailure(const char* message)
{
    try {
        showMessage(message);
    } catch (...) {
    }
}

int runTraining(int32_t first, int32_t second)
{
    try {
        TavikMainForm->resultsCallback = state.callback;
        TavikMainForm->engine.resetResults();
        TavikMainForm->engine.results.hostValue1 = first;
        TavikMainForm->engine.results.hostValue2 = second;
        TavikMainForm->showModal();
        return 0;
    } catch (const std::exception& e) {
        reportTrainingFailure(e.what());
    } catch (...) {
        reportTrainingFailure("");
    }
    try {
        if (TavikMainForm)
            TavikMainForm->close();
    } catch (...) {
    }
    return -1;
}

void markExiting()
{
    state.exiting = true;
}

// Registered when the library is loaded, so that it runs at the end of the process but not
// before an unload: the exit handlers of a library run after its destructor functions when it
// is unloaded, before them when the process exits.
__attribute__((constructor)) void watchForExit()
{
    std::atexit(markExiting);
}

// The unloading: a host that skipped FinalizeScriptForms has its application still holding
// the module's windows, whose code is about to go; they are released here, after the saved
// pair is back, so that the host's application only loses them from its list and nothing
// else of the host's is used. At the end of the process nothing is
// released: the widget layer may already be gone, and the process takes everything with it.
__attribute__((destructor)) void unloadModule()
{
    if (state.exiting)
        return;
    restoreSavedPair();
    if (TavikPanelForm || TavikMainForm)
        logEvent(text::unloadedWithoutFinalize);
    finalizeForms();
}

} // namespace

TAVIK_EXPORT int InitializeScriptForms(TApplication* application, TScreen* screen)
{
    // The host initialises once per load; a second call changes nothing.
    if (state.initialised || TavikMainForm || TavikPanelForm) {
        logEvent(text::secondInitialisation);
        return -1;
    }
    try {
        // Without objects of the host, the module's own application and screen serve: a host
        // written in C can make none of the widget layer's objects.
        if (!application && !screen && !prepareOwnBackend()) {
            LogCreateFolders(kModule);
            logEvent(text::noDisplay);
            std::fprintf(stderr, "%s: %s\n", kModule, text::noDisplay);
            return -1;
        }
        state.initialised = true;
        installHostObjects(application, screen);
        return createForms();
    } catch (const std::exception& e) {
        Application().handleException(e);
    } catch (...) {
        Application().handleException(std::runtime_error(""));
    }
    return -1;
}

TAVIK_EXPORT int ShowExerForm(int32_t first, int32_t second)
{
    if (state.training) {
        logEvent(text::showDuringTraining);
        return -1;
    }
    if (!TavikMainForm || TavikMainForm->isVisible())
        return -1;
    state.training = true;
    int result = runTraining(first, second);
    state.training = false;
    if (state.finalizeWhenClosed)
        finalizeForms();
    return result;
}

TAVIK_EXPORT TTavikMainForm* GetExerFormAddress()
{
    return TavikMainForm;
}

TAVIK_EXPORT TTavikPanelForm* GetPropFormAddress()
{
    return TavikPanelForm;
}

TAVIK_EXPORT TPanel* GetPanelAddress()
{
    return TavikPanelForm ? TavikPanelForm->Panel_Tavik : nullptr;
}

TAVIK_EXPORT void FinalizeScriptForms()
{
    if (state.training) {
        if (!state.finalizeWhenClosed)
            logEvent(text::finalizeDeferred);
        state.finalizeWhenClosed = true;
        return;
    }
    finalizeForms();
}

TAVIK_EXPORT SCRIPT_INIT* GetScriptInfo(SCRIPT_INIT* record)
{
    if (record)
        std::memcpy(record, &kScriptInit, sizeof(SCRIPT_INIT));
    return record;
}

// Kept by the module as well as by the window, so that a callback registered before
// InitializeScriptForms still receives the results.
TAVIK_EXPORT int SetCallbackFunction(ResultsCallback callback)
{
    state.callback = callback;
    if (state.training) {
        logEvent(text::callbackForNextTraining);
        return 0;
    }
    if (TavikMainForm)
        TavikMainForm->resultsCallback = callback;
    return 0;
}

TAVIK_EXPORT int IsSoundAvailable()
{
    try {
        return backend().sound().isAvailable() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
