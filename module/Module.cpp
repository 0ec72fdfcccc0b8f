// The exports of lxr_Tavik.so: the whole interface of the module to the host program. Every
// export runs on the host's user-interface thread and catches what the module raises, so that
// nothing is thrown across the C interface: failures come back as -1 or null.
#include "module/ScriptInterface.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "widgets/Widgets.h"

#include <cstring>
#include <stdexcept>

#define TAVIK_EXPORT extern "C" __attribute__((visibility("default")))

// The two forms, exported as data: each symbol is the pointer variable itself.
TAVIK_EXPORT TTavikMainForm* TavikMainForm __asm__("_TavikMainForm");
TAVIK_EXPORT TTavikPanelForm* TavikPanelForm __asm__("_TavikPanelForm");
TTavikMainForm* TavikMainForm = nullptr;
TTavikPanelForm* TavikPanelForm = nullptr;

namespace {

const SCRIPT_INIT kScriptInit = { "Pojmowanie", "Tavik - Pojmowanie", "Tavik" };

// The application and screen that were current before the host's were installed; put back
// when the library is unloaded.
struct SavedPair {
    bool saved = false;
    TApplication* application = nullptr;
    TScreen* screen = nullptr;
};
SavedPair savedPair;

void installHostObjects(TApplication* application, TScreen* screen)
{
    TApplication* previousApplication = installApplication(application);
    TScreen* previousScreen = installScreen(screen);
    // A second initialisation after FinalizeScriptForms finds the host's objects installed;
    // the module's own are the ones saved the first time.
    if (savedPair.saved)
        return;
    savedPair = { true, previousApplication, previousScreen };
}

int createForms()
{
    TavikPanelForm = Application().createForm<TTavikPanelForm>();
    TavikMainForm = Application().createForm<TTavikMainForm>(*TavikPanelForm);
    if (TavikMainForm->engine.dataFile.error != 0 || TavikMainForm->materialFailed)
        return -1;
    return 0;
}

__attribute__((destructor)) void restoreSavedPair()
{
    if (!savedPair.saved)
        return;
    installApplication(savedPair.application);
    installScreen(savedPair.screen);
    savedPair = {};
}

} // namespace

TAVIK_EXPORT int InitializeScriptForms(TApplication* application, TScreen* screen)
{
    // The host initialises once per load; a second call while the forms exist changes nothing.
    if (TavikMainForm || TavikPanelForm)
        return -1;
    try {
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
    if (!TavikMainForm)
        return -1;
    try {
        TavikMainForm->engine.resetResults();
        TavikMainForm->engine.results.hostValue1 = first;
        TavikMainForm->engine.results.hostValue2 = second;
        TavikMainForm->showModal();
        return 0;
    } catch (const std::exception& e) {
        try {
            showMessage(e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            showMessage("");
        } catch (...) {
        }
    }
    try {
        TavikMainForm->close();
    } catch (...) {
    }
    return -1;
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
    try {
        if (TavikPanelForm) {
            delete TavikPanelForm;
            TavikPanelForm = nullptr;
        }
        if (TavikMainForm) {
            delete TavikMainForm;
            TavikMainForm = nullptr;
        }
    } catch (...) {
        TavikPanelForm = nullptr;
        TavikMainForm = nullptr;
    }
}

TAVIK_EXPORT SCRIPT_INIT* GetScriptInfo(SCRIPT_INIT* record)
{
    if (record)
        std::memcpy(record, &kScriptInit, sizeof(SCRIPT_INIT));
    return record;
}

TAVIK_EXPORT int SetCallbackFunction(ResultsCallback callback)
{
    if (TavikMainForm)
        TavikMainForm->resultsCallback = callback;
    return 0;
}
